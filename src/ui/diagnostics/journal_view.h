#pragma once

#include "journal/journal_value.h"

#include <optional>
#include <string>

namespace kelvor {

struct BoardModel;

// Loads a journal record into the model as it stands, without touching any
// view, and returns the record as text: the four values of the first square,
// a "--------" line, the four of the second.
//
// Only what fits is written: a half whose index is no entry 0..70 (the
// game-start record's 99, or anything hostile) writes nothing, and a field
// that does not fit its cell leaves that cell alone. No record (missing or
// short file) leaves the model as it was and gives the empty text.
std::string journalViewText(BoardModel& model, const std::optional<JournalValues>& record);

} // namespace kelvor
