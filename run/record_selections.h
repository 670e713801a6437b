#pragma once
// A run of the journal started again: the selections its record was written from, read back.
#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "platform/error.h"
#include "run/journal_record.h"
#include "run/selections.h"

namespace vantrel::run {

// The fields a launch's settings make, in the journal's order: what a repeat must write as they
// stand, and all a launch needs to be started again.
extern const std::array<std::string JournalRecord::*, 13> kSettingFields;

// What SelectionsFromRecord throws for a field no selection gives: besides the message, the field's
// journal name and its value, for callers that say it in words of their own.
class UnknownSetting : public platform::Error {
 public:
  UnknownSetting(std::string_view field, const std::string& value, const std::string& message)
      : platform::Error(message), field_(field), value_(value) {}
  const std::string& field() const { return field_; }
  const std::string& value() const { return value_; }

 private:
  std::string field_;
  std::string value_;
};

// A setting field in which a record differs from the one its selections write.
struct SettingDifference {
  const JournalField* field = nullptr;
  std::string recorded;
  std::string rebuilt;
};

// The setting fields, in the journal's order, in which `record` differs from the record a launch of
// `selections` writes.
std::vector<SettingDifference> SettingDifferences(const JournalRecord& record, const BenchmarkSelections& selections);

// The selections whose launch JournalRecordFor wrote as `record` (a fly-through's bots are the 0
// the game was told). Throws platform::Error naming the first field that holds what no selection
// gives ("This run cannot be repeated: its texture detail \"7\" is not one Vantrel knows.").
BenchmarkSelections SelectionsFromRecord(const JournalRecord& record);

// As SelectionsFromRecord, and only when a launch of them is the one the record holds: the same
// command line byte for byte, the same custom detail and every other setting the same. Otherwise
// throws platform::Error naming what differs, since a repeat of other settings would measure
// something else and join another series.
BenchmarkSelections SelectionsToRepeat(const JournalRecord& record);

}  // namespace vantrel::run
