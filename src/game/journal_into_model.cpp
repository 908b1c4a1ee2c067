/*
 * Copies a journal record into the model in two independent halves, so a rejected first half does
 * not stop the second. Each half passes its own register setter, which lets one helper serve both
 * squares.
 */
#include "journal_into_model.h"

#include "journal/journal_record.h"
#include "journal/last_move_journal.h"
#include "model/board_model.h"

namespace kelvor {

namespace {

// One half of the record: the register names the square only when it is an entry.
void loadSquare(BoardModel& model, const JournalValues& values, int first,
                void (BoardModel::*setRegister)(Position)) {
    const auto square = looseSquare(values, first);
    if (!square) {
        // Leaving before the setter runs keeps the register's earlier value too.
        return;
    }
    (model.*setRegister)(square->index);
    if (square->picture.fits) {
        model.setSquarePicture(square->index, square->picture.value);
    }
    if (square->color.fits) {
        model.setSquareColor(square->index, square->color.value);
    }
    if (square->occupant.fits) {
        model.setSquareOccupant(square->index, square->occupant.value);
    }
}

} // namespace

std::optional<JournalValues> loadJournalIntoModel(BoardModel& model,
                                                  const LastMoveJournal& journal) {
    auto record = journal.readValues();
    if (record) {
        loadSquare(model, *record, 0, &BoardModel::setMoveFrom);
        loadSquare(model, *record, 4, &BoardModel::setMoveTo);
    }
    // Returned even when neither half fitted, so a result does not prove that the model changed.
    return record;
}

} // namespace kelvor
