#pragma once
// Recording stand-ins for the platform interfaces. Every call that changes something or talks to
// the user lands in one shared call log as a readable line, so a test can check the order across
// interfaces (configuration written before the game starts, nothing after a failure).
#include <algorithm>
#include <cctype>
#include <cstddef>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "platform/appending_file.h"
#include "platform/claims.h"
#include "platform/clock.h"
#include "platform/dialogs.h"
#include "platform/file_system.h"
#include "platform/folders.h"
#include "platform/machine.h"
#include "platform/profile.h"
#include "platform/screen.h"
#include "platform/shell.h"

namespace vantrel::test_support {

using CallLog = std::vector<std::string>;

// A set of existing paths, each with its bytes (empty unless a test gives some). Copy and move keep
// the platform's refusal to replace a file.
class FakeFileSystem : public platform::FileSystem {
 public:
  explicit FakeFileSystem(CallLog& log) : log_(log) {}

  std::set<std::string> files;
  std::map<std::string, std::string> contents;  // of the files in `files`; none given: empty
  bool copy_fails = false;                      // a full disk or a denied folder: no copy ever lands
  // A full disk that the copy does not notice: the copy lands with only so many bytes.
  std::optional<std::size_t> copy_cut_at;
  std::set<std::string> read_only;         // a delete refuses them until the attribute is cleared
  std::set<std::string> held_open;         // open without sharing in another program
  std::set<std::string> held_for_reading;  // open in another program that lets others read it only
  std::set<std::string> links;             // links to files elsewhere
  std::set<std::string> replace_fails;     // a replace that moves one of these is refused

  bool Exists(const std::string& path) override { return files.count(path) > 0; }

  std::optional<std::string> Read(const std::string& path) override {
    if (!Exists(path) || held_open.count(path) > 0) return std::nullopt;
    return Bytes(path);
  }

  bool CopyToNew(const std::string& from, const std::string& to) override {
    log_.push_back("copy " + from + " -> " + to);
    if (copy_fails || !Exists(from) || Exists(to) || held_open.count(from) > 0) return false;
    files.insert(to);
    contents[to] = Bytes(from).substr(0, copy_cut_at.value_or(std::string::npos));
    if (read_only.count(from) > 0) read_only.insert(to);
    return true;
  }

  bool Delete(const std::string& path) override {
    log_.push_back("delete " + path);
    if (read_only.count(path) > 0 || held_open.count(path) > 0 || held_for_reading.count(path) > 0) return false;
    contents.erase(path);
    return files.erase(path) > 0;
  }

  bool ClearReadOnly(const std::string& path) override {
    log_.push_back("clear read-only " + path);
    read_only.erase(path);
    return Exists(path);
  }

  bool Move(const std::string& from, const std::string& to) override {
    log_.push_back("move " + from + " -> " + to);
    if (!Exists(from) || Exists(to) || held_open.count(from) > 0) return false;
    Rename(from, to);
    return true;
  }

  bool Replace(const std::string& from, const std::string& to) override {
    log_.push_back("replace " + to + " with " + from);
    if (!Exists(from) || held_open.count(from) > 0 || held_open.count(to) > 0 || read_only.count(to) > 0 ||
        replace_fails.count(from) > 0) {
      return false;
    }
    read_only.erase(to);
    Rename(from, to);
    return true;
  }

  bool IsLink(const std::string& path) override { return links.count(path) > 0; }

  bool CopyInto(const std::string& from, const std::string& to) override {
    log_.push_back("copy " + from + " into " + to);
    if (!Exists(from) || !Exists(to) || held_open.count(to) > 0) return false;
    contents[to] = Bytes(from);
    return true;
  }

  std::string Bytes(const std::string& path) const {
    const auto found = contents.find(path);
    return found == contents.end() ? std::string() : found->second;
  }

 private:
  void Rename(const std::string& from, const std::string& to) {
    contents[to] = Bytes(from);
    contents.erase(from);
    files.erase(from);
    files.insert(to);
    if (read_only.erase(from) > 0) read_only.insert(to);
  }

  CallLog& log_;
};

struct ProfileWrite {
  std::string file, section, key, value;
  bool operator==(const ProfileWrite&) const = default;
};

class FakeProfile : public platform::Profile {
 public:
  // The writes land in `disk`'s files, where the run reads them back.
  FakeProfile(CallLog& log, FakeFileSystem& disk) : disk_(disk), log_(log) {}

  std::vector<ProfileWrite> writes;    // every attempt, the failed one included
  std::vector<std::string> flushes;    // the file of each flush
  std::optional<std::size_t> fail_at;  // index of the write attempt that fails
  // A full disk that the writes do not notice: at the flush the file keeps only so many bytes.
  std::optional<std::size_t> cut_at;

  bool Write(const std::string& file, const std::string& section, const std::string& key,
             const std::string& value) override {
    const bool ok = !fail_at || writes.size() != *fail_at;
    writes.push_back({file, section, key, value});
    log_.push_back("write [" + section + "] " + key + "=" + value + (ok ? "" : " (failed)"));
    if (ok) disk_.contents[file] = WithValue(disk_.Bytes(file), section, key, value);
    return ok;
  }

  void Flush(const std::string& file) override {
    flushes.push_back(file);
    log_.push_back("flush " + file);
    if (cut_at) disk_.contents[file] = disk_.Bytes(file).substr(0, *cut_at);
  }

