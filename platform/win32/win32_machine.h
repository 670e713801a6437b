#pragma once
#include "platform/machine.h"
#include "platform/win32/win32_graphics_driver.h"

namespace vantrel::platform::win32 {

// Asks the system every time: a driver may be updated, or the desktop changed, while the program
// runs. What the graphics interfaces name comes from `graphics`, which reads them on a thread of its
// own (without one, they stay empty).
class Win32Machine : public Machine {
 public:
  explicit Win32Machine(GraphicsDriverReader* graphics = nullptr) : graphics_(graphics) {}
  MachineParts Parts() override;
  GameFile Game(const std::string& executable) override;
  // The primary display adapter alone: its name, ids and driver version.
  static MachineParts Adapter();

 private:
  GraphicsDriverReader* graphics_;
};

// "VEN_10DE" and "DEV_2484" out of a hardware id such as "PCI\VEN_10DE&DEV_2484&SUBSYS_...": the
// four hex digits after the tag, upper case; empty when the id holds no such tag.
std::string HardwareIdPart(const std::string& hardware_id, const char* tag);

}  // namespace vantrel::platform::win32
