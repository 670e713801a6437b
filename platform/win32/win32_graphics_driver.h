#pragma once
// The graphics driver as the graphics interfaces name it. The registry names the driver on Windows
// only (Wine writes no DriverVersion), while Vulkan and OpenGL name it to any program that asks, under
// Wine the host's own driver. Asking loads the driver (a Vulkan instance, a GL context): about 100 ms
// and some 50 MB with Mesa's software driver, which would stay in the program. So the program asks
// a copy of itself, started with kGraphicsDriverSwitch, which answers on its standard output and
// ends; once, from a thread of its own, and again only when the display adapters' registry entries
// change.
#include <windows.h>

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>

namespace vantrel::platform::win32 {

struct GraphicsDriver {
  std::string vulkan_device;     // "llvmpipe (LLVM 15.0.6, 256 bits)"
  std::string vulkan_driver;     // driver name and info: "llvmpipe Mesa 22.3.6 (LLVM 15.0.6)"
  std::string vulkan_vendor_id;  // hex, upper case: "10DE", "10005"
  std::string vulkan_device_id;
  std::string opengl_renderer;  // only when Vulkan names no device
  std::string opengl_version;
  bool operator==(const GraphicsDriver&) const = default;
};

// Through vulkan-1.dll, when the system has one: the device whose ids are `vendor_id` and
// `device_id` (the display adapter's, hex), or else the first. Empty without Vulkan.
GraphicsDriver ReadVulkanDriver(const std::string& vendor_id, const std::string& device_id);
// Through opengl32.dll, in a hidden window of the calling thread: the renderer and the version.
GraphicsDriver ReadOpenGlDriver();
// Vulkan's, or OpenGL's where Vulkan names no device.
GraphicsDriver ReadGraphicsDriver(const std::string& vendor_id, const std::string& device_id);

// "10DE" of 0x10de: hex, upper case, at least four digits.
std::string HexId(unsigned long id);

// The command line's last word that makes a program answer the question and end.
inline constexpr std::wstring_view kGraphicsDriverSwitch = L"--graphics-driver";
bool AsksForGraphicsDriver(std::wstring_view command_line);
// Reads the driver and writes it to standard output, a field a line; the program's exit code.
int AnswerGraphicsDriver();
// The answer of `program` started with the switch, waited for up to 30 s; empty without one.
GraphicsDriver AskGraphicsDriver(const std::wstring& program);
// The answer's text and back.
std::string GraphicsDriverLines(const GraphicsDriver& driver);
GraphicsDriver GraphicsDriverOfLines(std::string_view lines);

class GraphicsDriverReader {
 public:
  // `program` answers the question (kGraphicsDriverSwitch); empty: the running program itself.
  explicit GraphicsDriverReader(std::wstring program = {}) : program_(std::move(program)) {}
  // Stops watching and waits for a reading under way.
  ~GraphicsDriverReader();
  GraphicsDriverReader(const GraphicsDriverReader&) = delete;
  GraphicsDriverReader& operator=(const GraphicsDriverReader&) = delete;

  // Reads on a thread of its own, then again at each change of the display adapters' registry
  // entries; the second call does nothing.
  void Start();
  // What the latest reading found; empty while the first is under way.
  GraphicsDriver Latest() const;
  // The same once the first reading has ended, waited for up to `longest` when it is under way;
  // without Start, at once.
  GraphicsDriver AfterFirst(std::chrono::milliseconds longest) const;

 private:
  void Work();

  std::wstring program_;
  mutable std::mutex mutex_;
  mutable std::condition_variable read_;
  bool started_ = false;
  GraphicsDriver latest_;
  bool first_done_ = false;
  HANDLE stop_ = nullptr;
  std::thread thread_;
};

}  // namespace vantrel::platform::win32
