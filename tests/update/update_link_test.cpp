// The update link's texts and state after a check; version 0.2.0.45 as the program's own.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <string_view>

#include "update/update_link.h"

namespace vantrel::update {
namespace {

constexpr char kOwn[] = "0.2.0.45";
const std::string kChecking = "  Current Version: 0.2.0.45\n\rAvailable Version: ";

std::string CheckingFor(const std::string& own) { return "  Current Version: " + own + "\n\rAvailable Version: "; }

// A code page of the system's kind where each byte is the character of its number (Latin-1).
std::string Latin1(std::string_view bytes) {
  std::string utf8;
  for (const char c : bytes) {
    const auto byte = static_cast<unsigned char>(c);
    if (byte < 0x80) {
      utf8 += c;
    } else {
      utf8 += static_cast<char>(0xC0 | byte >> 6);
      utf8 += static_cast<char>(0x80 | (byte & 0x3F));
    }
  }
  return utf8;
}

std::string Times(std::size_t count, const std::string& text) {
  std::string repeated;
  for (std::size_t i = 0; i < count; ++i) repeated += text;
  return repeated;
}

struct CheckCase {
  const char* what;
  std::optional<std::string> reply;  // nullopt: the request failed
  bool update_available;
  std::optional<std::string> shown = std::nullopt;  // after "Available Version: "; nullopt: the reply
  const char* own = kOwn;
};

TEST(UpdateLink, OneCheck) {
  const CheckCase cases[] = {
      {"same version", "0.2.0.45", false},
      {"same version and a line break", "0.2.0.45\r\n", true, "0.2.0.45"},
      {"older version", "0.2.0.44", true},
      {"longer", "0.2.0.45a", true},
      // Same length, only a letter's case differs: a case-blind comparison would see no update.
      {"same version with a letter", "0.2.0.45b", false, std::nullopt, "0.2.0.45b"},
      {"letter case counts", "0.2.0.45B", true, std::nullopt, "0.2.0.45b"},
      {"shorter", "0.2.0.4", true},
      {"an empty answer (204, empty 200) is an answer", "", true},
      {"failed request", std::nullopt, false},
      // What the label shows of a service's text: no control characters, at most 64 characters.
      {"control characters",
       std::string("0.2\0.0\t.4\x7f\x01\x1f"
                   "5\r\n",
                   15),
       true, "0.2.0.45"},
      {"nothing but control characters", "\r\n\r\n", true, ""},
      {"64 characters", std::string(64, '9'), true, std::string(64, '9')},
      {"65 characters", std::string(65, '9'), true, std::string(64, '9')},
      {"10,000 characters", std::string(10000, '9'), true, std::string(64, '9')},
      {"control characters count for nothing", std::string(30, '\n') + std::string(70, '9'), true,
       std::string(64, '9')},
      // Read as the system's 8-bit text: a byte above 127 is the code page's character.
      {"\"&\" and high bytes are kept", "0.2&0.45 caf\xe9", true, "0.2&0.45 caf\xc3\xa9"},
      {"the cut counts characters", std::string(70, '\xe9'), true, Times(64, "\xc3\xa9")},
      {"C1 controls go, a no-break space stays", "0.2\x85.0\x9f.45\xa0", true, "0.2.0.45\xc2\xa0"},
  };
  for (const CheckCase& c : cases) {
    UpdateLink link(c.own, Latin1);
    const std::string checking = CheckingFor(c.own);
    EXPECT_EQ(link.CheckingText(), checking) << c.what;
    EXPECT_EQ(link.FinishCheck(c.reply), checking + c.shown.value_or(c.reply.value_or(""))) << c.what;
    EXPECT_EQ(link.UpdateAvailable(), c.update_available) << c.what;
    EXPECT_STREQ(link.Caption(), c.update_available ? "Download now" : "Search for Update") << c.what;
  }
}

// A code page of more than one byte a character (here each byte reads as one three-byte
// character): the cut never splits one.
TEST(UpdateLink, TheCutKeepsWholeCharacters) {
  UpdateLink link(kOwn, [](std::string_view bytes) { return Times(bytes.size(), "\xe6\x97\xa5"); });
  EXPECT_EQ(link.FinishCheck(std::string(100, 'x')), kChecking + Times(64, "\xe6\x97\xa5"));
}

TEST(UpdateLink, LaterChecksRewriteTheText) {
  UpdateLink link(kOwn, Latin1);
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
