#include "journal_view.h"

#include "journal/journal_record.h"
#include "model/board_model.h"

namespace kelvor {

namespace {

// One half of the record: the register names the square only when it is an entry.
void loadSquare(BoardModel& model, const JournalValues& values, int first,
                std::optional<int>& moveRegister) {
    const auto square = looseSquare(values, first);
    if (!square) {
        return;
    }
    moveRegister = square->index;
    if (square->image) {
        model.squareImage[square->index] = *square->image;
    }
    if (square->color) {
        model.squareColor[square->index] = *square->color;
    }
    if (square->occupant) {
        model.squareOccupant[square->index] = *square->occupant;
    }
}

} // namespace

std::string journalViewText(BoardModel& model, const std::optional<JournalValues>& record) {
    if (!record) {
        return {};
    }
    loadSquare(model, *record, 0, model.moveFrom);
    loadSquare(model, *record, 4, model.moveTo);

    std::string text;
    for (std::size_t i = 0; i < record->size(); ++i) {
        if (i == 4) {
            text += "--------";
            text += LineEnd;
        }
        text += valueText((*record)[i]);
        if (i + 1 < record->size()) {
            text += LineEnd;
        }
    }
    return text;
}

} // namespace kelvor
