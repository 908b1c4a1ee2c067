#pragma once

#include "journal/journal_value.h"

#include <optional>

namespace kelvor {

class BoardModel;
class LastMoveJournal;

// Loads the journal's record into the model as it stands, for inspection:
// moveFrom and the first square's cells, then moveTo and the second's. No
// view is touched, so the model and the screen may disagree afterwards.
//
// Only what fits is written: a half whose index is no entry 0..70 (the
// game-start record's 99, or anything hostile) writes nothing, and a field
// that does not fit its cell leaves that cell alone. Gives the record read;
// no record (missing or short file) leaves the model as it was.
std::optional<JournalValues> loadJournalIntoModel(BoardModel& model,
                                                  const LastMoveJournal& journal);

} // namespace kelvor
