#pragma once

#include "model/position.h"

#include <string>
#include <vector>

namespace kelvor {

// A square Cancel Last Move gave back its recorded picture (by name).
struct RestoredSquare {
    Position square;
    std::string picture;

    bool operator==(const RestoredSquare&) const = default;
};

// What Cancel Last Move changed on screen, in square order: only the squares
// whose picture now shows another colour or occupant than before. Empty when
// there was nothing to cancel or the record already stood.
struct CancelOutcome {
    std::vector<RestoredSquare> restored;
};

} // namespace kelvor
