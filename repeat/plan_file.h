#pragma once
// A plan as a file, to keep, share and run again: CSV (RFC 4180, UTF-8, CRLF written, CRLF or LF
// read), in three parts.
//
//   Vantrel plan,1
//   warm-up,yes
//   pause seconds,10
//   level entry,map,mode,bots,seconds,resolution,sound,window,DX10,texture detail,level detail,...,runs
//   DM-Deck_bot,DM-Deck,bot match,12,60,1280x720,off,windowed,off,3,3,,"DM-Deck?numplay=12...",,8
//
// The first line names the format and its version. The plan's own settings follow, a name and a
// value a line, each at most once and each optional: "warm-up" (yes: one launch of each
// configuration before the counted rounds; no: none) and "pause seconds" (0..300). Then a line of
// field names and one configuration a line, its fields named as the run journal names them, plus
// "runs", its count. The columns may stand in any order. "level entry", "bots", "seconds",
// "resolution", "sound", "window", "DX10", "texture detail", "level detail" and "runs" must be
// there; "map", "mode", "custom detail" and "command line" may be left out, and are then what the
// settings give, but when they are there they must be exactly that (a plan never starts the game
// with another command line than the one its settings make); "game path" may name the game. Blank
// lines are passed over.
//
// A file that is not a plan, or a line that cannot be run, is refused as a whole, with the line
// and the field: nothing of a plan that is partly wrong is run.
#include <cstddef>
#include <string>
#include <string_view>

#include "platform/error.h"
#include "repeat/plan.h"

namespace vantrel::repeat {

inline constexpr std::string_view kPlanFormat = "Vantrel plan";
inline constexpr std::string_view kPlanVersion = "1";
// Far more than 24 configurations take; a larger file is not read.
inline constexpr std::size_t kLargestPlanFile = 1024 * 1024;

class PlanFileError : public platform::Error {
 public:
  PlanFileError(std::size_t line, std::string field, const std::string& what);
  std::size_t line() const { return line_; }           // from 1
  const std::string& field() const { return field_; }  // empty when the line as a whole is wrong
 private:
  std::size_t line_;
  std::string field_;
};

// The plan's file, every column written.
std::string PlanFileText(const Plan& plan);

// The plan a file holds; throws PlanFileError ("This plan cannot be run: line 4, field \"texture
// detail\": \"7\" is not one Vantrel knows.").
Plan ReadPlanFile(std::string_view bytes);

}  // namespace vantrel::repeat
