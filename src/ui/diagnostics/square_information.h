#pragma once

#include "model/position.h"

#include <string>

namespace kelvor {

class BoardModel;

// One entry's id, colour and occupant (colour before occupant), for a message box.
std::string squareInformationText(const BoardModel& model, Position entry);

} // namespace kelvor
