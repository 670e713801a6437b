/*
 * Saves a registry value's type and bytes, writes the test's value over it, and reverses that in
 * the destructor. The key handle stays open in between, so both ends work on the same key.
 */
#include "tests/support/registry_value.h"

#include "platform/win32/wide_text.h"

namespace vantrel::test_support {

using platform::win32::Utf16;

UserRegistryValue::UserRegistryValue(const std::string& key, const std::string& name, DWORD type, const void* data,
                                     DWORD size)
    : name_(Utf16(name)) {
  RegCreateKeyExW(HKEY_CURRENT_USER, Utf16(key).c_str(), 0, nullptr, 0, KEY_QUERY_VALUE | KEY_SET_VALUE, nullptr, &key_,
                  nullptr);
  DWORD old_size = 0;
  // Without a buffer this call reports only type and size; the second one fetches the bytes into a
  // vector of that size.
  had_value_ = RegQueryValueExW(key_, name_.c_str(), nullptr, &old_type_, nullptr, &old_size) == ERROR_SUCCESS;
  old_.resize(old_size);
  if (had_value_) RegQueryValueExW(key_, name_.c_str(), nullptr, nullptr, old_.data(), &old_size);
  RegSetValueExW(key_, name_.c_str(), 0, type, static_cast<const BYTE*>(data), size);
}

UserRegistryValue::UserRegistryValue(const std::string& key, const std::string& name, const std::string& text)
    : UserRegistryValue(key, name, REG_SZ, Utf16(text).c_str(),
                        static_cast<DWORD>((Utf16(text).size() + 1) * sizeof(wchar_t))) {}

UserRegistryValue::UserRegistryValue(const std::string& key, const std::string& name, DWORD number)
    : UserRegistryValue(key, name, REG_DWORD, &number, sizeof number) {}

UserRegistryValue::~UserRegistryValue() {
  if (had_value_) {
    // The old type goes back with the bytes, so a value of another type than the test's is
    // restored exactly.
    RegSetValueExW(key_, name_.c_str(), 0, old_type_, old_.data(), static_cast<DWORD>(old_.size()));
  } else {
    RegDeleteValueW(key_, name_.c_str());
  }
  RegCloseKey(key_);
}

}  // namespace vantrel::test_support
