#pragma once

#include "cancel_outcome.h"

namespace kelvor {

class BoardModel;
class BoardView;
class LastMoveJournal;

// Restores the two squares named by the journal's record to cancel (this
// run's own last record, else the file's), model then views. A game-start
// record, a missing file or a record that fails any check changes nothing.
// After a restart it acts on the squares even while they are hidden (see
// README, "Kept on purpose").
// Gives the squares whose picture changed.
CancelOutcome cancelLastMove(BoardModel& model, const LastMoveJournal& journal, BoardView& view);

} // namespace kelvor
