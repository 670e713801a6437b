/*
 * Each class records the present state in its constructor or takes a list of paths, and its
 * destructor puts things back through the file helpers or Win32.
 */
#include "tests/support/scoped_changes.h"

#include <windows.h>

#include <utility>

#include "platform/win32/wide_text.h"
#include "tests/support/files.h"

namespace vantrel::test_support {

using platform::win32::Utf16;

CurrentDirectoryKept::CurrentDirectoryKept() : path_(CurrentDirectory()) {}

void CurrentDirectoryKept::Restore() const { SetCurrentDirectoryW(Utf16(path_).c_str()); }

RemovedAtEnd::~RemovedAtEnd() { RemovePaths(paths_); }

// Members initialise in declaration order, so path_ is filled before the other two read it.
FileKept::FileKept(std::string path)
    : path_(std::move(path)), existed_(Exists(path_)), bytes_(existed_ ? ReadBytes(path_) : std::string()) {}

FileKept::~FileKept() {
  if (existed_) {
    WriteBytes(path_, bytes_);
  } else {
    RemovePaths({path_});
  }
}

EnvironmentValue::EnvironmentValue(const std::string& name, const std::string& value) : name_(Utf16(name)) {
  const DWORD size = GetEnvironmentVariableW(name_.c_str(), nullptr, 0);
  had_value_ = size > 0;
  if (had_value_) {
    old_.resize(size);
    // The first call's size counts the terminating null, this one's result doesn't: "abc" gives 4,
    // then 3, which trims the string.
    old_.resize(GetEnvironmentVariableW(name_.c_str(), old_.data(), size));
  }
  SetEnvironmentVariableW(name_.c_str(), Utf16(value).c_str());
}

// A null value deletes the variable.
EnvironmentValue::~EnvironmentValue() { SetEnvironmentVariableW(name_.c_str(), had_value_ ? old_.c_str() : nullptr); }

}  // namespace vantrel::test_support
