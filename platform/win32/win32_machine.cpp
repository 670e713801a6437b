#include "platform/win32/win32_machine.h"

#include <windows.h>

#include <cctype>
#include <string>

#include "platform/version_info.h"
#include "platform/win32/system_function.h"
#include "platform/win32/win32_direct3d_layer.h"
#include "platform/win32/wide_text.h"

namespace vantrel::platform::win32 {

namespace {

constexpr wchar_t kDisplayClass[] =
    L"SYSTEM\\CurrentControlSet\\Control\\Class\\{4d36e968-e325-11ce-bfc1-08002be10318}\\";

// What the system reports is shown, never a reason to stop: text it cannot give as UTF-8 is left
// out like text it does not give.
std::string Text(const wchar_t* wide) {
  try {
    return Utf8(wide);
  } catch (const Error&) {
    return "";
  }
}

// Advapi32 is loaded only when the machine is read, not with the program.
std::string RegistryText(const std::wstring& key, const wchar_t* value) {
  using GetValue = LSTATUS WINAPI(HKEY, LPCWSTR, LPCWSTR, DWORD, LPDWORD, PVOID, LPDWORD);
  auto* get = reinterpret_cast<GetValue*>(reinterpret_cast<void*>(FindSystemFunction("advapi32.dll", "RegGetValueW")));
  if (get == nullptr) return "";
  wchar_t text[512] = {};
  DWORD size = sizeof text - sizeof(wchar_t);
  if (get(HKEY_LOCAL_MACHINE, key.c_str(), value, RRF_RT_REG_SZ, nullptr, text, &size) != ERROR_SUCCESS) return "";
  return Text(text);
}

// The adapter's driver version: in the key the system names for the adapter, or else in the key of
// the display driver that describes itself by the adapter's name.
std::string DriverVersion(const DISPLAY_DEVICEW& adapter) {
  constexpr std::wstring_view kMachine = L"\\Registry\\Machine\\";
  const std::wstring device_key = adapter.DeviceKey;
  if (device_key.size() > kMachine.size() && _wcsnicmp(device_key.c_str(), kMachine.data(), kMachine.size()) == 0) {
    std::string version = RegistryText(device_key.substr(kMachine.size()), L"DriverVersion");
    if (!version.empty()) return version;
  }
  const std::string name = Text(adapter.DeviceString);
  for (int n = 0; n < 16; ++n) {
    wchar_t index[8];
    wsprintfW(index, L"%04d", n);
    const std::wstring key = std::wstring(kDisplayClass) + index;
    if (RegistryText(key, L"DriverDesc") == name) return RegistryText(key, L"DriverVersion");
  }
  return "";
}

void ReadAdapter(MachineParts& parts) {
  DISPLAY_DEVICEW primary{sizeof primary};
  bool found = false;
  for (DWORD i = 0;; ++i) {
    DISPLAY_DEVICEW device{sizeof device};
    if (!EnumDisplayDevicesW(nullptr, i, &device, 0)) break;
    // The first adapter stands in when none says it is the primary one.
    if (!found || (device.StateFlags & DISPLAY_DEVICE_PRIMARY_DEVICE) != 0) {
      const bool primary_now = (device.StateFlags & DISPLAY_DEVICE_PRIMARY_DEVICE) != 0;
      primary = device;
      found = true;
      if (primary_now) break;
    }
  }
  if (!found) return;
  parts.adapter = Text(primary.DeviceString);
  const std::string id = Text(primary.DeviceID);
  parts.vendor_id = HardwareIdPart(id, "VEN_");
  parts.device_id = HardwareIdPart(id, "DEV_");
  parts.driver_version = DriverVersion(primary);
}

void ReadDesktop(MachineParts& parts) {
  DEVMODEW mode{};
  mode.dmSize = sizeof mode;
  if (!EnumDisplaySettingsW(nullptr, ENUM_CURRENT_SETTINGS, &mode)) return;
  if (mode.dmPelsWidth > 0 && mode.dmPelsHeight > 0) {
    parts.desktop = std::to_string(mode.dmPelsWidth) + "x" + std::to_string(mode.dmPelsHeight);
  }
  // 0 and 1 mean the hardware's default rate, which the system does not name.
  if (mode.dmDisplayFrequency > 1) parts.refresh_hz = std::to_string(mode.dmDisplayFrequency);
}

void ReadSystem(MachineParts& parts) {
  // GetVersionEx answers what the program's manifest lets it know; the kernel's own answer is the
  // system's.
  using GetVersion = LONG WINAPI(OSVERSIONINFOW*);
  if (auto* get =
          reinterpret_cast<GetVersion*>(reinterpret_cast<void*>(FindSystemFunction("ntdll.dll", "RtlGetVersion")))) {
    OSVERSIONINFOW version{sizeof version};
    if (get(&version) == 0) {
      parts.windows = std::to_string(version.dwMajorVersion) + "." + std::to_string(version.dwMinorVersion) + "." +
                      std::to_string(version.dwBuildNumber);
    }
  }
  using WineText = const char* CDECL();
  auto* wine_version =
      reinterpret_cast<WineText*>(reinterpret_cast<void*>(FindSystemFunction("ntdll.dll", "wine_get_version")));
  auto* wine_build =
      reinterpret_cast<WineText*>(reinterpret_cast<void*>(FindSystemFunction("ntdll.dll", "wine_get_build_id")));
  if (wine_version == nullptr) {
    parts.wine = "none";
    parts.wine_build = "none";
    return;
  }
  if (const char* text = wine_version()) parts.wine = text;
  if (wine_build != nullptr) {
    if (const char* text = wine_build()) parts.wine_build = text;
  }
  using HostVersion = void CDECL(const char**, const char**);
  if (auto* host = reinterpret_cast<HostVersion*>(
          reinterpret_cast<void*>(FindSystemFunction("ntdll.dll", "wine_get_host_version")))) {
    const char* name = nullptr;
    const char* release = nullptr;
    host(&name, &release);
    if (name != nullptr && *name != '\0')
      parts.host_system = release != nullptr && *release != '\0' ? std::string(name) + " " + release : name;
  }
}

}  // namespace

std::string HardwareIdPart(const std::string& hardware_id, const char* tag) {
  const std::string tag_text(tag);
  std::size_t at = 0;
  while ((at = hardware_id.find(tag_text, at)) != std::string::npos) {
    // A tag begins the id's part: after the bus's backslash or an ampersand.
    if (at > 0 && (hardware_id[at - 1] == '\\' || hardware_id[at - 1] == '&')) {
      const std::string digits = hardware_id.substr(at + tag_text.size(), 4);
      bool hex = digits.size() == 4;
      for (char c : digits) hex = hex && std::isxdigit(static_cast<unsigned char>(c));
      if (!hex) return "";
      std::string upper;
      for (char c : digits) upper += static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
      return upper;
    }
    at += tag_text.size();
  }
  return "";
}

GameFile Win32Machine::Game(const std::string& executable) {
  GameFile game;
  if (executable.empty()) return game;
  try {
    const std::wstring relative = Utf16(executable);
    wchar_t full[MAX_PATH * 4] = {};
    const DWORD length = GetFullPathNameW(relative.c_str(), MAX_PATH * 4, full, nullptr);
    if (length == 0 || length >= MAX_PATH * 4) return game;
    game.path = Utf8(full);
    // "0" stands for a file without a version: here that is no version at all.
    game.version = GetFileVersionString(game.path);
    if (game.version == "0") game.version.clear();
  } catch (const Error&) {
  }
  if (!game.path.empty()) {
    game.d3d9_layer = Direct3DLayer(game.path, "d3d9");
    // Direct3D 10's device is d3d10core's, beneath Wine's d3d10 and in place of it in layers that
    // draw through Vulkan.
    game.d3d10_layer = Direct3DLayer(game.path, "d3d10core");
  }
  return game;
}

MachineParts Win32Machine::Adapter() {
  MachineParts parts;
  ReadAdapter(parts);
  return parts;
}

MachineParts Win32Machine::Parts() {
  MachineParts parts;
  ReadAdapter(parts);
  ReadDesktop(parts);
  parts.processor = RegistryText(L"HARDWARE\\DESCRIPTION\\System\\CentralProcessor\\0", L"ProcessorNameString");
  // Blanks pad some processors' names to a fixed length.
  const std::size_t first = parts.processor.find_first_not_of(' ');
  parts.processor = first == std::string::npos
                        ? ""
                        : parts.processor.substr(first, parts.processor.find_last_not_of(' ') - first + 1);
  SYSTEM_INFO system{};
  GetNativeSystemInfo(&system);
  if (system.dwNumberOfProcessors > 0) parts.logical_processors = std::to_string(system.dwNumberOfProcessors);
  MEMORYSTATUSEX memory{sizeof memory};
  if (GlobalMemoryStatusEx(&memory)) parts.memory_mib = std::to_string(memory.ullTotalPhys / (1024 * 1024));
  ReadSystem(parts);
  if (graphics_ != nullptr) {
    // The game has started when the journal asks: a Run pressed while the window was still fading
    // in waits here for the first reading (about 120 ms of it), never more than a few seconds.
    const GraphicsDriver driver = graphics_->AfterFirst(std::chrono::seconds(3));
    parts.vulkan_device = driver.vulkan_device;
    parts.vulkan_driver = driver.vulkan_driver;
    parts.vulkan_vendor_id = driver.vulkan_vendor_id;
    parts.vulkan_device_id = driver.vulkan_device_id;
    parts.opengl_renderer = driver.opengl_renderer;
    parts.opengl_version = driver.opengl_version;
  }
  return parts;
}

}  // namespace vantrel::platform::win32
