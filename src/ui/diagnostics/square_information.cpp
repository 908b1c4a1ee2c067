/*
 * Joins three numbers looked up for one entry into a single line, three spaces apart, with no
 * trailing separator.
 */
#include "square_information.h"

#include "journal/journal_value.h"
#include "model/board_model.h"

namespace kelvor {

std::string squareInformationText(const BoardModel& model, Position entry) {
    return numberText(model.squareId(entry)) + "   " +
           numberText(codeOf(model.squareColor(entry))) + "   " +
           numberText(codeOf(model.squareOccupant(entry)));
}

} // namespace kelvor
