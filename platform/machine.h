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

  bool operator==(const MachineParts&) const = default;
};

// The game a Run starts: its file version ("1.5.0.0", empty without a version resource) and its
// full path, kept so that the same game can be started again.
struct GameFile {
  std::string version;
  std::string path;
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
