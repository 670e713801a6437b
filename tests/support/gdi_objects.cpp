#include "tests/support/gdi_objects.h"

#include <winternl.h>

#include <cstdint>

#include "platform/win32/system_function.h"

namespace vantrel::test_support {
namespace {

// An entry of Wine's GDI handle table (its GDI_HANDLE_ENTRY); a free one has type 0.
#pragma pack(push, 1)
struct WineGdiEntry {
  std::uint64_t object;
  std::uint32_t owner;
  std::uint16_t unique;
  std::uint8_t type;
  std::uint8_t flags;
  std::uint64_t user;
};
#pragma pack(pop)
static_assert(sizeof(WineGdiEntry) == 24);
constexpr int kWineGdiEntries = 0x10000;
// PEB.GdiSharedHandleTable in a 32-bit process.
constexpr std::size_t kGdiTableOffset = 0x94;

const std::uint8_t* ProcessEnvironmentBlock() {
  static const auto query =
      platform::win32::SystemFunction<decltype(NtQueryInformationProcess)>("ntdll.dll", "NtQueryInformationProcess");
  PROCESS_BASIC_INFORMATION info{};
  if (query(GetCurrentProcess(), ProcessBasicInformation, &info, sizeof info, nullptr) != 0) return nullptr;
  return reinterpret_cast<const std::uint8_t*>(info.PebBaseAddress);
}

bool UnderWine() { return GetProcAddress(GetModuleHandleA("ntdll.dll"), "wine_get_version") != nullptr; }

}  // namespace

std::optional<DWORD> GdiObjectCount() {
  SetLastError(0);
  const DWORD counted = GetGuiResources(GetCurrentProcess(), GR_GDIOBJECTS);
  if (counted != 0 || GetLastError() != ERROR_CALL_NOT_IMPLEMENTED || !UnderWine()) {
    return counted != 0 ? std::optional<DWORD>(counted) : std::nullopt;
  }
  const std::uint8_t* environment = ProcessEnvironmentBlock();
  if (environment == nullptr) return std::nullopt;
  const auto* table = *reinterpret_cast<const WineGdiEntry* const*>(environment + kGdiTableOffset);
  if (table == nullptr) return std::nullopt;
  DWORD used = 0;
  for (int i = 0; i < kWineGdiEntries; ++i) used += table[i].type != 0 ? 1 : 0;
  return used;
}

}  // namespace vantrel::test_support
