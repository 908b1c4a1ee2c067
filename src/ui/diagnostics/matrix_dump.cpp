/*
 * Writes the time of day, then for each board entry its id, occupant code, colour code and
 * picture, parted by gaps.
 */
#include "matrix_dump.h"

#include "game/clock.h"
#include "journal/journal_value.h"
#include "model/board_model.h"

namespace kelvor {

namespace {
constexpr char Gap[] = "   ";
} // namespace

std::string matrixDumpText(const BoardModel& model, const Clock& time) {
    std::string text = time.timeOfDay();
    for (int i = 0; i < EntryCount; ++i) {
        // After the time this ends its line; between entries, it leaves a blank line.
        text += LineEnd;
        text += numberText(model.squareId(i));
        text += Gap;
        text += numberText(codeOf(model.squareOccupant(i)));
        text += Gap;
        text += numberText(codeOf(model.squareColor(i)));
        text += Gap;
        // A square without a picture ends in the gap.
        text += model.squarePicture(i).value_or(std::string());
        text += LineEnd;
    }
    return text;
}

} // namespace kelvor
