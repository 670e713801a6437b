/*
 * Writes single values into INI files; Flush asks Windows to write out what it has cached.
 */
#pragma once
#include "platform/profile.h"

namespace vantrel::platform::win32 {

class Win32Profile : public Profile {
 public:
  bool Write(const std::string& file, const std::string& section, const std::string& key,
             const std::string& value) override;
  void Flush(const std::string& file) override;
};

}  // namespace vantrel::platform::win32
