#include "platform/win32/win32_direct3d_layer.h"

#include <windows.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>

#include "platform/version_info.h"
#include "platform/win32/file_handle.h"
#include "platform/win32/system_function.h"
#include "platform/win32/wide_text.h"

namespace vantrel::platform::win32 {

namespace {

std::string Lower(std::string_view text) {
  std::string lower(text);
  for (char& c : lower) c = (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
  return lower;
}

std::string_view Trim(std::string_view text) {
  while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
  while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
  return text;
}

std::string RegistryValue(HKEY root, const std::wstring& key, const std::wstring& value, bool& found) {
  using GetValue = LSTATUS WINAPI(HKEY, LPCWSTR, LPCWSTR, DWORD, LPDWORD, PVOID, LPDWORD);
  found = false;
  auto* get = reinterpret_cast<GetValue*>(reinterpret_cast<void*>(FindSystemFunction("advapi32.dll", "RegGetValueW")));
  if (get == nullptr) return "";
  wchar_t text[256] = {};
  DWORD size = sizeof text - sizeof(wchar_t);
  if (get(root, key.c_str(), value.c_str(), RRF_RT_REG_SZ, nullptr, text, &size) != ERROR_SUCCESS) return "";
  found = true;
  try {
    return Utf8(text);
  } catch (const Error&) {
    return "";
  }
}

// The registry's word for `dll`, by its name or by "*name" (any path of it).
LoadOrder OverrideInKey(const std::wstring& key, const std::wstring& dll) {
  for (const std::wstring& name : {dll, L"*" + dll}) {
    bool found = false;
    const std::string value = RegistryValue(HKEY_CURRENT_USER, key, name, found);
    if (found) return OverrideValue(value);
  }
  return LoadOrder::kUnset;
}

bool IsWine() { return FindSystemFunction("ntdll.dll", "wine_get_version") != nullptr; }

std::wstring Folder(const std::wstring& path) {
  const std::size_t slash = path.find_last_of(L"\\/");
  return slash == std::wstring::npos ? L"" : path.substr(0, slash + 1);
}

std::wstring FileName(const std::wstring& path) {
  const std::size_t slash = path.find_last_of(L"\\/");
  return slash == std::wstring::npos ? path : path.substr(slash + 1);
}

bool Exists(const std::wstring& path) {
  const DWORD attributes = GetFileAttributesW(path.c_str());
  return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY) == 0;
}

std::string Contents(const std::wstring& path) {
  std::string bytes;
  const FileHandle file = Open(path, GENERIC_READ, kShareAll);
  if (!file || !ReadAll(file.get(), bytes)) bytes.clear();
  return bytes;
}

// Wine's own DLLs in the system folder say so where a DOS stub's text would be.
bool IsWinesOwn(const std::string& bytes) {
  constexpr std::size_t kAt = 0x40;
  for (std::string_view mark : {std::string_view("Wine builtin DLL"), std::string_view("Wine placeholder DLL")}) {
    if (bytes.size() >= kAt + mark.size() && std::memcmp(bytes.data() + kAt, mark.data(), mark.size()) == 0)
      return true;
  }
  return false;
}

// The file version of the version resource in the file's own bytes: the system's GetFileVersionInfo
// is no use here, since Wine answers it for a file named d3d9.dll with its own d3d9's version. "0"
// without one.
std::string VersionIn(const std::string& bytes) {
  static const std::string kKey = [] {
    std::string key;
    for (char c : std::string_view("VS_VERSION_INFO")) key += {c, '\0'};
    return key;
  }();
  constexpr char kSignature[] = {'\xbd', '\x04', '\xef', '\xfe'};
  for (std::size_t at = bytes.find(kKey); at != std::string::npos; at = bytes.find(kKey, at + 1)) {
    // The fixed part follows the key and its padding, on a four-byte boundary.
    const std::size_t fixed = bytes.find(std::string_view(kSignature, 4), at + kKey.size());
    if (fixed == std::string::npos || fixed > at + kKey.size() + 8 || fixed + 16 > bytes.size()) continue;
    std::uint32_t most = 0, least = 0;
    std::memcpy(&most, bytes.data() + fixed + 8, 4);
    std::memcpy(&least, bytes.data() + fixed + 12, 4);
    return DottedVersion(most, least);
  }
  return "0";
}

// A layer names itself in its text, in its version resource's UTF-16 or in plain bytes.
bool SaysDxvk(const std::string& bytes) {
  return bytes.find("DXVK") != std::string::npos ||
         bytes.find(std::string_view("D\0X\0V\0K\0", 8)) != std::string::npos;
}

// FNV-1a of the bytes, as eight hex digits: enough to tell two builds apart.
std::string Fingerprint(const std::string& bytes) {
  std::uint32_t hash = 2166136261u;
  for (char c : bytes) hash = (hash ^ static_cast<unsigned char>(c)) * 16777619u;
  char text[16];
  wsprintfA(text, "#%08lx", static_cast<unsigned long>(hash));
  return text;
}

std::string Described(const std::wstring& path, const std::string& bytes, const char* where) {
  std::string version = VersionIn(bytes);
  if (version == "0") version = Fingerprint(bytes);
  return (SaysDxvk(bytes) ? std::string("DXVK") : Utf8(FileName(path))) + " " + version + ", " + where;
}

}  // namespace

LoadOrder OverrideValue(std::string_view value) {
  const std::string_view first = Trim(value.substr(0, value.find(',')));
  if (first.empty()) return LoadOrder::kDisabled;
  const char c = first.front();
  if (c == 'n' || c == 'N') return LoadOrder::kNativeFirst;
  if (c == 'b' || c == 'B') return LoadOrder::kBuiltinFirst;
  return LoadOrder::kUnset;
}

LoadOrder OverrideInEnvironment(std::string_view overrides, std::string_view dll) {
  const std::string wanted = Lower(dll);
  // Entries "names=order" apart by ';'; a later entry for the same name wins, as in Wine.
  LoadOrder order = LoadOrder::kUnset;
  while (!overrides.empty()) {
    const std::size_t end = overrides.find(';');
    const std::string_view entry = overrides.substr(0, end);
    overrides = end == std::string_view::npos ? std::string_view() : overrides.substr(end + 1);
    const std::size_t equals = entry.find('=');
    std::string_view names = entry.substr(0, equals);
    const std::string_view value = equals == std::string_view::npos ? std::string_view() : entry.substr(equals + 1);
    while (!names.empty()) {
      const std::size_t comma = names.find(',');
      std::string name = Lower(Trim(names.substr(0, comma)));
      names = comma == std::string_view::npos ? std::string_view() : names.substr(comma + 1);
      if (name.size() > 4 && name.compare(name.size() - 4, 4, ".dll") == 0) name.resize(name.size() - 4);
      if (name == wanted) order = OverrideValue(value);
    }
  }
  return order;
}

std::string Direct3DLayer(const std::string& game_path, std::string_view dll) {
  try {
    const std::wstring game = Utf16(game_path);
    const std::wstring name = Utf16(dll);
    wchar_t system[MAX_PATH] = {};
    const UINT length = GetSystemDirectoryW(system, MAX_PATH);
    const std::wstring beside = Folder(game) + name + L".dll";
    const std::wstring in_system =
        length > 0 && length < MAX_PATH ? std::wstring(system) + L"\\" + name + L".dll" : L"";
    if (!IsWine()) {
      // Windows looks beside the program first for a DLL that is not one of its known ones.
      if (!game.empty() && Exists(beside)) return Described(beside, Contents(beside), "beside the game");
      return "Windows' own";
    }
    LoadOrder order = LoadOrder::kUnset;
    if (const char* environment = std::getenv("WINEDLLOVERRIDES")) order = OverrideInEnvironment(environment, dll);
    if (order == LoadOrder::kUnset && !game.empty()) {
      order = OverrideInKey(L"Software\\Wine\\AppDefaults\\" + FileName(game) + L"\\DllOverrides", name);
    }
    if (order == LoadOrder::kUnset) order = OverrideInKey(L"Software\\Wine\\DllOverrides", name);
    if (order == LoadOrder::kDisabled) return "disabled";
    if (order != LoadOrder::kNativeFirst) return "Wine's own";
    const struct {
      std::wstring path;
      const char* where;
    } places[] = {{game.empty() ? L"" : beside, "beside the game"}, {in_system, "system folder"}};
    for (const auto& place : places) {
      if (place.path.empty() || !Exists(place.path)) continue;
      const std::string bytes = Contents(place.path);
      if (IsWinesOwn(bytes)) return "Wine's own";
      return Described(place.path, bytes, place.where);
    }
    return "Wine's own";
  } catch (const Error&) {
    return "";
  }
}

}  // namespace vantrel::platform::win32
