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

    Cells<int> SquareId;
    Cells<int> SquareColor;
    Cells<int> SquareOccupant;
    Cells<std::string> SquareImage;

    std::optional<int> MoveFrom;
    std::optional<int> MoveTo;

    // An unset register used as an index counts as 0.
    int moveFromIndex() const { return MoveFrom.value_or(0); }
    int moveToIndex() const { return MoveTo.value_or(0); }

    // Unset occupant and colour cells compare as 0, as the rules read them.
    int occupant(int i) const { return SquareOccupant[i].value_or(0); }
    int color(int i) const { return SquareColor[i].value_or(0); }
};

} // namespace kelvor
