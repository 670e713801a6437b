// The Win32 classes on their own, under Wine.
#include <windows.h>
#include <commdlg.h>
#include <dlgs.h>

#include <gtest/gtest.h>

#include <cstring>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "platform/error.h"
#include "platform/win32/system_reason.h"
#include "platform/win32/wide_text.h"
#include "platform/win32/win32_export_file.h"
#include "platform/win32/win32_platform.h"
#include "tests/support/fakes.h"
#include "tests/support/files.h"
#include "tests/support/message_box_look.h"
#include "tests/support/scoped_changes.h"
#include "tests/support/system_words.h"

namespace vantrel::platform::win32 {
namespace {

using test_support::IsDirectory;
using test_support::ReadBytes;
using test_support::TempFolder;
using test_support::WriteBytes;

TEST(Win32Folders, DocumentsIsTheUsersFolderInThePrefix) {
  char profile[MAX_PATH] = {};
  ASSERT_NE(GetEnvironmentVariableA("USERPROFILE", profile, MAX_PATH), 0u);
  Win32Folders folders;
  const auto documents = folders.SpecialFolder(kCsidlPersonal);
  ASSERT_TRUE(documents.has_value());
  EXPECT_EQ(*documents, std::string(profile) + "\\Documents");
  EXPECT_TRUE(IsDirectory(*documents));
}

TEST(Win32Folders, UnknownFolderIsNoAnswer) {
  Win32Folders folders;
  EXPECT_FALSE(folders.SpecialFolder(0x7f).has_value());
}

TEST(Win32Folders, CurrentDirectoryFollowsTheProcess) {
  TempFolder temp;
  const test_support::CurrentDirectoryKept kept;  // put back before the folder goes
  ASSERT_TRUE(SetCurrentDirectoryA(temp.path().c_str()));
  Win32Folders folders;
  const std::string current = folders.CurrentDirectory();
  kept.Restore();
  EXPECT_EQ(current, temp.path());
}

TEST(WideText, TextKeepsEveryLetterBothWays) {
  const struct {
    const char* utf8;
    const wchar_t* utf16;
  } kRows[] = {
      {"", L""},
      {"C:\\Games\\UT3", L"C:\\Games\\UT3"},
      {"C:\\users\\\xC5\x81ukasz \xC5\xBB\xC3\xB3\xC5\x82\xC4\x87\\Dokumenty",
       L"C:\\users\\\x0141ukasz \x017B\x00F3\x0142\x0107\\Dokumenty"},
      {"\xE6\x96\x87\xE6\x9B\xB8", L"\x6587\x66F8"},
      {"\xF0\x9F\x8E\xAE", L"\xD83C\xDFAE"},  // beyond 16 bits: a surrogate pair
  };
  for (std::size_t i = 0; i < std::size(kRows); ++i) {
    EXPECT_EQ(Utf16(kRows[i].utf8), kRows[i].utf16) << "row " << i;
    EXPECT_EQ(Utf8(kRows[i].utf16), kRows[i].utf8) << "row " << i;
  }
}

// A path that can't be converted names no file the user meant: it is an error that shows it.
TEST(WideText, TextWithoutTheOtherFormIsAnErrorThatShowsIt) {
  const struct {
    const char* what;
    void (*convert)();
    const char* message;
  } kRows[] = {
      {"a lone surrogate", [] { Utf8(L"C:\\X\xD800Y"); }, "Unable to use C:\\X\xEF\xBF\xBDY"},
      {"a byte that is no UTF-8", [] { Utf16("C:\\X\xC5Y"); }, "Unable to use C:\\X\xC5Y"},
  };
  for (const auto& row : kRows) {
    try {
      row.convert();
      ADD_FAILURE() << row.what << ": no error";
    } catch (const platform::Error& error) {
      EXPECT_EQ(std::string(error.what()), row.message) << row.what;
    }
  }
  // Only shown, never used as a path: the error box's own text never fails.
  EXPECT_EQ(Utf16Replacing("C:\\X\xC5Y"), L"C:\\X\xFFFDY");
}

BOOL CALLBACK KeepVisibleDialogBox(HWND window, LPARAM result) {
  char class_name[16] = {};
  GetClassNameA(window, class_name, sizeof(class_name));
  if (std::strcmp(class_name, "#32770") != 0 || !IsWindowVisible(window)) return TRUE;
  *reinterpret_cast<HWND*>(result) = window;
  return FALSE;
}

// The first visible dialog box of `thread`, waited for within a generous bound; null if none came.
// (A named callback: on 32-bit Windows a lambda does not convert to the stdcall callback type.)
HWND WaitForDialogBox(DWORD thread) {
  for (int i = 0; i < 1200; ++i) {
    HWND found = nullptr;
    EnumThreadWindows(thread, KeepVisibleDialogBox, reinterpret_cast<LPARAM>(&found));
    if (found) return found;
    Sleep(50);
  }
  return nullptr;
}

std::string TextOf(HWND window) {
  char text[MAX_PATH] = {};
  GetWindowTextA(window, text, MAX_PATH);
  return text;
}

// A warning without a title, Yes and No with Yes the default, owned by the given window.
TEST(Win32Question, WarningWithoutTitleYesByDefaultAndNoMeansNo) {
  const DWORD thread = GetCurrentThreadId();
  HWND owner = CreateWindowExA(0, "STATIC", "owner", WS_POPUP | WS_VISIBLE, 0, 0, 50, 50, nullptr, nullptr,
                               GetModuleHandleA(nullptr), nullptr);
  test_support::MessageBoxLook look{.title = "(no box)"};
  std::thread answer([&] {
    HWND box = WaitForDialogBox(thread);
    if (!box) return;
    look = test_support::LookAt(box);
    PostMessageA(box, WM_COMMAND, IDNO, 0);
  });
  Win32Question question;
  question.SetOwner(owner);
  const bool yes = question.AskYesNo("The selected resolution is not supported. Continue?");
  answer.join();
  DestroyWindow(owner);
  EXPECT_FALSE(yes);
  EXPECT_EQ(look.title, "");
  EXPECT_EQ(look.text, "The selected resolution is not supported. Continue?");
  EXPECT_EQ(look.buttons, (std::vector<int>{IDYES, IDNO}));
  EXPECT_EQ(look.default_button, IDYES);
  EXPECT_EQ(look.icon, LoadIconA(nullptr, IDI_WARNING));
  EXPECT_EQ(look.owner, owner);
}

TEST(Win32GameFileDialog, CancelKeepsThePreviousPick) {
  TempFolder temp;
  const std::string game = temp.File("UT3.exe");
  WriteBytes(game, "");
  const test_support::CurrentDirectoryKept kept;  // browsing moves it, into the folder that goes at the end
  const DWORD thread = GetCurrentThreadId();
  Win32GameFileDialog dialog;

  std::string title;
  std::thread pick([&] {
    HWND box = WaitForDialogBox(thread);
    if (!box) return;
    title = TextOf(box);
    SetDlgItemTextA(box, cmb13, game.c_str());
    PostMessageA(box, WM_COMMAND, IDOK, 0);
  });
  EXPECT_EQ(dialog.Execute(), game);
  pick.join();
  EXPECT_EQ(title, "UT3");
  kept.Restore();

  std::string offered_name = "(no box)";
  std::string offered_folder;
  std::thread cancel([&] {
    HWND box = WaitForDialogBox(thread);
    if (!box) return;
    char text[MAX_PATH] = {};
    GetDlgItemTextA(box, cmb13, text, MAX_PATH);
    offered_name = text;
    wchar_t folder[MAX_PATH] = {};  // the dialog is a wide one: it answers in UTF-16
    SendMessageW(box, CDM_GETFOLDERPATH, MAX_PATH, reinterpret_cast<LPARAM>(folder));
    offered_folder = Utf8(folder);
    PostMessageA(box, WM_COMMAND, IDCANCEL, 0);
  });
  EXPECT_EQ(dialog.Execute(), game);
  cancel.join();
  // The last pick again: its name in the field, its folder open.
  EXPECT_EQ(offered_name, "UT3.exe");
  EXPECT_EQ(offered_folder, game.substr(0, game.rfind('\\')));
}

// The dialog as the user meets it: no read-only box, resizable, only the game's file listed, and
// a name that does not exist (yet) is taken as typed.
TEST(Win32GameFileDialog, OffersOnlyTheGameAndTakesANameThatDoesNotExist) {
  TempFolder temp;
  const std::string missing = temp.File("UT3.exe");  // never written
  const test_support::CurrentDirectoryKept kept;     // browsing moves it, into the folder that goes at the end
  const DWORD thread = GetCurrentThreadId();
  Win32GameFileDialog dialog;

  bool read_only_box_shown = true;
  bool resizable = false;
  std::string filter;
  std::thread pick([&] {
    HWND box = WaitForDialogBox(thread);
    if (!box) return;
    const HWND read_only = GetDlgItem(box, chx1);
    read_only_box_shown = read_only != nullptr && IsWindowVisible(read_only);
    resizable = (GetWindowLongA(box, GWL_STYLE) & WS_THICKFRAME) != 0;
    const HWND types = GetDlgItem(box, cmb1);
    char text[MAX_PATH] = {};
    if (types) GetWindowTextA(types, text, MAX_PATH);
    filter = text;
    SetDlgItemTextA(box, cmb13, missing.c_str());
    PostMessageA(box, WM_COMMAND, IDOK, 0);
  });
  EXPECT_EQ(dialog.Execute(), missing);
  pick.join();
  kept.Restore();
  EXPECT_FALSE(read_only_box_shown);
  EXPECT_TRUE(resizable);
  EXPECT_EQ(filter, "UT3.exe");
}

// A visible dialog box of the thread other than `except`.
struct OtherBox {
  HWND except = nullptr;
  HWND found = nullptr;
};

BOOL CALLBACK KeepOtherVisibleDialogBox(HWND window, LPARAM result) {
  auto* other = reinterpret_cast<OtherBox*>(result);
  HWND found = nullptr;
  KeepVisibleDialogBox(window, reinterpret_cast<LPARAM>(&found));
  if (found == nullptr || found == other->except) return TRUE;
  other->found = found;
  return FALSE;
}

HWND WaitForOtherDialogBox(DWORD thread, HWND except) {
  for (int i = 0; i < 1200; ++i) {
    OtherBox other{except};
    EnumThreadWindows(thread, KeepOtherVisibleDialogBox, reinterpret_cast<LPARAM>(&other));
    if (other.found) return other.found;
    Sleep(50);
  }
  return nullptr;
}

// What the Save dialog offered, and the folder it opened in.
struct SaveDialogSeen {
  std::string name = "(no box)", filter, folder;
};

SaveDialogSeen SeeSaveDialog(HWND box) {
  SaveDialogSeen seen;
  char text[MAX_PATH] = {};
  GetDlgItemTextA(box, cmb13, text, MAX_PATH);
  seen.name = text;
  if (const HWND types = GetDlgItem(box, cmb1)) {
    GetWindowTextA(types, text, MAX_PATH);
    seen.filter = text;
  }
  wchar_t folder[MAX_PATH] = {};  // the dialog is a wide one: it answers in UTF-16
  SendMessageW(box, CDM_GETFOLDERPATH, MAX_PATH, reinterpret_cast<LPARAM>(folder));
  seen.folder = Utf8(folder);
  return seen;
}

// On a thread of its own, the Save dialog that `thread` is about to show: what it offered goes into
// `seen`, then it saves at `path`, or is cancelled without one.
std::thread AnswerSaveDialog(DWORD thread, SaveDialogSeen& seen, std::optional<std::string> path) {
  return std::thread([thread, &seen, path = std::move(path)] {
    HWND box = WaitForDialogBox(thread);
    if (!box) return;
    seen = SeeSaveDialog(box);
    if (path) SetDlgItemTextA(box, cmb13, path->c_str());
    PostMessageA(box, WM_COMMAND, path ? IDOK : IDCANCEL, 0);
  });
}

// Each kind of file its own filter and extension; the next dialog of the session, of any kind,
// opens in the folder saved to last.
TEST(Win32SaveDialog, EachKindItsOwnFilterAndTheNextOneOpensWhereTheLastWasSaved) {
  TempFolder temp;
  const std::string folder = temp.File("reports");
  ASSERT_TRUE(CreateDirectoryA(folder.c_str(), nullptr));
  const test_support::CurrentDirectoryKept kept;
  const DWORD thread = GetCurrentThreadId();
  Win32SaveDialog dialog;

  SaveDialogSeen first;
  std::thread save = AnswerSaveDialog(thread, first, folder + "\\DM-Deck");  // no extension: the kind's is added
  EXPECT_EQ(dialog.AskSavePath("DM-Deck bot match 2008-01-15 203107.html", SavedKind::kHtml),
            folder + "\\DM-Deck.html");
  save.join();
  EXPECT_EQ(first.name, "DM-Deck bot match 2008-01-15 203107.html");
  EXPECT_EQ(first.filter, "Web page (*.html)");

  // The system's own memory of the folder last visited, which it keeps per program across
  // sessions, wiped: only the dialog's own can open the folder now.
  RegDeleteKeyA(HKEY_CURRENT_USER, "Software\\Microsoft\\Windows\\CurrentVersion\\Explorer\\ComDlg32\\LastVisitedMRU");
  SaveDialogSeen second;
  std::thread cancel = AnswerSaveDialog(thread, second, std::nullopt);
  EXPECT_EQ(dialog.AskSavePath("DM-Deck bot match 2008-01-15 203107.png", SavedKind::kPng), std::nullopt);
  cancel.join();
  EXPECT_EQ(second.name, "DM-Deck bot match 2008-01-15 203107.png");
  EXPECT_EQ(second.filter, "PNG picture (*.png)");
  EXPECT_EQ(second.folder, folder);
}

// The session's first dialog, of any kind, opens in the player's Documents folder, whatever the
// current folder and the system's memory of folders; once the player saves elsewhere, the next one
// opens there.
TEST(Win32SaveDialog, TheFirstOneOpensInTheDocumentsFolder) {
  TempFolder temp;
  const std::string documents = temp.File("Documents"), elsewhere = temp.File("elsewhere");
  ASSERT_TRUE(CreateDirectoryA(documents.c_str(), nullptr));
  ASSERT_TRUE(CreateDirectoryA(elsewhere.c_str(), nullptr));
  const test_support::CurrentDirectoryKept kept;
  SetCurrentDirectoryA(temp.path().c_str());
  RegDeleteKeyA(HKEY_CURRENT_USER, "Software\\Microsoft\\Windows\\CurrentVersion\\Explorer\\ComDlg32\\LastVisitedMRU");
  test_support::FakeFolders folders;
  folders.documents = documents;
  const DWORD thread = GetCurrentThreadId();
  Win32SaveDialog dialog(&folders);
  SaveDialogSeen first, second;
  std::thread save = AnswerSaveDialog(thread, first, elsewhere + "\\report.png");
  EXPECT_EQ(dialog.AskSavePath("report.png", SavedKind::kPng), elsewhere + "\\report.png");
  save.join();
  std::thread cancel = AnswerSaveDialog(thread, second, std::nullopt);
  EXPECT_EQ(dialog.AskSavePath("report.html", SavedKind::kHtml), std::nullopt);
  cancel.join();
  const std::vector<std::string> opened{first.folder, second.folder};
  EXPECT_EQ(opened, (std::vector<std::string>{documents, elsewhere}));
  EXPECT_EQ(folders.asked, std::vector<int>{platform::kCsidlPersonal});
}

// A file that is there already: the dialog asks before it is replaced, and No keeps it.
TEST(Win32SaveDialog, AsksBeforeAnExistingFileIsReplaced) {
  TempFolder temp;
  const std::string existing = temp.File("report.html");
  WriteBytes(existing, "kept");
  const test_support::CurrentDirectoryKept kept;
  const DWORD thread = GetCurrentThreadId();
  Win32SaveDialog dialog;

  test_support::MessageBoxLook asked{.title = "(no question)"};
  std::thread answer([&] {
    HWND box = WaitForDialogBox(thread);
    if (!box) return;
    SetDlgItemTextA(box, cmb13, existing.c_str());
    PostMessageA(box, WM_COMMAND, IDOK, 0);
    if (HWND question = WaitForOtherDialogBox(thread, box)) {
      asked = test_support::LookAt(question);
      PostMessageA(question, WM_COMMAND, IDNO, 0);
    }
    PostMessageA(box, WM_COMMAND, IDCANCEL, 0);
  });
  EXPECT_EQ(dialog.AskSavePath("report.html", SavedKind::kHtml), std::nullopt);
  answer.join();
  EXPECT_NE(asked.title, "(no question)");
  EXPECT_EQ(asked.buttons, (std::vector<int>{IDYES, IDNO}));
  EXPECT_EQ(ReadBytes(existing), "kept");
}

// Written whole beside the file, then put in its place: the file it replaces is gone, and nothing
// of the writing stays beside it.
TEST(Win32FileWriter, ReplacesAFileWholeAndLeavesNothingBeside) {
  TempFolder temp;
  const std::string path = temp.File("report.html");
  WriteBytes(path, "an older and longer report");
  Win32FileWriter writer;
  writer.WriteAll(path, "new");
  EXPECT_EQ(ReadBytes(path), "new");
  EXPECT_FALSE(test_support::Exists(path + ".partial"));
}

class Win32FileSystemTest : public ::testing::Test {
 protected:
  TempFolder temp_;
  Win32FileSystem files_;
  const std::string source_ = temp_.File("source.ini");
  const std::string target_ = temp_.File("target.ini");
  void SetUp() override { WriteBytes(source_, "[A]\r\nkey=source\r\n"); }
};

TEST_F(Win32FileSystemTest, ExistsCountsFilesOnly) {
  CreateDirectoryA(temp_.File("folder").c_str(), nullptr);
  EXPECT_TRUE(files_.Exists(source_));
  EXPECT_FALSE(files_.Exists(target_));
  EXPECT_FALSE(files_.Exists(temp_.File("folder")));  // a folder named like the backup is no backup
  RemoveDirectoryA(temp_.File("folder").c_str());
}

TEST_F(Win32FileSystemTest, CopyToNewRefusesAnExistingTargetAndKeepsAttributesAndTime) {
  WriteBytes(target_, "older backup");
  EXPECT_FALSE(files_.CopyToNew(source_, target_));
  EXPECT_EQ(ReadBytes(target_), "older backup");

  DeleteFileA(target_.c_str());
  test_support::SetReadOnly(source_, true);
  EXPECT_TRUE(files_.CopyToNew(source_, target_));
  EXPECT_EQ(ReadBytes(target_), ReadBytes(source_));
  EXPECT_TRUE(GetFileAttributesA(target_.c_str()) & FILE_ATTRIBUTE_READONLY) << "the attribute was not copied";
  WIN32_FILE_ATTRIBUTE_DATA source_data{}, target_data{};
  ASSERT_TRUE(GetFileAttributesExA(source_.c_str(), GetFileExInfoStandard, &source_data));
  ASSERT_TRUE(GetFileAttributesExA(target_.c_str(), GetFileExInfoStandard, &target_data));
  EXPECT_EQ(CompareFileTime(&source_data.ftLastWriteTime, &target_data.ftLastWriteTime), 0);
  test_support::SetReadOnly(source_, false);
  test_support::SetReadOnly(target_, false);
}

TEST_F(Win32FileSystemTest, ReadGivesTheBytesOrNothing) {
  EXPECT_EQ(files_.Read(source_), std::optional<std::string>("[A]\r\nkey=source\r\n"));
  EXPECT_EQ(files_.Read(target_), std::nullopt) << "a missing file";
  HANDLE held = CreateFileA(source_.c_str(), GENERIC_READ, 0, nullptr, OPEN_EXISTING, 0, nullptr);
  ASSERT_NE(held, INVALID_HANDLE_VALUE);
  EXPECT_EQ(files_.Read(source_), std::nullopt) << "held open without sharing";
  CloseHandle(held);
}

TEST_F(Win32FileSystemTest, ReplaceTakesTheTargetsPlaceWhetherItExistsOrNot) {
  WriteBytes(target_, "in the way");
  EXPECT_TRUE(files_.Replace(source_, target_));
  EXPECT_FALSE(files_.Exists(source_));
  EXPECT_EQ(ReadBytes(target_), "[A]\r\nkey=source\r\n");

  EXPECT_TRUE(files_.Replace(target_, source_));
  EXPECT_EQ(ReadBytes(source_), "[A]\r\nkey=source\r\n");

  // Held open by another program without sharing, the target stays as it was.
  WriteBytes(target_, "held");
  HANDLE held = CreateFileA(target_.c_str(), GENERIC_READ, 0, nullptr, OPEN_EXISTING, 0, nullptr);
  ASSERT_NE(held, INVALID_HANDLE_VALUE);
  EXPECT_FALSE(files_.Replace(source_, target_));
  CloseHandle(held);
  EXPECT_EQ(ReadBytes(target_), "held");
  EXPECT_TRUE(files_.Exists(source_));
}

TEST_F(Win32FileSystemTest, MoveRefusesAnExistingTarget) {
  WriteBytes(target_, "in the way");
  EXPECT_FALSE(files_.Move(source_, target_));
  EXPECT_EQ(ReadBytes(target_), "in the way");
  EXPECT_TRUE(files_.Exists(source_));

  ASSERT_TRUE(files_.Delete(target_));
  EXPECT_TRUE(files_.Move(source_, target_));
  EXPECT_FALSE(files_.Exists(source_));
  EXPECT_EQ(ReadBytes(target_), "[A]\r\nkey=source\r\n");
}

TEST_F(Win32FileSystemTest, DeleteFailsOnAReadOnlyFile) {
  test_support::SetReadOnly(source_, true);
  EXPECT_FALSE(files_.Delete(source_));
  EXPECT_TRUE(files_.Exists(source_));
  test_support::SetReadOnly(source_, false);
  EXPECT_TRUE(files_.Delete(source_));
  EXPECT_FALSE(files_.Exists(source_));
}

// Under Wine the Documents folder is itself a link (to the Unix home folder); a file in it is still
// a plain file, and so is a missing one.
TEST_F(Win32FileSystemTest, PlainFilesAreNoLinks) {
  const auto documents = Win32Folders().SpecialFolder(kCsidlPersonal);
  ASSERT_TRUE(documents.has_value());
  const std::string in_documents = *documents + "\\vantrel-plain-file-probe.ini";
  WriteBytes(in_documents, "[A]\r\n");
  EXPECT_FALSE(files_.IsLink(in_documents));
  DeleteFileA(in_documents.c_str());
  EXPECT_FALSE(files_.IsLink(source_));
  EXPECT_FALSE(files_.IsLink(target_));
}

FILETIME LastWriteTime(const std::string& path) {
  WIN32_FILE_ATTRIBUTE_DATA data{};
  GetFileAttributesExA(path.c_str(), GetFileExInfoStandard, &data);
  return data.ftLastWriteTime;
}

// What a restore through a link does to the file the link leads to: the backup's bytes, its
// attributes and its last-write time, over a longer or read-only file as well.
TEST_F(Win32FileSystemTest, CopyIntoGivesTheTargetTheSourcesBytesAttributesAndTime) {
  const struct {
    bool source_read_only;
    bool target_read_only;
  } kRows[] = {{false, false}, {false, true}, {true, false}};
  for (std::size_t i = 0; i < std::size(kRows); ++i) {
    WriteBytes(target_, "[A]\r\nkey=a longer value, written after the source\r\n");
    HANDLE source = CreateFileA(source_.c_str(), FILE_WRITE_ATTRIBUTES, 0, nullptr, OPEN_EXISTING, 0, nullptr);
    const FILETIME long_ago{0x12345600, 0x01D00000};
    SetFileTime(source, nullptr, nullptr, &long_ago);
    CloseHandle(source);
    test_support::SetReadOnly(source_, kRows[i].source_read_only);
    test_support::SetReadOnly(target_, kRows[i].target_read_only);

    EXPECT_TRUE(files_.CopyInto(source_, target_)) << "row " << i;
    EXPECT_EQ(ReadBytes(target_), "[A]\r\nkey=source\r\n") << "row " << i;
    EXPECT_EQ(GetFileAttributesA(target_.c_str()), GetFileAttributesA(source_.c_str())) << "row " << i;
    const FILETIME written = LastWriteTime(target_);
    EXPECT_EQ(CompareFileTime(&written, &long_ago), 0) << "row " << i;
    test_support::SetReadOnly(source_, false);
    test_support::SetReadOnly(target_, false);
  }
}

TEST_F(Win32FileSystemTest, CopyIntoFailsWithoutTouchingAFileItCannotWrite) {
  WriteBytes(target_, "held");
  test_support::SetReadOnly(target_, true);  // taken off for the write, and put back when it fails
  // Held by another program that lets others read, not write.
  HANDLE held = CreateFileA(target_.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr);
  ASSERT_NE(held, INVALID_HANDLE_VALUE);
  EXPECT_FALSE(files_.CopyInto(source_, target_));
  CloseHandle(held);
  EXPECT_EQ(ReadBytes(target_), "held");
  EXPECT_FALSE(files_.CopyInto(temp_.File("missing.ini"), target_));
  EXPECT_FALSE(files_.CopyInto(source_, temp_.File("missing.ini")));
  EXPECT_EQ(ReadBytes(target_), "held");
  EXPECT_TRUE(GetFileAttributesA(target_.c_str()) & FILE_ATTRIBUTE_READONLY) << "no longer read-only";
}

TEST(Win32Profile, WriteReportsFailure) {
  TempFolder temp;
  Win32Profile profile;
  const std::string file = temp.File("engine.ini");
  WriteBytes(file, "[SystemSettings]\r\nBloom=True\r\n");

  EXPECT_TRUE(profile.Write(file, "SystemSettings", "Bloom", "False"));
  profile.Flush(file);
  EXPECT_EQ(ReadBytes(file), "[SystemSettings]\r\nBloom=False\r\n");

  // A file another program holds open without sharing can't be written. (A read-only file would
  // do on Windows, but Wine run as root writes it anyway.)
  HANDLE held = CreateFileA(file.c_str(), GENERIC_READ, 0, nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
  ASSERT_NE(held, INVALID_HANDLE_VALUE);
  EXPECT_FALSE(profile.Write(file, "SystemSettings", "Bloom", "True"));
  CloseHandle(held);
  EXPECT_EQ(ReadBytes(file), "[SystemSettings]\r\nBloom=False\r\n");

  EXPECT_FALSE(profile.Write(temp.File("missing\\engine.ini"), "SystemSettings", "Bloom", "True"));
}

// The system's words follow the message as a sentence of their own; an HRESULT reads as its code
// does, and a code the system has no words for is named in hex.
TEST(WithSystemReason, TheSystemsWordsFollowTheMessage) {
  using test_support::SystemWords;
  const struct {
    const char* message;
    DWORD code;
    std::string expected;
  } cases[] = {
      {"Unable to write C:\\report.html", ERROR_DISK_FULL,
       "Unable to write C:\\report.html. " + SystemWords(ERROR_DISK_FULL)},
      {"Try again in a moment.", ERROR_ACCESS_DENIED, "Try again in a moment. " + SystemWords(ERROR_ACCESS_DENIED)},
      {"Unable to save", static_cast<DWORD>(E_OUTOFMEMORY),
       "Unable to save. " + SystemWords(static_cast<DWORD>(E_OUTOFMEMORY))},
      {"Unable to save", 0x88982F50, "Unable to save. Error 0x88982F50"},
      {"Unable to save", 0, "Unable to save"},
  };
  for (std::size_t i = 0; i < std::size(cases); ++i) {
    EXPECT_EQ(WithSystemReason(cases[i].message, cases[i].code), cases[i].expected) << "case " << i;
  }
  EXPECT_FALSE(SystemWords(ERROR_DISK_FULL).empty());
  EXPECT_EQ(WithSystemReason("Unable to save", E_OUTOFMEMORY), cases[2].expected);
}

}  // namespace
}  // namespace vantrel::platform::win32
