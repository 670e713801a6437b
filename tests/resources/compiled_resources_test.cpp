// Reads back, under Wine, the resources this program carries: the same .rc as Vantrel.exe.
#include <windows.h>

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "platform/error.h"
#include "platform/version_info.h"
#include "resources/banner_resource.h"
#include "resources/resource_ids.h"
#include "tests/support/files.h"

namespace vantrel::resources {
namespace {

// The path is cut after its last backslash and the file name appended, so files built beside the
// test program are found whatever the current directory is. In a path without a backslash
// find_last_of gives npos, npos + 1 wraps to 0, and the bare file name remains.
std::string SiblingPath(const std::string& file_name) {
  std::string path = platform::OwnExecutablePath();
  return path.substr(0, path.find_last_of('\\') + 1) + file_name;
}

// UTF-16 never needs more units than UTF-8 has bytes, so a buffer of utf8.size() is large enough;
// the final resize trims it to the count written. For empty input the conversion returns 0 and the
// result stays empty.
std::wstring Wide(const std::string& utf8) {
  std::wstring wide(utf8.size(), L'\0');
  wide.resize(MultiByteToWideChar(CP_UTF8, 0, utf8.data(), static_cast<int>(utf8.size()), wide.data(),
                                  static_cast<int>(wide.size())));
  return wide;
}

// VerQueryValue hands out pointers into this block instead of copies, so a caller has to keep the
// vector alive for as long as it reads a value found in it.
std::vector<char> OwnVersionBlock() {
  const std::string path = platform::OwnExecutablePath();
  DWORD handle = 0;
  std::vector<char> block(GetFileVersionInfoSizeA(path.c_str(), &handle));
  EXPECT_FALSE(block.empty());
  EXPECT_TRUE(GetFileVersionInfoA(path.c_str(), 0, block.size(), block.data()));
  return block;
}

// The null module means the running executable. A resource that is not there gives an empty
// string, which callers check before reading. The length comes from SizeofResource, so binary
// resources keep their zero bytes.
std::string ResourceBytes(LPCSTR name, LPCSTR type) {
  HRSRC found = FindResourceA(nullptr, name, type);
  if (found == nullptr) return {};
  const char* bytes = static_cast<const char*>(LockResource(LoadResource(nullptr, found)));
  return std::string(bytes, SizeofResource(nullptr, found));
}

TEST(GetFileVersionString, GivesTheFixedVersionOrZero) {
  const test_support::TempFolder temp;
  const std::string data_file = temp.File("vantrel_version_test.dat");
  if (FILE* f = std::fopen(data_file.c_str(), "wb")) {
    std::fputs("plain data, no executable", f);
    // Closing flushes the text to disk before the version is asked for.
    std::fclose(f);
  }
  struct Case {
    std::string what, path, expected;
  };
  const Case cases[] = {
      {"this program (Vantrel's resources)", platform::OwnExecutablePath(), "0.2.0.45"},
      {"a program without resources", SiblingPath("no_version_stub.exe"), "0"},
      {"a data file", data_file, "0"},
      {"a missing file", SiblingPath("no_such_program.exe"), "0"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(platform::GetFileVersionString(c.path), c.expected) << c.what << ": " << c.path;
  }
}

// The program reads its own version from its resources; a program without them reads "0".
TEST(OwnFileVersionString, GivesTheFixedVersionOrZero) {
  EXPECT_EQ(platform::OwnFileVersionString(), "0.2.0.45");
  // The program's own reading and the reading by path have to agree, not just match the literal
  // above.
  EXPECT_EQ(platform::OwnFileVersionString(), platform::GetFileVersionString(platform::OwnExecutablePath()));
  const std::string stub = SiblingPath("no_version_stub.exe");
  STARTUPINFOA startup{sizeof startup};
  PROCESS_INFORMATION process{};
  // The quotes keep a path with spaces together as one argument. The string is not const because
  // CreateProcess takes a writable command line.
  std::string command = "\"" + stub + "\"";
  ASSERT_TRUE(
      CreateProcessA(stub.c_str(), command.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup, &process));
  ASSERT_EQ(WaitForSingleObject(process.hProcess, 60000), WAIT_OBJECT_0) << "the program without resources never ended";
  // The stub exits with 0 or 1, so starting at 2 keeps a failed GetExitCodeProcess from passing as
  // success.
  DWORD status = 2;
  GetExitCodeProcess(process.hProcess, &status);
  CloseHandle(process.hThread);
  CloseHandle(process.hProcess);
  EXPECT_EQ(status, 0u) << "the program without resources did not read its version as \"0\"";
}

TEST(VersionResource, FixedPartHoldsTheVersionAndThePreReleaseFlags) {
  std::vector<char> block = OwnVersionBlock();
  void* root = nullptr;
  UINT size = 0;
  ASSERT_TRUE(VerQueryValueA(block.data(), "\\", &root, &size));
  const auto* fixed = static_cast<const VS_FIXEDFILEINFO*>(root);
  EXPECT_EQ(fixed->dwFileVersionMS, MAKELONG(2, 0));
  EXPECT_EQ(fixed->dwFileVersionLS, MAKELONG(45, 0));
  EXPECT_EQ(fixed->dwProductVersionMS, MAKELONG(2, 0));
  EXPECT_EQ(fixed->dwProductVersionLS, MAKELONG(45, 0));
  // A flag counts only where its bit is also set in dwFileFlagsMask, so the two are combined
  // before comparing.
  EXPECT_EQ(fixed->dwFileFlags & fixed->dwFileFlagsMask, static_cast<DWORD>(VS_FF_PRERELEASE | VS_FF_PRIVATEBUILD));
}

TEST(VersionResource, GermanStringTableHoldsEachEntry) {
  // Read as UTF-16, the way Explorer shows them: the build settings come in UTF-8 and may hold
  // letters outside ASCII.
  const std::wstring path = Wide(platform::OwnExecutablePath());
  std::vector<char> wide_block(GetFileVersionInfoSizeW(path.c_str(), nullptr));
  ASSERT_TRUE(GetFileVersionInfoW(path.c_str(), 0, wide_block.size(), wide_block.data()));
  struct Case {
    const char* key;
    std::string expected;  // UTF-8
  };
  const Case cases[] = {
      {"FileVersion", "0.2.0.45"},
      {"FileDescription", "Vantrel"},
      {"ProductVersion", "1.0.0.0"},
      {"InternalName", ""},
      {"OriginalFilename", ""},
      {"ProductName", ""},
      {"LegalTrademarks", ""},
      {"PrivateBuild", ""},
      {"CompanyName", VANTREL_MAKER_TEXT},
      {"LegalCopyright", std::string("Copyright (C) 2007 ") + VANTREL_MAKER_TEXT},
      {"Comments", VANTREL_COMMENTS_TEXT},
  };
  for (const Case& c : cases) {
    // The table's name is its language and code page in hexadecimal: 0407 is German and 04E4 is
    // 1252. The Translation entry checked below has to hold the same pair, since readers build
    // this path from it.
    const std::wstring query = L"\\StringFileInfo\\040704E4\\" + Wide(c.key);
    void* value = nullptr;
    UINT length = 0;  // in characters, the terminating zero included when the entry has one
    ASSERT_TRUE(VerQueryValueW(wide_block.data(), query.c_str(), &value, &length)) << c.key;
    const wchar_t* text = static_cast<const wchar_t*>(value);
    // An entry may or may not count its terminating zero in the length, so wcsnlen stops at the
    // zero or at the length, whichever comes first. With length 0 the pointer is not read at all.
    EXPECT_EQ(std::wstring(text, length ? wcsnlen(text, length) : 0), Wide(c.expected)) << c.key;
  }

  std::vector<char> block = OwnVersionBlock();
  void* translation = nullptr;
  UINT size = 0;
  ASSERT_TRUE(VerQueryValueA(block.data(), "\\VarFileInfo\\Translation", &translation, &size));
  // Four bytes are one pair of WORDs, so exactly one language is declared.
  ASSERT_EQ(size, 4u);
  const auto* words = static_cast<const WORD*>(translation);
  EXPECT_EQ(words[0], 0x0407);
  EXPECT_EQ(words[1], 1252);
}

// The icon group in the layout it has inside a program (2-byte alignment, ids instead of offsets).
#pragma pack(push, 2)
struct GroupIconEntry {
  // Packed to 2 bytes an entry takes 4 + 4 + 4 + 2 = 14 bytes. Default alignment would pad it to
  // 16, and the second and third entries would be read from the wrong place.
  BYTE width, height, colors, reserved;
  WORD planes, bit_count;
  DWORD bytes;
  WORD id;
};
// The array is declared with one element but stands for `count` of them, so the size of the
// resource has to be checked before going past the first.
struct GroupIconHeader {
  WORD reserved, type, count;
  GroupIconEntry entries[1];
};
#pragma pack(pop)

TEST(Icon, Holds48And32And16PixelImagesWithAlpha) {
  const std::string group = ResourceBytes(MAKEINTRESOURCEA(IDI_VANTREL), RT_GROUP_ICON);
  // Six bytes are the three WORDs of the header; without them `count` could not be read.
  ASSERT_GE(group.size(), 6u);
  const auto* header = reinterpret_cast<const GroupIconHeader*>(group.data());
  ASSERT_EQ(header->count, 3);
  ASSERT_GE(group.size(), 6u + 3 * sizeof(GroupIconEntry));
  const int sizes[] = {48, 32, 16};
  for (int i = 0; i < 3; ++i) {
    const GroupIconEntry& entry = header->entries[i];
    EXPECT_EQ(entry.width, sizes[i]) << "entry " << i;
    EXPECT_EQ(entry.height, sizes[i]) << "entry " << i;
    EXPECT_EQ(entry.bit_count, 32) << "entry " << i;

    // The image itself: a 32-bit DIB whose alpha channel has clear corners and an opaque middle.
    const std::string image = ResourceBytes(MAKEINTRESOURCEA(entry.id), RT_ICON);
    // This guards the pixel reads below. For the 48 pixel image it asks for the header and 48 * 48
    // * 4 = 9216 bytes.
    ASSERT_GE(image.size(), sizeof(BITMAPINFOHEADER) + sizes[i] * sizes[i] * 4u) << "entry " << i;
    const auto* info = reinterpret_cast<const BITMAPINFOHEADER*>(image.data());
    EXPECT_EQ(info->biWidth, sizes[i]) << "entry " << i;
    EXPECT_EQ(info->biHeight, 2 * sizes[i]) << "entry " << i;  // colour and mask
    EXPECT_EQ(info->biBitCount, 32) << "entry " << i;
    const auto* pixels = reinterpret_cast<const std::uint8_t*>(image.data()) + info->biSize;
    const int n = sizes[i];
    EXPECT_EQ(pixels[3], 0) << "entry " << i << ": corner alpha";
    // The alpha is the fourth byte of a pixel. For n = 16 the middle pixel is number 8 * 16 + 8 =
    // 136, so its alpha lies at 136 * 4 + 3 = 547.
    EXPECT_EQ(pixels[((n / 2) * n + n / 2) * 4 + 3], 255) << "entry " << i << ": middle alpha";

    // The system picks this image when it asks for this size.
    const int picked = LookupIconIdFromDirectoryEx(reinterpret_cast<PBYTE>(const_cast<char*>(group.data())), TRUE, n, n,
                                                   LR_DEFAULTCOLOR);
    EXPECT_EQ(picked, entry.id) << "size " << n;
  }
}

TEST(Manifest, AsksForCommonControls6AndDpiAwareness) {
  const std::string manifest = ResourceBytes(CREATEPROCESS_MANIFEST_RESOURCE_ID, RT_MANIFEST);
  ASSERT_FALSE(manifest.empty());
  // The manifest is searched as plain text, so another attribute order or spacing would fail here
  // even if it meant the same.
  EXPECT_NE(manifest.find("name=\"Microsoft.Windows.Common-Controls\" version=\"6.0.0.0\""), std::string::npos);
  EXPECT_NE(manifest.find(">true</dpiAware>"), std::string::npos);

  // The loader honoured it: this process gets comctl32 version 6 from the side-by-side store
  // (Wine's DllGetVersion reports 5.81 even then, so the module's path tells) and is DPI aware.
  HMODULE comctl = LoadLibraryA("comctl32.dll");
  ASSERT_NE(comctl, nullptr);
  char path[MAX_PATH] = {};
  GetModuleFileNameA(comctl, path, MAX_PATH);
  std::string lower = path;
  for (char& ch : lower) ch = static_cast<char>(tolower(static_cast<unsigned char>(ch)));
  EXPECT_NE(lower.find("winsxs"), std::string::npos) << path;
  EXPECT_TRUE(IsProcessDPIAware());
}

TEST(BannerResource, DecodesFromTheProgram) {
  const resources::Bitmap banner = resources::LoadBannerResource();
  EXPECT_EQ(banner.width, 400);
  EXPECT_EQ(banner.height, 200);
  EXPECT_EQ(banner.bgrx.size(), 400u * 200u * 4u);
}

}  // namespace
}  // namespace vantrel::resources
