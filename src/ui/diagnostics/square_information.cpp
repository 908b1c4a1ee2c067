#include "square_information.h"

#include "journal/journal_value.h"
#include "model/board_model.h"

namespace kelvor {

std::string squareInformationText(const BoardModel& model, int entry) {
    if (!isEntry(entry)) {
        return {};
    }
    return numberText(model.squareId[entry]) + "   " + numberText(model.squareColor[entry]) +
           "   " + numberText(model.squareOccupant[entry]);
}

} // namespace kelvor
