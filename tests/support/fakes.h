#pragma once
// Recording stand-ins for the platform interfaces. Every call that changes something or talks to
// the user lands in one shared journal as a readable line, so a test can check the order across
// interfaces (configuration written before the game starts, nothing after a failure).
#include <cstddef>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "platform/appending_file.h"
#include "platform/clock.h"
#include "platform/dialogs.h"
#include "platform/file_system.h"
#include "platform/folders.h"
#include "platform/profile.h"
#include "platform/screen.h"
#include "platform/shell.h"

namespace vantrel::test_support {

using Journal = std::vector<std::string>;

// A set of existing paths. Copy and move keep the platform's refusal to replace a file.
class FakeFileSystem : public platform::FileSystem {
 public:
  explicit FakeFileSystem(Journal& journal) : journal_(journal) {}

  std::set<std::string> files;
  bool copy_fails = false;               // a full disk or a denied folder: no copy ever lands
  std::set<std::string> read_only;       // a delete refuses them until the attribute is cleared
  std::set<std::string> held_open;       // open without sharing in another program
  std::set<std::string> links;           // links to files elsewhere

  bool Exists(const std::string& path) override { return files.count(path) > 0; }

  bool CopyNoOverwrite(const std::string& from, const std::string& to) override {
    journal_.push_back("copy " + from + " -> " + to);
    if (copy_fails || !Exists(from) || Exists(to) || held_open.count(from) > 0) return false;
    files.insert(to);
    return true;
  }

  bool Delete(const std::string& path) override {
    journal_.push_back("delete " + path);
    if (read_only.count(path) > 0 || held_open.count(path) > 0) return false;
    return files.erase(path) > 0;
  }

  bool ClearReadOnly(const std::string& path) override {
    journal_.push_back("clear read-only " + path);
    read_only.erase(path);
    return Exists(path);
  }

  bool Move(const std::string& from, const std::string& to) override {
    journal_.push_back("move " + from + " -> " + to);
    if (!Exists(from) || Exists(to) || held_open.count(from) > 0) return false;
    files.erase(from);
    files.insert(to);
    return true;
  }

  bool IsLink(const std::string& path) override { return links.count(path) > 0; }

  bool CopyInto(const std::string& from, const std::string& to) override {
    journal_.push_back("copy " + from + " into " + to);
    return Exists(from) && Exists(to) && held_open.count(to) == 0;
  }

 private:
  Journal& journal_;
};

struct ProfileWrite {
  std::string file, section, key, value;
  bool operator==(const ProfileWrite&) const = default;
};

class FakeProfile : public platform::Profile {
 public:
  explicit FakeProfile(Journal& journal) : journal_(journal) {}

  std::vector<ProfileWrite> writes;        // every attempt, the failed one included
  std::vector<std::string> flushes;        // the file of each flush
  std::optional<std::size_t> fail_at;      // index of the write attempt that fails

  bool Write(const std::string& file, const std::string& section, const std::string& key,
             const std::string& value) override {
    const bool ok = !fail_at || writes.size() != *fail_at;
    writes.push_back({file, section, key, value});
    journal_.push_back("write [" + section + "] " + key + "=" + value + (ok ? "" : " (failed)"));
    return ok;
  }

  void Flush(const std::string& file) override {
    flushes.push_back(file);
    journal_.push_back("flush " + file);
  }

 private:
  Journal& journal_;
};

class FakeFolders : public platform::Folders {
 public:
  std::optional<std::string> documents = "C:\\Users\\Player\\Documents";
  std::string current_directory = "C:\\Games\\UT3\\Binaries";
  std::vector<int> asked;  // the csidl of each request

  std::optional<std::string> SpecialFolder(int csidl) override {
    asked.push_back(csidl);
    return documents;
  }
  std::string CurrentDirectory() override { return current_directory; }
};

class FakeGameDialog : public platform::GameFileDialog {
 public:
  explicit FakeGameDialog(Journal& journal) : journal_(journal) {}

  std::string file_name;  // what the dialog holds after it closes

  std::string Execute() override {
    journal_.push_back("dialog");
    return file_name;
  }

 private:
  Journal& journal_;
};

class FakeQuestion : public platform::Question {
 public:
  explicit FakeQuestion(Journal& journal) : journal_(journal) {}

  bool answer = true;

  bool AskYesNo(const std::string& text) override {
    journal_.push_back("ask " + text);
    return answer;
  }

 private:
  Journal& journal_;
};

class FakeScreen : public platform::Screen {
 public:
  FakeScreen() = default;
  FakeScreen(int width, int height) : size{width, height} {}
  platform::ScreenSize size{1920, 1200};
  platform::ScreenSize PrimarySize() override { return size; }
};

struct ShellCall {
  std::string verb, file, parameters;
  int show;
  bool operator==(const ShellCall&) const = default;
};

class FakeShell : public platform::Shell {
 public:
  explicit FakeShell(Journal& journal) : journal_(journal) {}

  std::vector<ShellCall> calls;

  void Execute(const std::string& verb, const std::string& file, const std::string& parameters,
               int show) override {
    calls.push_back({verb, file, parameters, show});
    journal_.push_back("shell " + verb + " " + file + " " + parameters);
  }

 private:
  Journal& journal_;
};

// Files kept as text, appended to as the real ones are; a failing folder or file takes nothing.
class FakeAppendingFile : public platform::AppendingFile {
 public:
  explicit FakeAppendingFile(Journal& journal) : journal_(journal) {}

  std::map<std::string, std::string> contents;
  bool folders_fail = false;
  bool append_fails = false;  // read-only, locked, a full disk: nothing lands

  bool CreateFolders(const std::string& folder) override {
    journal_.push_back("create folders " + folder);
    return !folders_fail;
  }

  bool Append(const std::string& path,
              const std::function<std::string(std::string_view tail)>& compose) override {
    journal_.push_back("append to " + path);
    if (append_fails) return false;
    std::string& text = contents[path];
    text += compose(std::string_view(text).substr(text.size() < 2 ? 0 : text.size() - 2));
    return true;
  }

 private:
  Journal& journal_;
};

class FakeClock : public platform::Clock {
 public:
  platform::ClockTime now{2026, 12, 14, 20, 15, 3, 60};
  platform::ClockTime Now() override { return now; }
};

// One of each, sharing a journal; the pieces are public so a test can set them up.
struct FakePlatform {
  Journal journal;
  FakeFileSystem files{journal};
  FakeProfile profile{journal};
  FakeFolders folders;
  FakeGameDialog game_dialog{journal};
  FakeQuestion question{journal};
  FakeScreen screen;
  FakeShell shell{journal};
};

}  // namespace vantrel::test_support
