/*
 * Checks that the board model keeps a separate id and occupant for each entry and separate
 * registers for the two ends of a move, and that the codes of colours and occupants convert both
 * ways.
 */
#include "model/board_model.h"
#include "model/codes.h"

#include <gtest/gtest.h>

#include <string>

namespace kelvor {
namespace {

TEST(BoardModel, EveryEntryFromZeroToSeventyHasItsOwnCells) {
    BoardModel model;
    // Every entry is filled before the first is read back, so a value stored in a neighbour's cell
    // would be found by the second loop.
    for (int entry = 0; entry < EntryCount; ++entry) {
        model.identifySquare(entry);
        model.setSquareOccupant(entry, entry % 2 == 0 ? Occupant::White : Occupant::Yellow);
    }
    model.setMoveFrom(SpareEntry);
    model.setMoveTo(0);
    for (int entry = 0; entry < EntryCount; ++entry) {
        EXPECT_EQ(model.squareId(entry), entry);
        EXPECT_EQ(model.occupant(entry), entry % 2 == 0 ? Occupant::White : Occupant::Yellow);
    }
    EXPECT_EQ(model.moveFrom(), SpareEntry);
    EXPECT_EQ(model.moveToOrFirst(), 0);
}

// The numbers the journal writes for colours and occupants, and nothing else.
TEST(Codes, KeepTheNumbersTheJournalWritesAndNoOthers) {
    EXPECT_EQ(codeOf(SquareColor::Black), 5);
    EXPECT_EQ(codeOf(SquareColor::Red), 10);
    EXPECT_EQ(codeOf(Occupant::None), 0);
    EXPECT_EQ(codeOf(Occupant::Yellow), 1);
    EXPECT_EQ(codeOf(Occupant::White), 2);
    // Runs one past each end of the valid codes, 0 to 10, and through the gaps between them.
    for (int code = -1; code <= 11; ++code) {
        SCOPED_TRACE("code " + std::to_string(code));
        const auto color = colorFromCode(code);
        EXPECT_EQ(color.has_value(), code == 5 || code == 10);
        if (color) {
            EXPECT_EQ(codeOf(*color), code);
        }
        const auto occupant = occupantFromCode(code);
        EXPECT_EQ(occupant.has_value(), code >= 0 && code <= 2);
        if (occupant) {
            EXPECT_EQ(codeOf(*occupant), code);
        }
    }
}

} // namespace
} // namespace kelvor
