#include "platform/win32/win32_claims.h"

#include <cstdint>
#include <cwchar>
#include <utility>

#include "platform/win32/wide_text.h"

namespace vantrel::platform::win32 {

std::wstring ClaimName(const std::string& path) {
  std::wstring wide = Utf16Replacing(path);
  if (!wide.empty()) CharLowerBuffW(wide.data(), static_cast<DWORD>(wide.size()));
  // FNV-1a over the UTF-16 units: a path may be longer than an object name may be.
  std::uint64_t hash = 14695981039346656037ull;
  for (const wchar_t unit : wide) {
    hash ^= static_cast<std::uint16_t>(unit);
    hash *= 1099511628211ull;
  }
  wchar_t digits[17];
  std::swprintf(digits, 17, L"%08lx%08lx", static_cast<unsigned long>(hash >> 32),
                static_cast<unsigned long>(hash & 0xFFFFFFFFu));
  return std::wstring(L"Local\\Vantrel held ") + digits;
}

void Win32Claims::Take(const std::string& path) {
  const std::wstring name = ClaimName(path);
  if (held_.count(name) > 0) return;
  if (Handle handle(CreateMutexW(nullptr, FALSE, name.c_str())); handle) held_.emplace(name, std::move(handle));
}

void Win32Claims::Release(const std::string& path) {
  const auto held = held_.find(ClaimName(path));
  if (held == held_.end()) return;
  held_.erase(held);
}

bool Win32Claims::HeldElsewhere(const std::string& path) {
  const std::wstring name = ClaimName(path);
  // Ours open keeps the object alive whoever else has it; taking it is only done when nobody does.
  if (held_.count(name) > 0) return false;
  return static_cast<bool>(Handle(OpenMutexW(SYNCHRONIZE, FALSE, name.c_str())));
}

}  // namespace vantrel::platform::win32
