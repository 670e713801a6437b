#pragma once
// What a run ran on: the parts of the machine that move a frame rate, as the system reports them.
// Nothing that names the person or the machine itself (no user or computer name, no serial number,
// no address). Every field is text, empty when the system did not tell: never guessed.
#include <string>

namespace vantrel::platform {

struct MachineParts {
  // The display adapter the game will use (the primary one).
  std::string adapter;
  std::string driver_version;
  std::string vendor_id;  // four hex digits, as in the adapter's hardware id ("10DE")
  std::string device_id;
  // The desktop's resolution and refresh rate: "1920x1080", "60".
  std::string desktop;
  std::string refresh_hz;
  std::string processor;
  std::string logical_processors;
  std::string memory_mib;  // physical memory
  std::string windows;     // "10.0.19045": major, minor and build
  // Wine's version and build as Wine reports them to a program that asks ("8.0", "wine-8.0
  // (Debian 8.0~repack-4)"; a Proton build names itself here); "none" on Windows.
  std::string wine;
  std::string wine_build;
  // The graphics driver as Vulkan names it to a program that asks: the device, the driver's name and
  // what it says of itself ("llvmpipe Mesa 22.3.6 (LLVM 15.0.6)", "NVIDIA 545.29.06") and the ids
  // (hex, "10DE"); without Vulkan, OpenGL's renderer and version. Read on a thread of its own:
  // empty until that reading is done.
  std::string vulkan_device;
  std::string vulkan_driver;
  std::string vulkan_vendor_id;
  std::string vulkan_device_id;
  std::string opengl_renderer;
  std::string opengl_version;
  // The host system under Wine, its name and release ("Linux 6.5.0-14-generic"); empty on Windows.
  std::string host_system;

  bool operator==(const MachineParts&) const = default;
};

// The game a Run starts: its file version ("1.5.0.0", empty without a version resource) and its
// full path, kept so that the same game can be started again; and the Direct3D layers it will load
// (see Direct3DLayer), for Direct3D 9 and for Direct3D 10.
struct GameFile {
  std::string version;
  std::string path;
  std::string d3d9_layer;
  std::string d3d10_layer;
  bool operator==(const GameFile&) const = default;
};

class Machine {
 public:
  virtual ~Machine() = default;
  virtual MachineParts Parts() = 0;
  // `executable` as the Run starts it: a name relative to the current directory, or a full path.
  virtual GameFile Game(const std::string& executable) = 0;
};

}  // namespace vantrel::platform
