#include "model/board_model.h"
#include "model/codes.h"

#include <gtest/gtest.h>

#include <climits>
#include <string>

namespace kelvor {
namespace {

// A model with cells set at both ends of the entries and both registers set.
BoardModel someModel() {
    BoardModel model;
    for (int entry : {0, 63, SpareEntry}) {
        model.identifySquare(entry);
        model.setSquare(entry, "YellowB.bmp", SquareColor::Black, Occupant::Yellow);
    }
    model.setMoveFrom(9);
    model.setMoveTo(17);
    return model;
}

class EntryOutsideTheModel : public ::testing::TestWithParam<int> {};

TEST_P(EntryOutsideTheModel, ReadsUnsetAndChangesNothingWhenWritten) {
    const int entry = GetParam();
    BoardModel model = someModel();
    const BoardModel before = model;

    model.identifySquare(entry);
    model.setSquare(entry, "WhiteR.bmp", SquareColor::Red, Occupant::White);
    model.setSquareImage(entry, std::nullopt);
    model.setSquareColor(entry, std::nullopt);
    model.setSquareOccupant(entry, std::nullopt);
    model.setMoveFrom(entry);
    model.setMoveTo(entry);

    EXPECT_EQ(model, before);
    EXPECT_EQ(model.moveFrom(), 9);
    EXPECT_EQ(model.moveTo(), 17);
    EXPECT_EQ(model.squareId(entry), std::nullopt);
    EXPECT_EQ(model.squareColor(entry), std::nullopt);
    EXPECT_EQ(model.squareOccupant(entry), std::nullopt);
    EXPECT_EQ(model.squareImage(entry), std::nullopt);
    EXPECT_EQ(model.occupant(entry), Occupant::None);
}

// Just outside both ends, the journal's game-start marker, and the extremes.
INSTANTIATE_TEST_SUITE_P(Entries, EntryOutsideTheModel,
                         ::testing::Values(-1, EntryCount, NoMoveMarker, INT_MIN, INT_MAX));

TEST(BoardModel, EveryEntryFromZeroToSeventyHasItsOwnCells) {
    BoardModel model;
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
    EXPECT_EQ(model.moveToIndex(), 0);
}

// The numbers the journal writes for colours and occupants, and nothing else.
TEST(Codes, KeepTheNumbersTheJournalWritesAndNoOthers) {
    EXPECT_EQ(codeOf(SquareColor::Black), 5);
    EXPECT_EQ(codeOf(SquareColor::Red), 10);
    EXPECT_EQ(codeOf(Occupant::None), 0);
    EXPECT_EQ(codeOf(Occupant::Yellow), 1);
    EXPECT_EQ(codeOf(Occupant::White), 2);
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
