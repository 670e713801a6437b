#pragma once
// What tells a plan's configurations apart, in words: the settings in which their records differ,
// and each configuration named by its values of them ("1280x1024, texture detail 3").
#include <span>
#include <string>
#include <vector>

#include "run/journal_record.h"

namespace vantrel::results {

// The setting fields (and the game's path) in which the records differ, in the journal's order; the
// level entry and the command line follow from the others and are not named.
std::vector<const run::JournalField*> DifferingFields(std::span<const run::JournalRecord* const> records);

// The record's values of `fields`, each as the player reads it ("texture detail 3", "12 bots",
// "1280x720"); its level, mode and presets when `fields` is empty. The game's path is left out:
// it is long, and said on a line of its own.
std::string ConfigurationName(const run::JournalRecord& record, std::span<const run::JournalField* const> fields);
// One field's value alone, as in the name.
std::string ValueWords(const run::JournalField& field, const std::string& value);

}  // namespace vantrel::results