  // As the system's profile functions change the file, simply: the first matching key of the first
  // matching section gets the value, or a line is added to the section, or the section at the end.
  static std::string WithValue(const std::string& text, const std::string& section, const std::string& key,
                               const std::string& value) {
    const auto same = [](const std::string& a, const std::string& b) {
      return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
             });
    };
    std::vector<std::string> lines;
    for (std::size_t start = 0; start < text.size();) {
      const std::size_t end = std::min(text.find("\r\n", start), text.size());
      lines.push_back(text.substr(start, end - start));
      start = end + 2;
    }
    std::optional<std::size_t> section_end;  // where a key of the section would go
    bool in_section = false;
    for (std::size_t i = 0; i < lines.size(); ++i) {
      const std::string& line = lines[i];
      if (!line.empty() && line[0] == '[') {
        if (in_section) break;
        in_section = same(line, "[" + section + "]");
        if (in_section) section_end = i + 1;
        continue;
      }
      if (!in_section) continue;
      const std::size_t equals = line.find('=');
      if (equals != std::string::npos && same(line.substr(0, equals), key)) {
        lines[i] = line.substr(0, equals) + "=" + value;
        return Joined(lines);
      }
      if (!line.empty()) section_end = i + 1;
    }
    if (section_end) {
      lines.insert(lines.begin() + static_cast<std::ptrdiff_t>(*section_end), key + "=" + value);
    } else {
      lines.push_back("[" + section + "]");
      lines.push_back(key + "=" + value);
    }
    return Joined(lines);
  }

  static std::string Joined(const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& line : lines) text += line + "\r\n";
    return text;
  }

 private:
  FakeFileSystem& disk_;
  CallLog& log_;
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
  explicit FakeGameDialog(CallLog& log) : log_(log) {}

  std::string file_name;  // what the dialog holds after it closes

  std::string Execute() override {
    log_.push_back("dialog");
    return file_name;
  }

 private:
  CallLog& log_;
};

class FakeQuestion : public platform::Question {
 public:
  explicit FakeQuestion(CallLog& log) : log_(log) {}

  bool answer = true;

  bool AskYesNo(const std::string& text) override {
    log_.push_back("ask " + text);
    return answer;
  }

 private:
  CallLog& log_;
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
  explicit FakeShell(CallLog& log) : log_(log) {}

  std::vector<ShellCall> calls;
  bool accepts = true;  // false: as the shell answers a file it cannot open

  bool Execute(const std::string& verb, const std::string& file, const std::string& parameters, int show) override {
    calls.push_back({verb, file, parameters, show});
    log_.push_back("shell " + verb + " " + file + " " + parameters);
    return accepts;
  }

 private:
  CallLog& log_;
};

// Files kept as text, appended to as the real ones are; a failing folder or file takes nothing.
class FakeAppendingFile : public platform::AppendingFile {
 public:
  explicit FakeAppendingFile(CallLog& log) : log_(log) {}

  std::map<std::string, std::string> contents;
  bool folders_fail = false;
  bool append_fails = false;  // read-only, locked, a full disk: nothing lands

  bool CreateFolders(const std::string& folder) override {
    log_.push_back("create folders " + folder);
    return !folders_fail;
  }

  bool Append(const std::string& path, const std::function<std::string(std::string_view tail)>& compose) override {
    log_.push_back("append to " + path);
    if (append_fails) return false;
    std::string& text = contents[path];
    text += compose(std::string_view(text).substr(text.size() < 2 ? 0 : text.size() - 2));
    return true;
  }

 private:
  CallLog& log_;
};

// A machine that tells what a test gives it, and a driver that may change between two reads.
class FakeMachine : public platform::Machine {
 public:
  platform::MachineParts parts{"Wine Adapter", "1.0", "0000", "0000",     "1920x1200", "60",
                               "Stand-in CPU", "2",   "4096", "6.1.7601", "8.0",       "wine-8.0"};
  std::vector<std::string> games;  // each executable asked about
  platform::MachineParts Parts() override { return parts; }
  platform::GameFile Game(const std::string& executable) override {
    games.push_back(executable);
    return {"1.5.0.0", "C:\\Game\\" + executable};
  }
};

class FakeClock : public platform::Clock {
 public:
  platform::ClockTime now{2026, 12, 14, 20, 15, 3, 60};
  platform::ClockTime Now() override { return now; }
};

// The claims of several programs on one machine: each program's FakeClaims is one of them. A
// program that ends, however it ends, holds nothing any more (Forget).
struct ClaimsRegistry {
  std::map<std::string, std::set<int>> holders;  // by path: the programs holding it
  void Forget(int program) {
    for (auto& [path, programs] : holders) programs.erase(program);
  }
};

class FakeClaims : public platform::Claims {
 public:
  FakeClaims(ClaimsRegistry& registry, int program) : registry_(registry), program_(program) {}

  void Take(const std::string& path) override { registry_.holders[path].insert(program_); }
  void Release(const std::string& path) override { registry_.holders[path].erase(program_); }
  bool HeldElsewhere(const std::string& path) override {
    const std::set<int>& programs = registry_.holders[path];
    return std::any_of(programs.begin(), programs.end(), [&](int other) { return other != program_; });
  }

 private:
  ClaimsRegistry& registry_;
  int program_;
};

// One of each, sharing a call log; the pieces are public so a test can set them up.
struct FakePlatform {
  CallLog call_log;
  FakeFileSystem files{call_log};
  FakeProfile profile{call_log, files};
  FakeFolders folders;
  FakeGameDialog game_dialog{call_log};
  FakeQuestion question{call_log};
  FakeScreen screen;
  FakeShell shell{call_log};
};

}  // namespace vantrel::test_support
