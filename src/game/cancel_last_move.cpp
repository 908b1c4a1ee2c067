#include "cancel_last_move.h"

#include "board_view.h"
#include "journal/journal_record.h"
#include "journal/last_move_journal.h"
#include "model/board_model.h"

namespace kelvor {

namespace {

void restoreSquare(BoardModel& model, const RecordedSquare& square) {
    model.setSquare(square.index, square.image, square.color, square.occupant);
}

void restoreView(BoardView& view, const RecordedSquare& square) {
    // Entry 70 has no view; a square recorded with no picture keeps what it shows.
    if (hasView(square.index) && square.image) {
        view.showPicture(square.index, *square.image);
    }
}

} // namespace

void cancelLastMove(BoardModel& model, const LastMoveJournal& journal, BoardView& view) {
    const auto values = journal.recordToCancel();
    if (!values) {
        return;
    }
    const auto record = checkMoveRecord(*values);
    if (!record) {
        return;
    }
    model.setMoveFrom(record->from.index);
    restoreSquare(model, record->from);
    model.setMoveTo(record->to.index);
    restoreSquare(model, record->to);
    restoreView(view, record->from);
    restoreView(view, record->to);
}

} // namespace kelvor
