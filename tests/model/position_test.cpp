/*
 * Checks the Position type, which stands for one of the model's entries: a board square, a palette
 * slot or the spare entry. A table of numbers, with the ends of each range and the values just
 * outside, is run through both ways of making a position and through its queries. Further tests
 * tie rows and columns to square numbers and colours, and check that the model's move registers
 * hold positions of any kind.
 */
#include "model/board_model.h"
#include "model/codes.h"
#include "model/position.h"

#include <gtest/gtest.h>

#include <climits>
#include <optional>
#include <stdexcept>

namespace kelvor {
namespace {

// What an entry number is: nothing when it names no entry, else its kind
// and, for a board square, its row and column.
struct PositionCase {
    int number;
    bool valid;
    bool boardSquare;
    bool paletteEntry;
    bool hasView;
    // Row and column count only for board squares; the other rows of the table fill them with 0.
    int row;
    int column;
};

class PositionFromNumber : public ::testing::TestWithParam<PositionCase> {};

TEST_P(PositionFromNumber, IsMadeOnlyForTheModelsEntries) {
    const PositionCase c = GetParam();
    const std::optional<Position> position = Position::fromNumber(c.number);
    ASSERT_EQ(position.has_value(), c.valid);
    if (!c.valid) {
        // The same bad number is reported in two ways: fromNumber returns nothing, while the
        // constructor throws.
        EXPECT_THROW(Position{c.number}, std::out_of_range);
        return;
    }
    EXPECT_EQ(position->number(), c.number);
    EXPECT_EQ(Position(c.number), *position);
    EXPECT_EQ(position->isBoardSquare(), c.boardSquare);
    EXPECT_EQ(position->isPaletteEntry(), c.paletteEntry);
    EXPECT_EQ(position->hasView(), c.hasView);
    if (c.boardSquare) {
        EXPECT_EQ(position->row(), c.row);
        EXPECT_EQ(position->column(), c.column);
        // Closes the circle: the row and column read from the number must lead back to the same
        // position.
        EXPECT_EQ(Position::boardSquare(c.row, c.column), *position);
    } else {
        // Palette slots and the spare entry have no place on the board, so asking for one throws
        // and does not return a made-up 0.
        EXPECT_THROW((void)position->row(), std::out_of_range);
        EXPECT_THROW((void)position->column(), std::out_of_range);
    }
}

INSTANTIATE_TEST_SUITE_P(Numbers, PositionFromNumber,
                         ::testing::Values(
                             // number, valid, board square, palette entry, has a view, row, column
                             PositionCase{0, true, true, false, true, 0, 0},
                             PositionCase{7, true, true, false, true, 0, 7},
                             PositionCase{8, true, true, false, true, 1, 0},
                             PositionCase{9, true, true, false, true, 1, 1},
                             PositionCase{54, true, true, false, true, 6, 6},
                             PositionCase{63, true, true, false, true, 7, 7},
                             PositionCase{FirstPaletteSlot, true, false, true, true, 0, 0},
                             PositionCase{67, true, false, true, true, 0, 0},
                             PositionCase{LastPaletteSlot, true, false, true, true, 0, 0},
                             PositionCase{SpareEntry, true, false, false, false, 0, 0},
                             PositionCase{-1, false, false, false, false, 0, 0},
                             PositionCase{EntryCount, false, false, false, false, 0, 0},
                             PositionCase{NoMoveMarker, false, false, false, false, 0, 0},
                             PositionCase{INT_MIN, false, false, false, false, 0, 0},
                             PositionCase{INT_MAX, false, false, false, false, 0, 0}),
                         [](const auto& info) {
                             // Test names may hold only letters, digits and underscores, so a
                             // minus sign is spelled out. Adding 1 before negating keeps INT_MIN
                             // in range: it becomes 2147483647, giving "Minus2147483647AndOne",
                             // while -1 gives "Minus0AndOne".
                             const int number = info.param.number;
                             return number < 0 ? "Minus" + std::to_string(-(number + 1)) + "AndOne"
                                               : "Entry" + std::to_string(number);
                         });

TEST(Position, BoardSquaresOutsideTheEightRowsAndColumnsCannotBeMade) {
    // Row and column must each be checked, not just the number they give: row 0, column 8 would
    // come to 8, which is the valid square at row 1, column 0.
    for (const auto& [row, column] : {std::pair{-1, 0}, {0, -1}, {8, 0}, {0, 8}, {8, 8}}) {
        EXPECT_THROW((void)Position::boardSquare(row, column), std::out_of_range)
            << row << ", " << column;
    }
}

TEST(Position, RowAndColumnRunAsTheBoardIsNumbered) {
    for (int row = 0; row < BoardSide; ++row) {
        for (int column = 0; column < BoardSide; ++column) {
            const Position square = Position::boardSquare(row, column);
            // For example, row 2, column 1 is 8 * 2 + 1 = 17, and its sum 3 is odd, so the square
            // is red.
            EXPECT_EQ(square.number(), BoardSide * row + column);
            EXPECT_EQ(checkerboardColor(square),
                      (row + column) % 2 == 0 ? SquareColor::Black : SquareColor::Red);
        }
    }
}

TEST(Position, AModelRegisterKeepsTheNumberItWasGiven) {
    BoardModel model;
    // A new model has no move, which is different from a move from entry 0.
    EXPECT_EQ(model.moveFrom(), std::nullopt);
    // Neither entry is a board square, so the registers must not limit a move to the board.
    model.setMoveFrom(*Position::fromNumber(SpareEntry));
    model.setMoveTo(*Position::fromNumber(FirstPaletteSlot));
    EXPECT_EQ(model.moveFrom()->number(), SpareEntry);
    EXPECT_EQ(model.moveTo()->number(), FirstPaletteSlot);
}

} // namespace
} // namespace kelvor
