// The update link's texts and state after a check; version 0.2.0.45 as the program's own.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "update/update_link.h"

namespace vantrel::update {
namespace {

constexpr char kOwn[] = "0.2.0.45";
const std::string kChecking = "  Current Version: 0.2.0.45\n\rAvailable Version: ";

struct CheckCase {
  const char* what;
  std::optional<std::string> reply;  // nullopt: the request failed
  bool update_available;
};

TEST(UpdateLink, OneCheck) {
  const CheckCase cases[] = {
      {"same version", "0.2.0.45", false},
      {"same version and a line break", "0.2.0.45\r\n", true},
      {"older version", "0.2.0.44", true},
      {"letter case counts", "0.2.0.45a", true},
      {"shorter", "0.2.0.4", true},
      {"an empty answer (204, empty 200) is an answer", "", true},
      {"failed request", std::nullopt, false},
  };
  for (const CheckCase& c : cases) {
    UpdateLink link(kOwn);
    EXPECT_EQ(link.CheckingText(), kChecking) << c.what;
    EXPECT_EQ(link.FinishCheck(c.reply), kChecking + c.reply.value_or("")) << c.what;
    EXPECT_EQ(link.UpdateAvailable(), c.update_available) << c.what;
    EXPECT_STREQ(link.Caption(), c.update_available ? "Download now" : "Search for Update") << c.what;
  }
}

TEST(UpdateLink, LaterChecksRewriteTheText) {
  UpdateLink link(kOwn);
  EXPECT_STREQ(link.Caption(), "Search for Update");
  EXPECT_EQ(link.FinishCheck(std::nullopt), kChecking);
  EXPECT_EQ(link.FinishCheck("0.2.0.45"), kChecking + "0.2.0.45");
  EXPECT_EQ(link.CheckingText(), kChecking);
  EXPECT_EQ(link.FinishCheck("0.3.0.1"), kChecking + "0.3.0.1");
  EXPECT_TRUE(link.UpdateAvailable());
  // Once found, the flag holds for the rest of the run.
  link.FinishCheck("0.2.0.45");
  EXPECT_TRUE(link.UpdateAvailable());
  EXPECT_STREQ(link.Caption(), "Download now");
}

}  // namespace
}  // namespace vantrel::update
