#pragma once
#include <string>

namespace vantrel::platform {

// Whole-file operations. Paths, like every text of the platform interfaces, are UTF-8.
class FileSystem {
 public:
  virtual ~FileSystem() = default;
  virtual bool Exists(const std::string& path) = 0;
  // Copies `from` to `to`; fails (false) when `to` exists already.
  virtual bool CopyNoOverwrite(const std::string& from, const std::string& to) = 0;
  virtual bool Delete(const std::string& path) = 0;
  // Takes the read-only attribute off a file, which Delete honours; false when it couldn't. A
  // file system without such an attribute keeps this default.
  virtual bool ClearReadOnly(const std::string&) { return true; }
  // Renames; fails when `to` exists.
  virtual bool Move(const std::string& from, const std::string& to) = 0;
  // Whether the path is a link to a file elsewhere (on Windows, any file the system redirects).
  virtual bool IsLink(const std::string& path) = 0;
  // Writes the bytes, the attributes and the last-write time of `from` into the file that `to`
  // leads to, through a link; the link itself stays. false when it couldn't.
  virtual bool CopyInto(const std::string& from, const std::string& to) = 0;
};

}  // namespace vantrel::platform
