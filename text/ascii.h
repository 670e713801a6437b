#pragma once
// ASCII text helpers for what the program reads from files and replies: letters compare and fold
// without regard to ASCII case (never the C locale's idea of a letter), blanks are spaces and tabs.
#include <compare>
#include <string>
#include <string_view>

namespace vantrel::text {

inline char Lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }
std::string Lower(std::string_view text);

inline bool IsBlank(char c) { return c == ' ' || c == '\t'; }
// Without leading and trailing blanks.
std::string_view TrimBlanks(std::string_view text);

bool EqualsIgnoreCase(std::string_view a, std::string_view b);
// Where `part` first stands in `text`, in any letter case; npos when nowhere.
std::size_t FindIgnoreCase(std::string_view text, std::string_view part);
// Ordered by the bytes with letters folded to lower case; a text before any longer one it begins.
std::weak_ordering CompareIgnoreCase(std::string_view a, std::string_view b);
inline bool ContainsIgnoreCase(std::string_view text, std::string_view part) {
  return FindIgnoreCase(text, part) != std::string_view::npos;
}

}  // namespace vantrel::text
