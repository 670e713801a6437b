#pragma once
// The game's configuration folder in the Wine prefix's own Documents, for tests on real files.
#include <windows.h>

#include <shlobj.h>

#include <fstream>
#include <iterator>
#include <string>

namespace vantrel::app::testing {

inline std::string ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

// Created when missing; ends in a backslash.
inline std::string DocumentsConfigDir() {
  char documents[MAX_PATH] = {};
  SHGetFolderPathA(nullptr, CSIDL_PERSONAL, nullptr, SHGFP_TYPE_CURRENT, documents);
  std::string dir = documents;
  for (const char* part : {"\\My Games", "\\Unreal Tournament 3", "\\UTGame", "\\Config"}) {
    dir += part;
    CreateDirectoryA(dir.c_str(), nullptr);
  }
  return dir + "\\";
}

}  // namespace vantrel::app::testing
