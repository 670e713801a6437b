#pragma once
// Reading the chart's lines word by word. Blanks (spaces and tabs) between words may be any number,
// none included, and words compare without regard to ASCII letter case, so odd spacing and
// capitals don't make a line unreadable. Nothing here reads past the text it was given.
#include <cstdint>
#include <optional>
#include <string_view>

namespace vantrel::text {

class TextScan {
 public:
  explicit TextScan(std::string_view text) : rest_(text) {}

  // Takes `words` after any blanks; a space in `words` stands for any number of blanks. False,
  // taking nothing, when they do not stand there.
  bool Words(std::string_view words);
  // A decimal number without sign or exponent ("12", "12.5", "12.", ".5") after any blanks.
  std::optional<double> Number();
  // Decimal digits after any blanks, when they fit.
  std::optional<std::int64_t> Integer();
  // Only blanks are left.
  bool AtEnd();
  std::string_view Rest() const { return rest_; }

 private:
  void SkipBlanks();
  std::string_view rest_;
};

// Where `words` first stand in `text` as TextScan::Words takes them, and in `end` where they end;
// npos when nowhere.
std::size_t FindWords(std::string_view text, std::string_view words, std::size_t* end = nullptr);

}  // namespace vantrel::text
