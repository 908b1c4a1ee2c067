#pragma once

#include "model/board_model.h"
#include "model/square_pictures.h"

#include <array>
#include <stdexcept>
#include <string>
#include <string_view>

namespace kelvor::test {

// Puts pieces on the board from eight rows of 'Y', 'W' and '.', the top row
// (row 7) first, as a player sees it. Colours follow the checkerboard and
// every square's picture matches what stands on it.
inline void setBoard(BoardModel& model, const std::array<std::string_view, 8>& rows) {
    for (int row = 7; row >= 0; --row) {
        const std::string_view text = rows[7 - row];
        if (text.size() != 8) {
            throw std::invalid_argument("a board row has eight squares");
        }
        for (int column = 0; column < 8; ++column) {
            const int i = row * 8 + column;
            const Occupant occupant = text[column] == 'Y'   ? Occupant::Yellow
                                      : text[column] == 'W' ? Occupant::White
                                                            : Occupant::None;
            model.identifySquare(i);
            model.setSquareColor(i, checkerboardColor(i));
            model.setSquareOccupant(i, occupant);
            model.setSquarePicture(i, std::string(pictureNameFor(occupant, checkerboardColor(i))));
        }
    }
}

// The board as rows of 'Y', 'W' and '.', top row first.
inline std::array<std::string, 8> boardRows(const BoardModel& model) {
    std::array<std::string, 8> rows;
    for (int row = 7; row >= 0; --row) {
        for (int column = 0; column < 8; ++column) {
            const Occupant o = model.occupant(row * 8 + column);
            rows[7 - row] += o == Occupant::Yellow ? 'Y' : o == Occupant::White ? 'W' : '.';
        }
    }
    return rows;
}

} // namespace kelvor::test
