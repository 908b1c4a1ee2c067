#pragma once

#include "codes.h"

#include <array>
#include <optional>
#include <string>

namespace kelvor {

// The one game state of the process. Cells are unset until first written;
// every operation reads and writes them by entry index.
struct BoardModel {
    template <typename T> using Cells = std::array<std::optional<T>, EntryCount>;

    Cells<int> squareId;
    Cells<int> squareColor;
    Cells<int> squareOccupant;
    Cells<std::string> squareImage;

    std::optional<int> moveFrom;
    std::optional<int> moveTo;

    // An unset register used as an index counts as 0.
    int moveFromIndex() const { return moveFrom.value_or(0); }
    int moveToIndex() const { return moveTo.value_or(0); }

    // Unset occupant and colour cells compare as 0, as the rules read them.
    int occupant(int i) const { return squareOccupant[i].value_or(0); }
    int color(int i) const { return squareColor[i].value_or(0); }
};

} // namespace kelvor
