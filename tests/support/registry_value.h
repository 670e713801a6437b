#pragma once
// A value of the user's registry set for as long as the object lives: the value before, or its
// absence, comes back at the end. Key and name in UTF-8; the key is made when missing.
#include <windows.h>

#include <string>
#include <vector>

namespace vantrel::test_support {

class UserRegistryValue {
 public:
  UserRegistryValue(const std::string& key, const std::string& name, const std::string& text);  // REG_SZ
  UserRegistryValue(const std::string& key, const std::string& name, DWORD number);             // REG_DWORD
  ~UserRegistryValue();
  UserRegistryValue(const UserRegistryValue&) = delete;
  UserRegistryValue& operator=(const UserRegistryValue&) = delete;

 private:
  UserRegistryValue(const std::string& key, const std::string& name, DWORD type, const void* data, DWORD size);

  HKEY key_ = nullptr;
  std::wstring name_;
  bool had_value_ = false;
  DWORD old_type_ = 0;
  std::vector<BYTE> old_;
};

}  // namespace vantrel::test_support
