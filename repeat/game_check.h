#pragma once
// What a series may start: the game, and nothing else. A journal is a file anybody can edit, and
// its "game path" is started with the benchmark's command line, so a path that names another
// program (or no file at all) is refused and the player picks the game instead.
#include <string>

#include "platform/file_system.h"

namespace vantrel::repeat {

inline constexpr const char* kGameFileName = "UT3.exe";

// Why `path` may not be started as the game: "C:\Windows\notepad.exe is not UT3.exe", "... is not a
// full path", "... does not exist"; empty when it is an existing file named UT3.exe (letter case
// aside), given in full.
std::string WhyNotTheGame(const std::string& path, platform::FileSystem& files);

}  // namespace vantrel::repeat
