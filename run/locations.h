#pragma once
#include <string>

#include "platform/folders.h"

namespace vantrel::run {

// The special folder's path with a trailing backslash; the current directory when the system
// can't tell.
std::string GetSpecialFolderPath(platform::Folders& folders, int csidl);

// Computed afresh at every use.
std::string ConfigDir(platform::Folders& folders);   // ...\UTGame\Config\ under Documents
std::string StatsDir(platform::Folders& folders);    // ...\UTGame\Stats\ under Documents
std::string ConfigFile(platform::Folders& folders);  // ConfigDir + "UTEngine.ini"
std::string BackupFile(platform::Folders& folders);  // ConfigDir + "UTEngine.ini.bak"
// ConfigDir + "UTEngine.ini.replaced": the file a backup from another session was put back over.
std::string ReplacedFile(platform::Folders& folders);

}  // namespace vantrel::run
