#pragma once
// Helpers for tests on real files under Wine: whole-file reads and writes, CRLF lines, folders
// that exist for one test, and the game's configuration folder. Paths are UTF-8, as in the program.
#include <string>
#include <vector>

namespace vantrel::test_support {

// The temporary folder, with a trailing backslash.
std::string TempPath();

std::string ReadBytes(const std::string& path);  // empty when the file can't be read
// A writable copy of `fixture`, whatever the fixture's own mode; false when it could not be made.
bool CopyFixture(const std::string& fixture, const std::string& to);
void WriteBytes(const std::string& path, const std::string& bytes);
// Splits at "\r\n"; a final line without one is kept as it is.
std::vector<std::string> CrlfLines(const std::string& bytes);
bool Exists(const std::string& path);
bool IsDirectory(const std::string& path);
bool IsReadOnly(const std::string& path);
void SetReadOnly(const std::string& path, bool read_only);
bool OpensUnshared(const std::string& path);  // no one else has the file open
// Removes these files, read-only or not, and an empty folder of such a name; what is not there is
// no matter.
void RemovePaths(const std::vector<std::string>& paths);
// Whether this system lets the running user write into a read-only file (Wine run as root does).
bool WritesReadOnlyFiles();
std::string CurrentDirectory();

// The user's Documents folder, with a trailing backslash.
std::string Documents();
// Makes the game's folders under `root` and returns the Config folder, with a trailing backslash.
std::string MakeConfigDir(const std::string& root);
// The game's configuration folder in the user's own Documents, made when missing.
inline std::string DocumentsConfigDir() { return MakeConfigDir(Documents()); }

// A fresh, empty folder under the temporary folder; removed with everything in it.
class TempFolder {
 public:
  TempFolder();
  ~TempFolder();
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;
  const std::string& path() const { return path_; }  // without a trailing backslash
  std::string File(const std::string& name) const { return path_ + "\\" + name; }

 private:
  std::string path_;
};

// Makes the folders down to `dir` (a path ending in a backslash) exist and, when released, removes
// those of them it created, once they are empty.
class CreatedFolders {
 public:
  explicit CreatedFolders(const std::string& dir);
  ~CreatedFolders();
  CreatedFolders(const CreatedFolders&) = delete;
  CreatedFolders& operator=(const CreatedFolders&) = delete;

 private:
  std::vector<std::string> created_;
};

}  // namespace vantrel::test_support
