#include "cancel_last_move.h"

#include "board_view.h"
#include "journal/journal_record.h"
#include "journal/last_move_journal.h"
#include "model/board_model.h"

#include <algorithm>

namespace kelvor {

namespace {

void restoreSquare(BoardModel& model, const RecordedSquare& square) {
    model.setSquare(square.index, square.picture, square.color, square.occupant);
}

// Entry 70 has no view; a square recorded with no picture keeps what it shows.
bool restoresView(const RecordedSquare& square) {
    return square.index.hasView() && square.picture.has_value();
}

void restoreView(BoardView& view, const RecordedSquare& square) {
    if (restoresView(square)) {
        view.showPicture(square.index, *square.picture);
    }
}

// What the screen shows differently after the record was written back: a
// recorded picture always matches its colour and occupant, so comparing
// those with the model before the cancel tells whether the picture changed.
CancelOutcome changedSquares(const BoardModel& before, const MoveRecord& record) {
    CancelOutcome outcome;
    for (const RecordedSquare* square : {&record.from, &record.to}) {
        if (!restoresView(*square)) {
            continue;
        }
        std::erase_if(outcome.restored,
                      [square](const RestoredSquare& r) { return r.square == square->index; });
        if (before.squareColor(square->index) != square->color ||
            before.squareOccupant(square->index) != square->occupant) {
            outcome.restored.push_back({square->index, *square->picture});
        }
    }
    std::ranges::sort(outcome.restored, {}, &RestoredSquare::square);
    return outcome;
}

} // namespace

CancelOutcome cancelLastMove(BoardModel& model, const LastMoveJournal& journal, BoardView& view) {
    const auto values = journal.recordToCancel();
    if (!values) {
        return {};
    }
    const auto record = checkMoveRecord(*values);
    if (!record) {
        return {};
    }
    CancelOutcome outcome = changedSquares(model, *record);
    model.setMoveFrom(record->from.index);
    restoreSquare(model, record->from);
    model.setMoveTo(record->to.index);
    restoreSquare(model, record->to);
    restoreView(view, record->from);
    restoreView(view, record->to);
    return outcome;
}

} // namespace kelvor
