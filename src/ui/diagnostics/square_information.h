#pragma once

#include <string>

namespace kelvor {

class BoardModel;

// One entry's id, colour and occupant (colour before occupant), for a message box.
std::string squareInformationText(const BoardModel& model, int entry); // entry in 0..70

} // namespace kelvor
