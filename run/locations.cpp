/*
 * Builds the game's configuration and statistics paths by adding fixed names to the Documents
 * folder. Nothing is stored here, so RunCommand passes a Folders that remembers its answers to
 * keep one Run's paths together.
 */
#include "run/locations.h"

namespace vantrel::run {

namespace {
constexpr const char* kGameUserDir = "My Games\\Unreal Tournament 3\\UTGame\\";

std::string Documents(platform::Folders& folders) { return GetSpecialFolderPath(folders, platform::kCsidlPersonal); }
}  // namespace

std::string GetSpecialFolderPath(platform::Folders& folders, int csidl) {
  auto folder = folders.SpecialFolder(csidl);
  // The fallback is for an absent answer only; a present but empty folder becomes "\".
  std::string path = folder ? *folder : folders.CurrentDirectory();
  // The empty test comes first because back() on an empty string is undefined.
  if (path.empty() || path.back() != '\\') path += '\\';
  return path;
}

std::string ConfigDir(platform::Folders& folders) { return Documents(folders) + kGameUserDir + "Config\\"; }
std::string StatsDir(platform::Folders& folders) { return Documents(folders) + kGameUserDir + "Stats\\"; }
std::string ConfigFile(platform::Folders& folders) { return ConfigDir(folders) + "UTEngine.ini"; }
std::string BackupFile(platform::Folders& folders) { return ConfigDir(folders) + "UTEngine.ini.bak"; }
std::string ReplacedFile(platform::Folders& folders) { return ConfigDir(folders) + "UTEngine.ini.replaced"; }

}  // namespace vantrel::run
