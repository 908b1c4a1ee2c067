#pragma once

#include <string>

namespace kelvor {

class BoardModel;
class Clock;

// The whole model as text: the time of day, then one line per entry 0..70
// (id, occupant, colour, picture), entries separated by an empty line.
std::string matrixDumpText(const BoardModel& model, const Clock& time);

} // namespace kelvor
