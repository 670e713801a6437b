#include "results/run_axis.h"

#include <array>
#include <string_view>
#include <tuple>

namespace vantrel::results {
namespace {

constexpr std::array<std::string_view, 12> kMonths = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                                      "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};

auto DayOf(const text::Timestamp& time) { return std::tie(time.year, time.month, time.day); }

// The room a text of `letters` takes on the axis, with a letter's gap on either side.
double RoomOf(std::size_t letters, double letter) { return static_cast<double>(letters + 2) * letter; }

// 1, 2, 5, 10, 20, 50, ...: the least whose runs stand `room` apart; 0 when none of them is below
// `runs` (then only the first run is numbered).
std::size_t NumberStep(std::size_t runs, double spacing, double room) {
  for (std::size_t power = 1; power < runs; power *= 10) {
    for (const std::size_t times : {1u, 2u, 5u}) {
      const std::size_t step = power * times;
      if (step >= runs) return 0;
      if (static_cast<double>(step) * spacing >= room) return step;
    }
  }
  return 0;
}

}  // namespace

std::string DayText(const text::Timestamp& time, bool with_year) {
  const bool month_known = time.month >= 1 && time.month <= 12;
  std::string text = std::to_string(time.day) + " " +
                     (month_known ? std::string(kMonths[time.month - 1]) : std::to_string(time.month));
  return with_year ? text + " " + std::to_string(time.year) : text;
}

std::vector<RunTick> RunTicks(std::span<const text::Timestamp> times, double spacing, double letter) {
  const std::size_t runs = times.size();
  if (runs == 0) return {};
  const double number_room = RoomOf(std::to_string(runs).size(), letter);
  const std::size_t step = NumberStep(runs, spacing, number_room);
  const auto clear_of = [spacing](std::size_t run, std::size_t before, double room) {
    return static_cast<double>(run - before) * spacing >= room;
  };

  std::vector<RunTick> ticks{{0, "1", ""}};
  for (std::size_t run = 1; run < runs; ++run) {
    const std::size_t number = run + 1;
    const bool round = step != 0 && number % step == 0;
    const bool last = number == runs;
    if ((round || last) && clear_of(run, ticks.back().run, number_room)) {
      ticks.push_back({run, std::to_string(number), ""});
    }
  }

  if (DayOf(times.front()) == DayOf(times.back())) return ticks;
  const bool with_year = times.front().year != times.back().year;
  const double date_room = RoomOf(DayText(times.back(), with_year).size(), letter);
  const RunTick* dated = nullptr;
  for (RunTick& tick : ticks) {
    const bool new_day = dated == nullptr || DayOf(times[tick.run]) != DayOf(times[dated->run]);
    if (new_day && (dated == nullptr || clear_of(tick.run, dated->run, date_room))) {
      tick.date = DayText(times[tick.run], with_year);
      dated = &tick;
    }
  }
  return ticks;
}

}  // namespace vantrel::results
