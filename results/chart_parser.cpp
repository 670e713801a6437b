#include "results/chart_parser.h"

#include <algorithm>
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

}  // namespace

// The charts of one file, line by line.
class ChartFileReader::Charts {
 public:
  Charts(std::string_view file_name, ChartList& list) : file_(file_name), facts_(ReadFileName(file_name)), list_(list) {
    run_.file = file_;
    run_.level = facts_.level;
  }

  void Line(std::size_t number, std::string_view line) {
    if (IsChartStart(line)) {
      if (open_ && !summary_read_) {
        CutShort([number] { return "before the next chart at line " + std::to_string(number); });
      }
      Start(number, line);
    } else if (!open_ || summary_read_) {
      return;  // before the first chart, or the lines after a summary
    } else if (const auto bucket = ParseBucketLine(line)) {
      if (damage_) return;
      if (run_.buckets.size() < kMostBuckets) {
        run_.buckets.push_back(*bucket);
      } else {
        ++buckets_left_out_;
      }
    } else if (IsBucketLine(line)) {
      Damage(number, [line] { return "a bucket line cannot be read: " + Quote(line); });
    } else if (IsSummaryLine(line)) {
      Summary(number, line);
    }
  }

  void End() {
    if (open_ && !summary_read_) CutShort([] { return std::string("before the end of the file"); });
    if (!any_chart_)
      AddProblem(
          0, [] { return std::string("the file holds no frame-rate chart"); }, false);
    if (problems_left_out_ > 0) list_.left_out.push_back({file_, problems_left_out_});
  }

 private:
  void Start(std::size_t number, std::string_view line) {
    open_ = true;
    any_chart_ = true;
    summary_read_ = false;
    damage_.reset();
    buckets_left_out_ = 0;
    // The run is reused, not made anew: a flood of chart starts then costs no memory at all.
    run_.line = number;
    run_.time = {};
    run_.buckets.clear();
    run_.buckets.reserve(kUsualBucketCount);
    run_.mode = Agreed(facts_.mode, ChartStartMode(line));
    if (const auto time = ChartStartTime(line)) {
      run_.time = *time;
    } else {
      Damage(number, [line] { return "the date and time of the chart cannot be read: " + Quote(line); });
    }
  }

  void Summary(std::size_t number, std::string_view line) {
    summary_read_ = true;
    if (damage_) {
      AddProblem(
          damage_->line, [this] { return damage_->what; }, false);
      return;
    }
    const auto summary = ParseSummaryLine(line);
    if (!summary) {
      AddProblem(
          number, [line] { return "the summary line cannot be read: " + Quote(line); }, false);
      return;
    }
    run_.frames = summary->frames;
    run_.seconds = summary->seconds;
    run_.disregarded_seconds = summary->disregarded_seconds;
    run_.average_fps = summary->average_fps;
    run_.percent_above_30 = summary->percent_above_30;
    const std::size_t buckets = run_.buckets.size() + buckets_left_out_;
    if (buckets != kUsualBucketCount) {
      AddProblem(
          run_.line,
          [&] {
            std::string what = "the chart has ";
            what += std::to_string(buckets);
            what += " buckets instead of ";
            what += std::to_string(kUsualBucketCount);
            if (buckets_left_out_ > 0) {
              what += "; the first ";
              what += std::to_string(kMostBuckets);
              what += " are shown";
            }
            return what;
          },
          true);
    }
    if (summary->unread_tail) {
      AddProblem(
          number, [line] { return "the end of the summary line cannot be read: " + Quote(line); }, true);
    }
    list_.runs.push_back(run_);
  }

  template <class Text>
  void CutShort(const Text& where) {
    if (damage_) {
      AddProblem(
          damage_->line, [this] { return damage_->what; }, false);
    } else {
      AddProblem(
          run_.line, [&] { return "the chart is cut short: no summary line " + where(); }, false);
    }
  }

  // Only the first damage of a chart is reported: the rest follows from it or adds nothing. Its
  // text is made only while problems are still kept.
  template <class Text>
  void Damage(std::size_t number, const Text& what) {
    if (!damage_) damage_ = Problem{"", number, Keeping() ? what() : std::string(), false};
  }

  bool Keeping() const { return problems_kept_ < kMostProblemsPerFile; }

  // A file that is nothing but damage would otherwise fill memory with its problems; the texts of
  // those not kept are never made.
  template <class Text>
  void AddProblem(std::size_t number, const Text& what, bool run_kept) {
    if (!Keeping()) {
      ++problems_left_out_;
      return;
    }
    ++problems_kept_;
    list_.problems.push_back({file_, number, what(), run_kept});
  }

  std::string file_;
  FileNameFacts facts_;
  ChartList& list_;
  bool any_chart_ = false;
  bool open_ = false;          // a chart has started
  bool summary_read_ = false;  // ... and its summary line came
  std::optional<Problem> damage_;
  BenchmarkRun run_;
  std::size_t buckets_left_out_ = 0;  // of this chart, beyond kMostBuckets
  std::size_t problems_kept_ = 0, problems_left_out_ = 0;
  std::size_t number_ = 0;  // of the last line read

  friend class ChartFileReader;
};

ChartFileReader::ChartFileReader(std::string_view file_name, ChartList& list)
    : charts_(std::make_unique<Charts>(file_name, list)) {}

ChartFileReader::~ChartFileReader() = default;

void ChartFileReader::Line(std::string_view line) {
  if (!skipping_ && !line.empty() && line.back() == '\r') line.remove_suffix(1);
  charts_->Line(++charts_->number_, line);
}

void ChartFileReader::Add(std::string_view piece) {
  while (!piece.empty()) {
    const void* found = std::memchr(piece.data(), '\n', piece.size());
    const std::size_t end =
        found ? static_cast<std::size_t>(static_cast<const char*>(found) - piece.data()) : piece.size();
    const std::string_view part = piece.substr(0, end);
    piece.remove_prefix(found ? end + 1 : end);
    if (found && partial_.empty() && !skipping_) {
      // The usual case: the whole line is in this piece and is read where it stands.
      skipping_ = part.size() > kLongestLine;
      Line(part.substr(0, kLongestLine));
      skipping_ = false;
      continue;
    }
    if (!skipping_) {
      const std::size_t room = kLongestLine - partial_.size();
      partial_.append(part.substr(0, room));
      skipping_ = part.size() > room;
      largest_held_ = std::max(largest_held_, partial_.size());
    }
    if (found) {
      Line(partial_);
      partial_.clear();
      skipping_ = false;
    }
  }
}

void ChartFileReader::End() {
  if (!partial_.empty() || skipping_) Line(partial_);
  partial_.clear();
  skipping_ = false;
  charts_->End();
}

void AppendChartFile(std::string_view file_name, std::string_view bytes, ChartList& list) {
  ChartFileReader reader(file_name, list);
  reader.Add(bytes);
  reader.End();
}

ChartList ParseChartFile(std::string_view file_name, std::string_view bytes) {
  ChartList list;
  AppendChartFile(file_name, bytes, list);
  return list;
}

}  // namespace vantrel::results
