// The graphics driver and the Direct3D layer as the program reads them under Wine, on the test bed's
// graphics stack (Mesa's software drivers; the black-box test compares them with the Linux side's
// own tools).
#include <windows.h>

#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "platform/win32/win32_direct3d_layer.h"
#include "platform/win32/win32_graphics_driver.h"
#include "platform/win32/win32_machine.h"

namespace vantrel::platform::win32 {
namespace {

std::wstring Wide(const char* text) {
  wchar_t wide[MAX_PATH * 2] = {};
  MultiByteToWideChar(CP_UTF8, 0, text, -1, wide, MAX_PATH * 2);
  return wide;
}

TEST(GraphicsDriver, VulkanAndOpenGlNameTheDriverAndTheReaderTellsTheSame) {
  const MachineParts adapter = Win32Machine::Adapter();
  const auto start = std::chrono::steady_clock::now();
  const GraphicsDriver vulkan = ReadVulkanDriver(adapter.vendor_id, adapter.device_id);
  std::printf("first Vulkan reading: %.1f ms\n",
              std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
  // The test bed installs Mesa's Vulkan driver: without it this fails, as it should.
  EXPECT_FALSE(vulkan.vulkan_device.empty());
  EXPECT_FALSE(vulkan.vulkan_driver.empty());
  EXPECT_FALSE(vulkan.vulkan_vendor_id.empty());
  EXPECT_TRUE(vulkan.opengl_renderer.empty()) << "OpenGL is asked only without Vulkan";
  EXPECT_EQ(ReadGraphicsDriver(adapter.vendor_id, adapter.device_id), vulkan);

  const GraphicsDriver gl = ReadOpenGlDriver();
  EXPECT_FALSE(gl.opengl_renderer.empty());
  EXPECT_FALSE(gl.opengl_version.empty());
  EXPECT_TRUE(gl.vulkan_device.empty());

  // The reader asks a program of its own, as the programs ask a copy of themselves.
  GraphicsDriverReader reader(Wide(VANTREL_GRAPHICS_ANSWER_EXE));
  EXPECT_EQ(reader.AfterFirst(std::chrono::seconds(30)), GraphicsDriver{}) << "nothing before Start";
  const auto asked = std::chrono::steady_clock::now();
  reader.Start();
  EXPECT_EQ(reader.AfterFirst(std::chrono::seconds(60)), vulkan);
  std::printf("first reading through a program of its own: %.1f ms\n",
              std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - asked).count());
  EXPECT_EQ(reader.Latest(), vulkan);
  EXPECT_EQ(Win32Machine(&reader).Parts().vulkan_driver, vulkan.vulkan_driver);
  EXPECT_EQ(Win32Machine().Parts().vulkan_driver, "") << "no reader, no driver read on the Run's path";
}

// A program that does not answer (one that prints something else and ends), or none at all, is no
// answer.
TEST(GraphicsDriver, NoAnswerIsNoDriver) {
  wchar_t system[MAX_PATH] = {};
  ASSERT_GT(GetSystemDirectoryW(system, MAX_PATH), 0u);
  EXPECT_EQ(AskGraphicsDriver(std::wstring(system) + L"\\hostname.exe"), GraphicsDriver{});
  EXPECT_EQ(AskGraphicsDriver(L"Z:\\nowhere\\none.exe"), GraphicsDriver{});
}

TEST(GraphicsDriver, TheAnswersLinesReadBackAndAnAnswerCutShortIsNone) {
  const GraphicsDriver driver{
      "llvmpipe (LLVM 15.0.6, 256 bits)", "llvmpipe Mesa 22.3.6 (LLVM 15.0.6)", "10005", "0000", "", ""};
  EXPECT_EQ(GraphicsDriverOfLines(GraphicsDriverLines(driver)), driver);
  const std::string lines = GraphicsDriverLines(driver);
  EXPECT_EQ(GraphicsDriverOfLines(lines.substr(0, lines.size() - 1)), GraphicsDriver{});
  // A line end inside a field would shift every field after it.
  GraphicsDriver broken = driver;
  broken.vulkan_device = "two\nlines";
  EXPECT_EQ(GraphicsDriverOfLines(GraphicsDriverLines(broken)).vulkan_driver, driver.vulkan_driver);
}

TEST(GraphicsDriver, TheQuestionIsTheCommandLinesLastWord) {
  const struct {
    const wchar_t* command_line;
    bool asks;
  } kCases[] = {
      {L"\"C:\\Games\\Vantrel.exe\" --graphics-driver", true},
      {L"Vantrel.exe --graphics-driver ", true},
      {L"Vantrel.exe", false},
      {L"--graphics-driver", false},  // the program's name, not a word after it
      {L"Vantrel.exe x--graphics-driver", false},
      {L"Vantrel.exe --graphics-driver x", false},
  };
  for (std::size_t row = 0; row < std::size(kCases); ++row) {
    EXPECT_EQ(AsksForGraphicsDriver(kCases[row].command_line), kCases[row].asks) << "row " << row;
  }
}

TEST(GraphicsDriver, HexIds) {
  EXPECT_EQ(HexId(0x10de), "10DE");
  EXPECT_EQ(HexId(0x10005), "10005");
  EXPECT_EQ(HexId(0), "0000");
}

TEST(Direct3DLayer, WineOverridesAsTheEnvironmentWritesThem) {
  const struct {
    const char* overrides;
    const char* dll;
    LoadOrder order;
  } kCases[] = {
      {"d3d9=n,b", "d3d9", LoadOrder::kNativeFirst},
      {"d3d9,d3d11=native;dxgi=b", "d3d11", LoadOrder::kNativeFirst},
      {"d3d9,d3d11=native;dxgi=b", "dxgi", LoadOrder::kBuiltinFirst},
      {"D3D9.DLL=b,n", "d3d9", LoadOrder::kBuiltinFirst},  // letter case and ".dll" aside
      {"d3d9=", "d3d9", LoadOrder::kDisabled},
      {"d3d9=n;d3d9=b", "d3d9", LoadOrder::kBuiltinFirst},  // the later entry wins
      {"d3d9x=n", "d3d9", LoadOrder::kUnset},
      {"", "d3d9", LoadOrder::kUnset},
  };
  for (std::size_t row = 0; row < std::size(kCases); ++row) {
    EXPECT_EQ(OverrideInEnvironment(kCases[row].overrides, kCases[row].dll), kCases[row].order) << "row " << row;
  }
}

std::string Temp() {
  char path[MAX_PATH];
  GetTempPathA(MAX_PATH, path);
  return path;
}

void Write(const std::string& path, const std::string& bytes) {
  HANDLE file = CreateFileA(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr);
  ASSERT_NE(file, INVALID_HANDLE_VALUE) << path;
  DWORD written = 0;
  WriteFile(file, bytes.data(), static_cast<DWORD>(bytes.size()), &written, nullptr);
  CloseHandle(file);
}

std::string SystemDll(const char* name) {
  char system[MAX_PATH];
  GetSystemDirectoryA(system, MAX_PATH);
  return std::string(system) + "\\" + name;
}

// The game's own overrides in the prefix, taken away again at the end.
class AppOverride {
 public:
  AppOverride(const char* game, const char* value) : key_(std::string("Software\\Wine\\AppDefaults\\") + game) {
    if (value == nullptr) return;
    HKEY key = nullptr;
    RegCreateKeyExA(HKEY_CURRENT_USER, (key_ + "\\DllOverrides").c_str(), 0, nullptr, 0, KEY_SET_VALUE, nullptr, &key,
                    nullptr);
    RegSetValueExA(key, "d3d9", 0, REG_SZ, reinterpret_cast<const BYTE*>(value),
                   static_cast<DWORD>(std::strlen(value) + 1));
    RegCloseKey(key);
  }
  ~AppOverride() { RegDeleteTreeA(HKEY_CURRENT_USER, key_.c_str()); }

