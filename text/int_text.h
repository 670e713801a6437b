#pragma once
#include <cstdint>
#include <optional>
#include <string>

namespace vantrel::text {

// A decimal integer text (optional sign) as a signed 32-bit value; nullopt when it isn't one.
std::optional<std::int32_t> ParseInt(const std::string& text);
// As ParseInt, but throws Error("'<text>' is not a valid integer value").
std::int32_t StrToInt(const std::string& text);

}  // namespace vantrel::text
