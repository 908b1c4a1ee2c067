#include "matrix_dump.h"

#include "game/board_model.h"
#include "game/time_source.h"
#include "journal/journal_value.h"

namespace kelvor {

namespace {
constexpr char Gap[] = "   ";
constexpr char LineEnd[] = "\r\n";
} // namespace

std::string matrixDumpText(const BoardModel& model, const TimeSource& time) {
    std::string text = time.timeOfDay();
    for (int i = 0; i < EntryCount; ++i) {
        text += LineEnd;
        text += numberText(model.SquareId[i]);
        text += Gap;
        text += numberText(model.SquareOccupant[i]);
        text += Gap;
        text += numberText(model.SquareColor[i]);
        text += Gap;
        text += model.SquareImage[i].value_or(std::string());
        text += LineEnd;
    }
    return text;
}

} // namespace kelvor
