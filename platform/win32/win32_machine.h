#pragma once
#include "platform/machine.h"

namespace vantrel::platform::win32 {

// Asks the system every time: a driver may be updated, or the desktop changed, while the program
// runs.
class Win32Machine : public Machine {
 public:
  MachineParts Parts() override;
  GameFile Game(const std::string& executable) override;
};

// "VEN_10DE" and "DEV_2484" out of a hardware id such as "PCI\VEN_10DE&DEV_2484&SUBSYS_...": the
// four hex digits after the tag, upper case; empty when the id holds no such tag.
std::string HardwareIdPart(const std::string& hardware_id, const char* tag);

}  // namespace vantrel::platform::win32
