#pragma once
// Which Direct3D layer a game will load: the system's own, or a DLL that takes its place (beside the
// game, or put into the system folder), such as one that draws through Vulkan. Under Wine, a DLL
// beside the game or in the system folder is loaded before Wine's own only when the prefix's
// overrides say "native" first for it (WINEDLLOVERRIDES, then the game's own AppDefaults, then
// DllOverrides), as Wine decides.
#include <string>
#include <string_view>

namespace vantrel::platform::win32 {

// The layer the game at `game_path` loads for `dll` ("d3d9"): "Wine's own" or "Windows' own"; or
// the DLL that takes its place, named "DXVK" only when the file says so (else by its file name),
// with its file version or, without one, a fingerprint of its bytes ("#" and eight hex digits),
// and where it lies: "DXVK 2.3.0.0, system folder", "d3d9.dll #1f2e3d4c, beside the game";
// "disabled" when the overrides turn the DLL off. Empty when it cannot be told.
std::string Direct3DLayer(const std::string& game_path, std::string_view dll);

enum class LoadOrder { kUnset, kNativeFirst, kBuiltinFirst, kDisabled };

// What WINEDLLOVERRIDES (`d3d9,d3d11=n,b;dxgi=b`) says of `dll`: kUnset when it names it nowhere.
LoadOrder OverrideInEnvironment(std::string_view overrides, std::string_view dll);
// What one value of the registry's DllOverrides ("native,builtin", "n", "builtin", "") says.
LoadOrder OverrideValue(std::string_view value);

}  // namespace vantrel::platform::win32
