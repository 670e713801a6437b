#pragma once
#include <optional>
#include <string>

namespace vantrel::platform {

// Whole-file operations. Paths, like every text of the platform interfaces, are UTF-8.
class FileSystem {
 public:
  virtual ~FileSystem() = default;
  virtual bool Exists(const std::string& path) = 0;
  // The file's bytes; nothing when it can't be read (missing, a folder, held open without sharing).
  virtual std::optional<std::string> Read(const std::string& path) = 0;
  // Copies `from` to a new file `to`: its bytes, attributes and last-write time, written through to
  // the disk before it returns. Fails (false) when `to` exists already; a copy that fails on the
  // way (a full disk) leaves no `to` behind.
  virtual bool CopyToNew(const std::string& from, const std::string& to) = 0;
  virtual bool Delete(const std::string& path) = 0;
  // Takes the read-only attribute off a file, which Delete honours; false when it couldn't. A
  // file system without such an attribute keeps this default.
  virtual bool ClearReadOnly(const std::string&) { return true; }
  // Renames; fails when `to` exists.
  virtual bool Move(const std::string& from, const std::string& to) = 0;
  // Renames over `to`, whether it exists or not, in one step written through to the disk: `to` is
  // either as it was or `from`'s file. A rename needs no room on the disk.
  virtual bool Replace(const std::string& from, const std::string& to) = 0;
  // Whether the path is a link to a file elsewhere (on Windows, any file the system redirects).
  virtual bool IsLink(const std::string& path) = 0;
  // Writes the bytes, the attributes and the last-write time of `from` into the file that `to`
  // leads to, through a link; the link itself stays. false when it couldn't.
  virtual bool CopyInto(const std::string& from, const std::string& to) = 0;
};

}  // namespace vantrel::platform
