/*
 * Splits a chart file's name into level and mode: folders go first, then everything from the last
 * "-FPS-" on, then each whole-word "-FlyThrough" within the level.
 */
#include "results/chart_file_name.h"

#include "text/text_scan.h"
#include "text/ascii.h"

namespace vantrel::results {
namespace {

constexpr std::string_view kFlyThrough = "-FlyThrough";
constexpr std::string_view kFps = "-FPS-";

std::size_t FindLastIgnoreCase(std::string_view text, std::string_view word) {
  std::size_t found = std::string_view::npos;
  for (std::size_t from = 0;;) {
    const std::size_t at = text::FindIgnoreCase(text.substr(from), word);
    if (at == std::string_view::npos) return found;
    found = from + at;
    // One past the start of the match, so overlapping matches count; in "DM-FPS-Test-FPS-PC.log"
    // the matches are at 2 and 11, and 11 is returned.
    from = found + 1;
  }
}

}  // namespace

FileNameFacts ReadFileName(std::string_view name) {
  const std::size_t folder_end = name.find_last_of("\\/");
  if (folder_end != std::string_view::npos) name.remove_prefix(folder_end + 1);

  // A map's own name may hold "-FPS-" too ("DM-FPS-Test-FPS-PC.log"), hence the last one.
  std::string_view level = name;
  if (const std::size_t fps = FindLastIgnoreCase(name, kFps); fps != std::string_view::npos) {
    level = name.substr(0, fps);
  } else if (const std::size_t dot = name.rfind('.'); dot != std::string_view::npos && dot > 0) {
    // A leading dot is not taken for an extension: ".log" stays whole.
    level = name.substr(0, dot);
  }

  FileNameFacts facts;
  if (text::FindIgnoreCase(name, std::string(kFlyThrough) + "-") != std::string_view::npos) {
    facts.mode = Mode::kFlyThrough;
  }
  // "-FlyThrough" leaves the level only as a whole word: "DM-FlyThroughs" keeps it.
  while (!level.empty()) {
    const std::size_t at = text::FindIgnoreCase(level, kFlyThrough);
    if (at == std::string_view::npos) break;
    const std::size_t after = at + kFlyThrough.size();
    const bool word = after == level.size() || level[after] == '-';
    // "DM-Deck-FlyThrough" matches at 7 and ends at 18, its size, so "DM-Deck" is added; for
    // "DM-FlyThroughs" the match itself is added and the "s" follows after the loop.
    facts.level.append(level.substr(0, word ? at : after));
    if (word) facts.mode = Mode::kFlyThrough;
    level.remove_prefix(after);
  }
  facts.level.append(level);
  return facts;
}

}  // namespace vantrel::results
