#pragma once
// Changes a test makes outside itself, undone when the object goes: a failed assertion leaves the
// test at once, and what it changed must not be left for the next test (or the next run). Paths
// and texts are UTF-8. See also UserRegistryValue (registry_value.h) and TempFolder (files.h).
#include <initializer_list>
#include <string>
#include <vector>

namespace vantrel::test_support {

// The current directory as it is now, put back when the object goes, whatever the test or the
// code under test (a file dialog browsing) made of it meanwhile.
class CurrentDirectoryKept {
 public:
  CurrentDirectoryKept();
  ~CurrentDirectoryKept() { Restore(); }
  CurrentDirectoryKept(const CurrentDirectoryKept&) = delete;
  CurrentDirectoryKept& operator=(const CurrentDirectoryKept&) = delete;
  void Restore() const;  // at once, for a test that goes on from the directory it started in

 private:
  std::string path_;
};

// Files a test makes, or makes the program make, removed when the object goes, read-only or not;
// an empty folder of such a name goes too.
class RemovedAtEnd {
 public:
  RemovedAtEnd(std::initializer_list<std::string> paths) : paths_(paths) {}
  ~RemovedAtEnd();
  RemovedAtEnd(const RemovedAtEnd&) = delete;
  RemovedAtEnd& operator=(const RemovedAtEnd&) = delete;

 private:
  std::vector<std::string> paths_;
};

// A file as it is now, its bytes put back when the object goes; a file that was not there is
// removed then. For a file of the user's own that a test adds to (the run journal).
class FileKept {
 public:
  explicit FileKept(std::string path);
  ~FileKept();
  FileKept(const FileKept&) = delete;
  FileKept& operator=(const FileKept&) = delete;

 private:
  std::string path_;
  bool existed_;
  std::string bytes_;
};

// An environment variable of this process, and of the programs it starts, set for as long as the
// object lives; its value before, or its absence, comes back at the end.
class EnvironmentValue {
 public:
  EnvironmentValue(const std::string& name, const std::string& value);
  ~EnvironmentValue();
  EnvironmentValue(const EnvironmentValue&) = delete;
  EnvironmentValue& operator=(const EnvironmentValue&) = delete;

 private:
  std::wstring name_;
  bool had_value_ = false;
  std::wstring old_;
};

}  // namespace vantrel::test_support
