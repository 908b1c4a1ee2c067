#include "square_information.h"

#include "game/board_model.h"
#include "journal/journal_value.h"

namespace kelvor {

std::string squareInformationText(const BoardModel& model, int entry) {
    if (!isEntry(entry)) {
        return {};
    }
    return numberText(model.SquareId[entry]) + "   " + numberText(model.SquareColor[entry]) +
           "   " + numberText(model.SquareOccupant[entry]);
}

} // namespace kelvor
