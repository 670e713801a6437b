#include "results/chart_lines.h"

#include <limits>

#include "text/text_scan.h"
#include "text/ascii.h"

namespace vantrel::results {
namespace {

constexpr std::string_view kStartPhrase = "Dumping FPS chart";
constexpr std::string_view kBucketPhrase = "Bucket :";
constexpr std::string_view kSummaryPhrase = "frames collected over";

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Takes 1 to `most` digits; nullopt, taking nothing, when there are none or more.
std::optional<int> Field(std::string_view& text, std::size_t most) {
  std::size_t count = 0;
  int value = 0;
  while (count < text.size() && IsDigit(text[count])) {
    // The count is tested before the digit is added, so with the limits of 4 and 2 used here
    // `value` stays below 10000 and cannot overflow. `text` is shortened only after the loop,
    // which is why a refused field leaves it whole.
    if (++count > most) return std::nullopt;
    value = value * 10 + (text[count - 1] - '0');
  }
  if (count == 0) return std::nullopt;
  text.remove_prefix(count);
  return value;
}

bool Take(std::string_view& text, char c) {
  if (text.empty() || text.front() != c) return false;
  text.remove_prefix(1);
  return true;
}

// `month` must be 1 to 12, as it indexes the table. February has 29 days in 2000 and 2008 but 28
// in 1900.
int DaysInMonth(int year, int month) {
  constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
  return month == 2 && leap ? 29 : kDays[month - 1];
}

// "YYYY.MM.DD-hh.mm.ss"; the fields after the year may have one digit. Takes it from `text`.
std::optional<text::Timestamp> TakeTimestamp(std::string_view& text) {
  text::Timestamp t;
  std::optional<int> fields[6];
  fields[0] = Field(text, 4);
  const char separators[] = {'.', '.', '-', '.', '.'};
  for (int i = 1; i < 6; ++i) {
    if (!fields[i - 1] || !Take(text, separators[i - 1])) return std::nullopt;
    fields[i] = Field(text, 2);
  }
  if (!fields[5]) return std::nullopt;
  t = {*fields[0], *fields[1], *fields[2], *fields[3], *fields[4], *fields[5]};
  if (t.month < 1 || t.month > 12 || t.day < 1 || t.day > DaysInMonth(t.year, t.month) || t.hour > 23 ||
      t.minute > 59 || t.second > 60) {  // 60: a leap second
    return std::nullopt;
  }
  return t;
}

// The text after the start phrase and "at".
std::string_view AfterStartPhrase(std::string_view line) {
  std::size_t end = 0;
  if (text::FindWords(line, kStartPhrase, &end) == std::string_view::npos) return {};
  text::TextScan scan(line.substr(end));
  // The result is ignored, so a line without "at" still goes on to its date.
  scan.Words("at");
  scan.AtEnd();  // skips the blanks
  return scan.Rest();
}

std::optional<double> Percentage(text::TextScan& scan) {
  const auto value = scan.Number();
  if (!value || *value > 100) return std::nullopt;
  return value;
}

// Reads ", 81.20 percent of time spent > 30 FPS" as 81.20. Another threshold, such as 60, gives
// nullopt, because the value would not be the share above 30. Text after "FPS" is not looked at.
std::optional<double> PercentAbove30(text::TextScan& scan) {
  if (!scan.Words(",")) return std::nullopt;
  const auto percent = Percentage(scan);
  if (!percent || !scan.Words("percent of time spent >")) return std::nullopt;
  const auto threshold = scan.Number();
  if (!threshold || *threshold != 30 || !scan.Words("FPS")) return std::nullopt;
  return percent;
}

}  // namespace

bool IsChartStart(std::string_view line) { return text::FindWords(line, kStartPhrase) != std::string_view::npos; }

// True for damaged bucket lines too. The chart reader tries ParseBucketLine first and reports a
// line that fails there but passes here.
bool IsBucketLine(std::string_view line) { return text::FindWords(line, kBucketPhrase) != std::string_view::npos; }

bool IsSummaryLine(std::string_view line) { return text::FindWords(line, kSummaryPhrase) != std::string_view::npos; }

std::optional<text::Timestamp> ChartStartTime(std::string_view line) {
  std::string_view text = AfterStartPhrase(line);
  const auto time = TakeTimestamp(text);
  // "...-20.31.075" and "...-20.31.07.5" are not a time with more text after it; a full stop is.
  if (!time) return std::nullopt;
  if (!text.empty() && text.front() == '.') text.remove_prefix(1);
  if (!text.empty() && IsDigit(text.front())) return std::nullopt;
  return time;
}

Mode ChartStartMode(std::string_view line) {
  std::string_view text = AfterStartPhrase(line);
  // Only the shortening of `text` matters here: when the time cannot be read, the mode is still
  // looked for in what is left.
  TakeTimestamp(text);
  const auto names = [&](std::initializer_list<std::string_view> words) {
    for (std::string_view word : words) {
      if (text::FindIgnoreCase(text, word) != std::string_view::npos) return true;
    }
    return false;
  };
  const bool fly = names({"flythrough", "fly-through", "fly through"});
  const bool bots = names({"botmatch", "bot match", "bot-match"});
  if (fly == bots) return Mode::kUnknown;  // neither, or both
  return fly ? Mode::kFlyThrough : Mode::kBotMatch;
}

std::optional<Bucket> ParseBucketLine(std::string_view line) {
  std::size_t end = 0;
  if (text::FindWords(line, kBucketPhrase, &end) == std::string_view::npos) return std::nullopt;
  text::TextScan scan(line.substr(end));
  // Both bounds are compared with this before they are narrowed to int; otherwise 4294967306 could
  // turn into 10 and pass for a real bound.
  constexpr std::int64_t kMostBound = std::numeric_limits<int>::max();
  const auto low = scan.Integer();
  if (!low || *low > kMostBound || !scan.Words("-")) return std::nullopt;
  const auto high = scan.Integer();
  if (!high || *high > kMostBound || *low >= *high || !scan.Words("Time :")) return std::nullopt;
  const auto time = Percentage(scan);
  if (!time || !scan.Words("Frame :")) return std::nullopt;
  const auto frame = Percentage(scan);
  if (!frame || !scan.AtEnd()) return std::nullopt;
  return Bucket{static_cast<int>(*low), static_cast<int>(*high), *time, *frame};
}

std::optional<Summary> ParseSummaryLine(std::string_view line) {
  const std::size_t at = text::FindWords(line, kSummaryPhrase);
  if (at == std::string_view::npos) return std::nullopt;
  // The frame count stands just before the phrase; whatever precedes it is a prefix.
  std::size_t begin = at;
  while (begin > 0 && text::IsBlank(line[begin - 1])) --begin;
  // Walks back over the count: in "Log: 1234 frames collected over" it stops at the 1. Without a
  // count it stays at `begin`, where the character before is not blank and the line is refused,
  // unless the line starts there.
  std::size_t digits = begin;
  while (digits > 0 && IsDigit(line[digits - 1])) --digits;
  if (digits > 0 && !text::IsBlank(line[digits - 1])) return std::nullopt;  // "x12 frames"

  Summary summary;
  text::TextScan scan(line.substr(digits));
  const auto frames = scan.Integer();
  // The phrase is matched a second time because the scan starts at the count, which stands before
  // it.
  if (!frames || !scan.Words(kSummaryPhrase)) return std::nullopt;
  const auto seconds = scan.Number();
  if (!seconds || !scan.Words("seconds")) return std::nullopt;
  scan.Words(",");
  if (!scan.Words("disregarding")) return std::nullopt;
  const auto disregarded = scan.Number();
  if (!disregarded || !scan.Words("seconds for a")) return std::nullopt;
  const auto average = scan.Number();
  if (!average || !scan.Words("FPS average")) return std::nullopt;
  // The limits themselves are accepted: an average of exactly 10000 passes.
  if (*average > kMostFps || *seconds > kMostSeconds || *disregarded > kMostSeconds) return std::nullopt;
  summary.frames = *frames;
  summary.seconds = *seconds;
  summary.disregarded_seconds = *disregarded;
  summary.average_fps = *average;
  if (!scan.AtEnd()) {
    // Later engine versions add the share above 30 FPS; what follows it is theirs to add.
    summary.percent_above_30 = PercentAbove30(scan);
    // An unreadable tail does not cost the run: the values before it are returned, and the flag
    // lets the caller report the rest.
    summary.unread_tail = !summary.percent_above_30;
  }
  return summary;
}

}  // namespace vantrel::results