 private:
  std::string key_;
};

// A game in a folder of its own, with what the case puts beside it as d3d9.dll, under the case's
// overrides: what the game loads for Direct3D 9.
TEST(Direct3DLayer, TheDllTheGameLoads) {
  const std::string folder = Temp() + "vantrel-layer-test\\";
  CreateDirectoryA(folder.c_str(), nullptr);
  const std::string game = folder + "vantrel-layer-game.exe";
  Write(game, "MZ");
  // A file with a version resource: the stand-in game's.
  const std::string versioned = VANTREL_STAND_IN_EXE;
  std::string wines_own;
  {
    HANDLE file =
        CreateFileA(SystemDll("d3d9.dll").c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr);
    ASSERT_NE(file, INVALID_HANDLE_VALUE);
    wines_own.resize(GetFileSize(file, nullptr));
    DWORD read = 0;
    ReadFile(file, wines_own.data(), static_cast<DWORD>(wines_own.size()), &read, nullptr);
    CloseHandle(file);
  }
  enum Beside { kNothing, kVersioned, kPlain, kSaysDxvk, kWinesOwn };
  const struct {
    const char* environment;   // WINEDLLOVERRIDES; null: unset
    const char* app_override;  // the game's own DllOverrides\d3d9; null: none
    Beside beside;
    const char* layer;  // a whole text, or the beginning of one ending in '*'
  } kCases[] = {
      {nullptr, nullptr, kVersioned, "Wine's own"},  // Wine's own comes first unless told otherwise
      {"d3d9=n,b", nullptr, kVersioned, "d3d9.dll 1.5.0.0, beside the game"},
      {nullptr, "native,builtin", kVersioned, "d3d9.dll 1.5.0.0, beside the game"},
      {"d3d9=b", "native", kVersioned, "Wine's own"},  // the environment before the registry
      {"d3d9=n", nullptr, kPlain, "d3d9.dll #*"},
      {"d3d9=n", nullptr, kSaysDxvk, "DXVK #*"},
      {"d3d9=n", nullptr, kNothing, "Wine's own"},   // the system folder's is Wine's
      {"d3d9=n", nullptr, kWinesOwn, "Wine's own"},  // Wine's, copied beside the game
      {"d3d9=", nullptr, kVersioned, "disabled"},
  };
  std::string fingerprints[2];
  for (std::size_t row = 0; row < std::size(kCases); ++row) {
    const std::string dll = folder + "d3d9.dll";
    DeleteFileA(dll.c_str());
    switch (kCases[row].beside) {
      case kNothing: break;
      case kVersioned: ASSERT_TRUE(CopyFileA(versioned.c_str(), dll.c_str(), FALSE)) << versioned; break;
      case kPlain: Write(dll, "MZ a layer of no name"); break;
      case kSaysDxvk: Write(dll, "MZ ... DXVK: v2.3 ..."); break;
      case kWinesOwn: Write(dll, wines_own); break;
    }
    _putenv_s("WINEDLLOVERRIDES", kCases[row].environment ? kCases[row].environment : "");
    const AppOverride app("vantrel-layer-game.exe", kCases[row].app_override);
    const std::string layer = Direct3DLayer(game, "d3d9");
    const std::string expected = kCases[row].layer;
    if (expected.back() == '*') {
      EXPECT_EQ(layer.substr(0, expected.size() - 1), expected.substr(0, expected.size() - 1)) << "row " << row;
      EXPECT_EQ(layer.size(), expected.size() - 1 + 8 + std::string(", beside the game").size())
          << "row " << row << ": " << layer;
    } else {
      EXPECT_EQ(layer, expected) << "row " << row;
    }
  }
  // Two files of no version are told apart by their bytes.
  _putenv_s("WINEDLLOVERRIDES", "d3d9=n");
  Write(folder + "d3d9.dll", "MZ a layer of no name");
  fingerprints[0] = Direct3DLayer(game, "d3d9");
  Write(folder + "d3d9.dll", "MZ another layer of no name");
  fingerprints[1] = Direct3DLayer(game, "d3d9");
  EXPECT_NE(fingerprints[0], fingerprints[1]);
  _putenv_s("WINEDLLOVERRIDES", "");
  DeleteFileA((folder + "d3d9.dll").c_str());
  DeleteFileA(game.c_str());
  RemoveDirectoryA(folder.c_str());
}

}  // namespace
}  // namespace vantrel::platform::win32
