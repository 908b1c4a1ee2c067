#pragma once

#include "model/board_model.h"

#include <array>
#include <optional>
#include <string>

namespace kelvor::test {

// One kind of cell for every entry 0..70, so that tests compare a whole
// column of the model at once.
template <typename Cell> using Column = std::array<std::optional<Cell>, EntryCount>;

template <typename Cell>
Column<Cell> column(const BoardModel& model,
                    std::optional<Cell> (BoardModel::*read)(Position) const) {
    Column<Cell> cells;
    for (int i = 0; i < EntryCount; ++i) {
        cells[i] = (model.*read)(i);
    }
    return cells;
}

inline Column<Occupant> occupants(const BoardModel& model) {
    return column(model, &BoardModel::squareOccupant);
}
inline Column<SquareColor> colors(const BoardModel& model) {
    return column(model, &BoardModel::squareColor);
}
inline Column<std::string> pictureNames(const BoardModel& model) {
    return column(model, &BoardModel::squarePicture);
}

} // namespace kelvor::test
