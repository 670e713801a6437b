/*
 * Checks how a message gets its closing full stop for the error box: the last character alone
 * decides, by its byte value against that of '.'.
 */
#include <gtest/gtest.h>

#include <string>

#include "ui/error_text.h"

namespace vantrel::ui {
namespace {

TEST(ErrorBoxText, FullStopOnlyAfterCharactersThatSortAfterIt) {
  // As a signed char, \xDF would be -33 and sort before '.', losing the full stop. An empty
  // message has no last character and stays empty.
  static const struct {
    std::string message;
    std::string shown;
  } kCases[] = {
      {"'' is not a valid integer value", "'' is not a valid integer value."},
      {"Unable to write to C:\\UTEngine.ini", "Unable to write to C:\\UTEngine.ini."},
      {"Done.", "Done."},
      {"Wait...", "Wait..."},
      {"Stop!", "Stop!"},      // '!' sorts before '.'
      {"value -", "value -"},  // '-' too
      {"path/", "path/."},     // '/' sorts right after '.'
      {"1", "1."},
      {"Gr\xFC\xDF", "Gr\xFC\xDF."},  // bytes above 127 compare unsigned
      {"", ""},
  };
  for (std::size_t i = 0; i < std::size(kCases); ++i) {
    EXPECT_EQ(ErrorBoxText(kCases[i].message), kCases[i].shown) << "row " << i;
  }
}

}  // namespace
}  // namespace vantrel::ui
