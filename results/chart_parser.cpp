#include "results/chart_parser.h"

#include <cstring>
#include <optional>
#include <string>

#include "results/chart_file_name.h"
#include "results/chart_lines.h"

namespace vantrel::results {
namespace {

// The most of a line a problem quotes.
constexpr std::size_t kQuoteLength = 60;

// The line as the user is shown it: control characters (a NUL from a crash, a stray CR) as '?'.
std::string Quote(std::string_view line) {
  std::string text = "\"";
  for (char c : line.substr(0, kQuoteLength)) {
    text += static_cast<unsigned char>(c) < 0x20 || c == 0x7f ? '?' : c;
  }
  return text + (line.size() > kQuoteLength ? "...\"" : "\"");
}

// The mode that the file name or the chart names, or kUnknown when they name different ones.
Mode Agreed(Mode from_name, Mode from_chart) {
  if (from_name == Mode::kUnknown) return from_chart;
  if (from_chart == Mode::kUnknown || from_chart == from_name) return from_name;
  return Mode::kUnknown;
}

// One chart on its way through the file.
class ChartReader {
 public:
  ChartReader(std::string_view file_name, ChartList& list)
      : file_(file_name), facts_(ReadFileName(file_name)), list_(list) {}

  void Line(std::size_t number, std::string_view line) {
    if (IsChartStart(line)) {
      if (open_ && !summary_read_) CutShort("before the next chart at line " + std::to_string(number));
      Start(number, line);
    } else if (!open_ || summary_read_) {
      return;  // before the first chart, or the lines after a summary
    } else if (const auto bucket = ParseBucketLine(line)) {
      if (!damage_) run_.buckets.push_back(*bucket);
    } else if (IsBucketLine(line)) {
      Damage(number, "a bucket line cannot be read: " + Quote(line));
    } else if (IsSummaryLine(line)) {
      Summary(number, line);
    }
  }

  void End() {
    if (open_ && !summary_read_) CutShort("before the end of the file");
    if (!any_chart_) AddProblem(0, "the file holds no frame-rate chart", false);
  }

 private:
  void Start(std::size_t number, std::string_view line) {
    open_ = true;
    any_chart_ = true;
    summary_read_ = false;
    damage_.reset();
    run_ = BenchmarkRun{};
    run_.file = file_;
    run_.line = number;
    run_.level = facts_.level;
    run_.buckets.reserve(kUsualBucketCount);
    run_.mode = Agreed(facts_.mode, ChartStartMode(line));
    if (const auto time = ChartStartTime(line)) {
      run_.time = *time;
    } else {
      Damage(number, "the date and time of the chart cannot be read: " + Quote(line));
    }
  }

  void Summary(std::size_t number, std::string_view line) {
    summary_read_ = true;
    if (damage_) {
      AddProblem(damage_->line, damage_->what, false);
      return;
    }
    const auto summary = ParseSummaryLine(line);
    if (!summary) {
      AddProblem(number, "the summary line cannot be read: " + Quote(line), false);
      return;
    }
    run_.frames = summary->frames;
    run_.seconds = summary->seconds;
    run_.disregarded_seconds = summary->disregarded_seconds;
    run_.average_fps = summary->average_fps;
    run_.percent_above_30 = summary->percent_above_30;
    if (run_.buckets.size() != kUsualBucketCount) {
      AddProblem(run_.line, "the chart has " + std::to_string(run_.buckets.size()) + " buckets instead of " +
                                std::to_string(kUsualBucketCount),
                 true);
    }
    if (summary->unread_tail) {
      AddProblem(number, "the end of the summary line cannot be read: " + Quote(line), true);
    }
    list_.runs.push_back(std::move(run_));
  }

  void CutShort(const std::string& where) {
    if (damage_) {
      AddProblem(damage_->line, damage_->what, false);
    } else {
      AddProblem(run_.line, "the chart is cut short: no summary line " + where, false);
    }
  }

  // Only the first damage of a chart is reported: the rest follows from it or adds nothing.
  void Damage(std::size_t number, std::string what) {
    if (!damage_) damage_ = Problem{"", number, std::move(what), false};
  }

  void AddProblem(std::size_t number, std::string what, bool run_kept) {
    list_.problems.push_back({std::string(file_), number, std::move(what), run_kept});
  }

  std::string_view file_;
  FileNameFacts facts_;
  ChartList& list_;
  bool any_chart_ = false;
  bool open_ = false;          // a chart has started
  bool summary_read_ = false;  // ... and its summary line came
  std::optional<Problem> damage_;
  BenchmarkRun run_;
};

}  // namespace

void AppendChartFile(std::string_view file_name, std::string_view bytes, ChartList& list) {
  ChartReader reader(file_name, list);
  std::size_t number = 0;
  while (!bytes.empty()) {
    const void* found = std::memchr(bytes.data(), '\n', bytes.size());
    const std::size_t end =
        found ? static_cast<std::size_t>(static_cast<const char*>(found) - bytes.data()) : bytes.size();
    std::string_view line = bytes.substr(0, end);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    reader.Line(++number, line);
    bytes.remove_prefix(found ? end + 1 : end);
  }
  reader.End();
}

ChartList ParseChartFile(std::string_view file_name, std::string_view bytes) {
  ChartList list;
  AppendChartFile(file_name, bytes, list);
  return list;
}

}  // namespace vantrel::results
