// What a run ran on, as the system under Wine reports it.
#include <windows.h>

#include <gtest/gtest.h>

#include <string>

#include "platform/win32/win32_machine.h"

namespace vantrel::platform::win32 {
namespace {

TEST(HardwareIdPart, VendorAndDeviceOfAnAdaptersId) {
  const struct {
    const char* id;
    const char* tag;
    const char* part;
  } kCases[] = {
      {"PCI\\VEN_10DE&DEV_2484&SUBSYS_146B10DE&REV_A1", "VEN_", "10DE"},
      {"PCI\\VEN_10DE&DEV_2484&SUBSYS_146B10DE&REV_A1", "DEV_", "2484"},
      {"PCI\\VEN_1002&DEV_73bf", "DEV_", "73BF"},         // upper case, as ids are usually written
      {"PCI\\VEN_10DE", "DEV_", ""},                      // no such part
      {"PCI\\VEN_10D", "VEN_", ""},                       // cut short
      {"PCI\\VEN_XYZW&DEV_0001", "VEN_", ""},             // not hex
      {"PCI\\SUBSYS_DEV_1234&DEV_5678", "DEV_", "5678"},  // a tag inside another part is not one
      {"", "VEN_", ""},
  };
  for (std::size_t row = 0; row < std::size(kCases); ++row) {
    EXPECT_EQ(HardwareIdPart(kCases[row].id, kCases[row].tag), kCases[row].part) << "row " << row;
  }
}

std::string Utf8Of(const wchar_t* wide) {
  char text[512] = {};
  WideCharToMultiByte(CP_UTF8, 0, wide, -1, text, sizeof text, nullptr, nullptr);
  return text;
}

// Under Wine every part it has is told, Wine's version included, and nothing names the person or
// the computer.
TEST(Win32Machine, TellsThePartsAndNothingOfThePerson) {
  const MachineParts parts = Win32Machine().Parts();
  EXPECT_FALSE(parts.adapter.empty());
  EXPECT_FALSE(parts.desktop.empty());
  EXPECT_FALSE(parts.processor.empty());
  EXPECT_GT(std::stoi(parts.logical_processors), 0);
  EXPECT_GT(std::stoll(parts.memory_mib), 0);
  EXPECT_NE(parts.windows.find('.'), std::string::npos) << parts.windows;
  EXPECT_FALSE(parts.wine.empty());
  EXPECT_NE(parts.wine, "none");
  EXPECT_NE(parts.wine_build.find(parts.wine), std::string::npos) << parts.wine_build;

  wchar_t user[256] = {};
  DWORD user_size = 256;
  ASSERT_TRUE(GetUserNameW(user, &user_size));
  wchar_t computer[256] = {};
  DWORD computer_size = 256;
  ASSERT_TRUE(GetComputerNameW(computer, &computer_size));
  for (const std::string& field :
       {parts.adapter, parts.driver_version, parts.vendor_id, parts.device_id, parts.desktop, parts.refresh_hz,
        parts.processor, parts.logical_processors, parts.memory_mib, parts.windows, parts.wine, parts.wine_build}) {
    EXPECT_EQ(field.find(Utf8Of(user)), std::string::npos) << field;
    EXPECT_EQ(field.find(Utf8Of(computer)), std::string::npos) << field;
  }
}

}  // namespace
}  // namespace vantrel::platform::win32
