#pragma once
#include <string_view>
#include <vector>

#include "run/ini_writer.h"

namespace vantrel::run {

// Whether `written`, the configuration file read back after a run's writes, holds them all and
// every other line of `original` in its order. A write the system reported done can still miss the
// disk: on a full disk the rewritten file ends cut at a page boundary.
//
// Keys and sections match without regard to letter case, as the system's profile functions match
// them; the first key of the first matching section holds the value. Lines are compared with the
// blanks around them and around "=" left out, and blank lines not at all: a rewrite by the profile
// functions may tidy those (Wine's drops a blank line after a rewritten key). A file with a UTF-16
// byte-order mark is compared as text.
bool HoldsWrites(std::string_view original, std::string_view written, const std::vector<IniEntry>& writes);

// Whether the two files hold the same lines, in the same order, but for the lines of the given
// keys (their values are ignored) and the headers of their sections, compared as above.
bool SameBesides(std::string_view first, std::string_view second, const std::vector<IniEntry>& keys);

}  // namespace vantrel::run
