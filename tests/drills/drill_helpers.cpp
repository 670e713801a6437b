/*
 * Sets up a substitute Documents folder on construction and dismantles it from the deepest level
 * up on destruction, ignoring failed file calls.
 */
#include "tests/drills/drill_helpers.h"

#include "platform/win32/wide_text.h"

namespace vantrel::drills {

using platform::win32::Utf16;

DocumentsMovedTo::DocumentsMovedTo(const std::string& folder)
    : folder_(folder),
      personal_("Software\\Microsoft\\Windows\\CurrentVersion\\Explorer\\User Shell Folders", "Personal", folder) {
  // CreateDirectoryW makes one level only, so the parent comes first.
  CreateDirectoryW(Utf16(folder.substr(0, folder.rfind('\\'))).c_str(), nullptr);
  CreateDirectoryW(Utf16(folder).c_str(), nullptr);
}

DocumentsMovedTo::~DocumentsMovedTo() {
  std::string dir = folder_ + "\\My Games\\Unreal Tournament 3\\UTGame\\Config";
  for (const char* file : {"\\UTEngine.ini", "\\UTEngine.ini.bak"}) {
    // DeleteFileW refuses read-only files.
    SetFileAttributesW(Utf16(dir + file).c_str(), FILE_ATTRIBUTE_NORMAL);
    DeleteFileW(Utf16(dir + file).c_str());
  }
  // Only empty folders go: anything else a test left in them stays in sight.
  for (; dir.size() >= folder_.rfind('\\'); dir.resize(dir.rfind('\\'))) {
    RemoveDirectoryW(Utf16(dir).c_str());
  }
}

}  // namespace vantrel::drills
