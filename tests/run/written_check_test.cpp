/*
 * Checks HoldsWrites, which is given a file's text before the writes, its text afterwards and the
 * list of writes, and tells whether the later text carries every write and still has the rest. The
 * first test runs one original and one list of writes against a table of possible results; the
 * others build their own small inputs for a section the file lacked and for UTF-16 text. Each call
 * takes strings in memory, so no file is touched and the tests can run in any order.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "run/written_check.h"

namespace vantrel::run {
namespace {

// The details matter to the table below: "fullscreen" differs in case from the key written,
// "Bloom" has blanks around its "=", and [SystemSettingsEditor] begins with the name of a written
// section and holds the same key, which must keep its True.
const std::string kOriginal =
    "; the player's own comment\r\n"
    "[Engine.GameEngine]\r\n"
    "bSmoothFrameRate=TRUE\r\n"
    "\r\n"
    "[SystemSettings]\r\n"
    "fullscreen=True\r\n"
    "Bloom = True\r\n"
    "[SystemSettingsEditor]\r\n"
    "Fullscreen=True\r\n";

// The order counts, since Fullscreen is written twice. The empty value is a write too: the result
// must hold a "MaxAnisotropy=" line, and a file without it is not whole.
const std::vector<IniEntry> kWrites = {
    {"Engine.GameEngine", "bSmoothFrameRate", "False"},
    {"SystemSettings", "Fullscreen", "True"},  // overridden below: the last write counts
    {"SystemSettings", "Fullscreen", "False"},
    {"SystemSettings", "MaxAnisotropy", ""},
};

TEST(HoldsWrites, TellsAWholeFileFromOneThatLostSomething) {
  const struct {
    const char* what;
    std::string written;
    // Layout may differ in a whole file (blank lines, blanks around "=", line ends), but no
    // section, key or value may.
    bool whole;
  } kCases[] = {
      {"every write in place, a key added to its section",
       "; the player's own comment\r\n[Engine.GameEngine]\r\nbSmoothFrameRate=False\r\n\r\n[SystemSettings]\r\n"
       "fullscreen=False\r\nBloom = True\r\nMaxAnisotropy=\r\n[SystemSettingsEditor]\r\nFullscreen=True\r\n",
       true},
      // Wine's rewrite drops the blank line after a rewritten key and the blanks around "=".
      {"tidied by the profile functions",
       "; the player's own comment\r\n[Engine.GameEngine]\r\nbSmoothFrameRate=False\r\n[SystemSettings]\r\n"
       "fullscreen=False\r\nBloom=True\r\nMaxAnisotropy=\r\n[SystemSettingsEditor]\r\nFullscreen=True\r\n",
       true},
      {"line ends in LF only",
       "; the player's own comment\n[Engine.GameEngine]\nbSmoothFrameRate=False\n[SystemSettings]\n"
       "fullscreen=False\nBloom = True\nMaxAnisotropy=\n[SystemSettingsEditor]\nFullscreen=True\n",
       true},
      {"cut after the last write: a later section lost",
       "; the player's own comment\r\n[Engine.GameEngine]\r\nbSmoothFrameRate=False\r\n\r\n[SystemSettings]\r\n"
       "fullscreen=False\r\nBloom = True\r\nMaxAnisotropy=\r\n",
       false},
      {"cut in the middle of a line of the player's",
       "; the player's own comment\r\n[Engine.GameEngine]\r\nbSmoothFrameRate=False\r\n\r\n[SystemSettings]\r\n"
       "fullscreen=False\r\nBloom = True\r\nMaxAnisotropy=\r\n[SystemSettingsEditor]\r\nFullscr",
       false},
      {"cut in the middle of a written value",
       "; the player's own comment\r\n[Engine.GameEngine]\r\nbSmoothFrameRate=Fa", false},
      {"a written key missing",
       "; the player's own comment\r\n[Engine.GameEngine]\r\nbSmoothFrameRate=False\r\n[SystemSettings]\r\n"
       "fullscreen=False\r\nBloom = True\r\n[SystemSettingsEditor]\r\nFullscreen=True\r\n",
       false},
      {"a value of the earlier write left",
       "; the player's own comment\r\n[Engine.GameEngine]\r\nbSmoothFrameRate=False\r\n[SystemSettings]\r\n"
       "fullscreen=True\r\nBloom = True\r\nMaxAnisotropy=\r\n[SystemSettingsEditor]\r\nFullscreen=True\r\n",
       false},
      // Only the first key of a section counts, as the game reads it.
      {"the value written to a second key of that name",
       "; the player's own comment\r\n[Engine.GameEngine]\r\nbSmoothFrameRate=False\r\n[SystemSettings]\r\n"
       "fullscreen=True\r\nFullscreen=False\r\nBloom = True\r\nMaxAnisotropy=\r\n[SystemSettingsEditor]\r\n"
       "Fullscreen=True\r\n",
       false},
      {"a line of the player's changed",
       "; the player's own comment\r\n[Engine.GameEngine]\r\nbSmoothFrameRate=False\r\n[SystemSettings]\r\n"
       "fullscreen=False\r\nBloom = False\r\nMaxAnisotropy=\r\n[SystemSettingsEditor]\r\nFullscreen=True\r\n",
       false},
      {"empty", "", false},
  };
  // EXPECT lets the remaining rows run after a mismatch, and the row's description names the one
  // that failed.
  for (const auto& c : kCases) EXPECT_EQ(HoldsWrites(kOriginal, c.written, kWrites), c.whole) << c.what;
}

TEST(HoldsWrites, SectionAddedAtTheEndOfAFileWithoutIt) {
  const std::string original = "[Engine.GameEngine]\r\nbSmoothFrameRate=True\r\n";
  const std::vector<IniEntry> writes = {{"Engine.GameEngine", "bSmoothFrameRate", "False"},
                                        {"SystemSettings", "Fullscreen", "False"}};
  EXPECT_TRUE(HoldsWrites(
      original, "[Engine.GameEngine]\r\nbSmoothFrameRate=False\r\n[SystemSettings]\r\nFullscreen=False\r\n", writes));
  // The section's header alone is not enough: its key was written too.
  EXPECT_FALSE(HoldsWrites(original, "[Engine.GameEngine]\r\nbSmoothFrameRate=False\r\n[SystemSettings]\r\n", writes));
  // An empty original has nothing to keep, so the written section by itself makes a whole file.
  EXPECT_TRUE(HoldsWrites("", "[SystemSettings]\r\nFullscreen=False\r\n", {writes[1]}));
}

// A file with a UTF-16 byte-order mark stays in UTF-16 when the system writes to it.
TEST(HoldsWrites, Utf16FileIsComparedAsText) {
  const auto utf16 = [](const std::string& ascii) {
    std::string bytes = "\xFF\xFE";
    // The braces make a string of two bytes, the character and a zero, so "B" becomes 42 00;
    // parentheses would instead mean a count of zeros. This holds for ASCII only.
    for (char c : ascii) bytes += std::string{c, '\0'};
    return bytes;
  };
  const std::vector<IniEntry> writes = {{"SystemSettings", "Fullscreen", "False"}};
  const std::string original = utf16("[SystemSettings]\r\nFullscreen=True\r\nBloom=True\r\n");
  EXPECT_TRUE(HoldsWrites(original, utf16("[SystemSettings]\r\nFullscreen=False\r\nBloom=True\r\n"), writes));
  // The cut falls between two whole characters, so the bytes are still valid UTF-16 and only the
  // text shows that "Bloom=True" was lost.
  EXPECT_FALSE(HoldsWrites(original, utf16("[SystemSettings]\r\nFullscreen=False\r\nBlo"), writes));
}

}  // namespace
}  // namespace vantrel::run
