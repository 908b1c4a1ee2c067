/*
 * Pins down the text of a journal record and the rules for reading it back, all in memory. A board
 * model is encoded to eight lines, decodeRecord splits such text into eight values, and
 * checkMoveRecord accepts them as a move or rejects them. The tests compare exact text, send moves
 * through the whole round trip, and show that a game-start record decodes but is no move. Tables
 * and short checks then cover single lines, line ends and the text of numbers.
 */
#include "journal/journal_record.h"
#include "journal/journal_value.h"
#include "model/palette.h"

#include "board_text.h"

#include <gtest/gtest.h>

using namespace kelvor;
using namespace kelvor::test;

namespace {

TEST(JournalRecord, NumbersArePaddedNamesAreBareUnsetCellsAreEmptyLines) {
    BoardModel model;
    model.setMoveFrom(9);
    model.setSquarePicture(9, "YellowB.bmp");
    model.setSquareColor(9, SquareColor::Black);
    model.setSquareOccupant(9, Occupant::Yellow);
    // moveTo unset: its line is empty and its fields are those of square 0.
    model.setSquareColor(0, SquareColor::Black);

    // Each half is index, picture, colour and occupant. The second half has no index, picture or
    // occupant and so gives empty lines, while the colour set on square 0 still appears as 5.
    EXPECT_EQ(encodeMoveRecord(model), " 9 \r\nYellowB.bmp\r\n 5 \r\n 1 \r\n\r\n\r\n 5 \r\n\r\n");
    // Only the first line differs from the move's record: 99 stands where the 9 was.
    EXPECT_EQ(encodeGameStartRecord(model),
              " 99 \r\nYellowB.bmp\r\n 5 \r\n 1 \r\n\r\n\r\n 5 \r\n\r\n");
}

TEST(JournalRecord, EveryRecordTheProgramWritesReadsBackAsAMove) {
    BoardModel model;
    setBoard(model, {"WWWWWWWW", "WWWWWWWW", "........", "........", "........", "........",
                     "YYYYYYYY", "YYYYYYYY"});
    // A square as the program can hold it: its own colour, and the picture of
    // that colour and the occupant; a palette slot as a new game leaves it.
    const auto hold = [&model](int i, Occupant occupant) {
        // A palette entry ignores the occupant passed in and has no picture, so the round trip
        // also covers an empty picture line that must come back as no picture.
        if (Position(i).isPaletteEntry()) {
            model.setSquareColor(i, paletteSlot(i).color);
            model.setSquareOccupant(i, paletteSlot(i).occupant);
            model.setSquarePicture(i, std::nullopt);
            return;
        }
        // checkerboardColor is asked only about board squares; an index that is neither a palette
        // entry nor a board square is given red.
        const SquareColor color =
            Position(i).isBoardSquare() ? checkerboardColor(i) : SquareColor::Red;
        model.setSquareColor(i, color);
        model.setSquareOccupant(i, occupant);
        model.setSquarePicture(i, std::string(pictureNameFor(occupant, color)));
    };
    // The six sources and four targets make 24 pairs, and the one with 17 twice is skipped: the
    // second hold would overwrite what the first had set.
    for (int from : {0, 9, 17, 63, 64, 70}) {
        for (int to : {1, 17, 54, 69}) {
            if (to == from) {
                continue;
            }
            model.setMoveFrom(from);
            model.setMoveTo(to);
            hold(from, Occupant::Yellow);
            hold(to, Occupant::None);
            // Reading has two stages: decodeRecord needs only enough lines, and checkMoveRecord
            // then judges whether the values form a move.
            const auto values = decodeRecord(encodeMoveRecord(model));
            ASSERT_TRUE(values);
            const auto record = checkMoveRecord(*values);
            ASSERT_TRUE(record) << from << " " << to;
            EXPECT_EQ(record->from.index, from);
            EXPECT_EQ(record->from.picture, model.squarePicture(from));
            EXPECT_EQ(record->from.color, model.squareColor(from));
            EXPECT_EQ(record->from.occupant, model.squareOccupant(from));
            EXPECT_EQ(record->to.index, to);
            EXPECT_EQ(record->to.picture, model.squarePicture(to));
            EXPECT_EQ(record->to.color, model.squareColor(to));
            EXPECT_EQ(record->to.occupant, model.squareOccupant(to));
        }
    }
}

TEST(JournalRecord, AGameStartRecordCancelsNothing) {
    BoardModel model;
    setBoard(model, {"WWWWWWWW", "WWWWWWWW", "........", "........", "........", "........",
                     "YYYYYYYY", "YYYYYYYY"});
    model.setMoveFrom(9);
    model.setMoveTo(17);
    const auto values = decodeRecord(encodeGameStartRecord(model));
    ASSERT_TRUE(values);
    // The marker in the first value is what sets this record apart; the other seven lines are
    // those of the move from 9 to 17.
    EXPECT_EQ(wholeNumber((*values)[0]), NoMoveMarker);
    EXPECT_FALSE(checkMoveRecord(*values));
}

struct LineCase {
    const char* line;
    JournalValue value;
};

void PrintTo(const LineCase& c, std::ostream* os) {
    *os << '"' << c.line << '"';
}

class ReadingRule : public ::testing::TestWithParam<LineCase> {};

TEST_P(ReadingRule, TrimsSpacesAndTellsNumbersFromNames) {
    EXPECT_EQ(parseJournalLine(GetParam().line), GetParam().value);
}

// A number is an optional sign and digits, with or without a decimal point. An exponent, a hex
// prefix, an inner space or a lone sign or point makes the line a name. Outer spaces are dropped,
// and a line of nothing but spaces counts as empty.
INSTANTIATE_TEST_SUITE_P(
    Table, ReadingRule,
    ::testing::Values(LineCase{" 9 ", 9.0}, LineCase{"17", 17.0}, LineCase{" -3 ", -3.0},
                      LineCase{"+5", 5.0}, LineCase{" 9.5 ", 9.5}, LineCase{"", std::monostate{}},
                      LineCase{"    ", std::monostate{}}, LineCase{"YellowB.bmp", "YellowB.bmp"},
                      LineCase{" board2.bmp ", "board2.bmp"}, LineCase{"9 9", "9 9"},
                      LineCase{"1e3", "1e3"}, LineCase{"-", "-"}, LineCase{".", "."},
                      LineCase{"0x10", "0x10"}),
    [](const auto& info) { return "Line" + std::to_string(info.index); });

TEST(ReadingRule, EightLinesMakeARecordAndALastLineNeedsNoLineEnd) {
    EXPECT_TRUE(decodeRecord("1\r\n2\r\n3\r\n4\r\n5\r\n6\r\n7\r\n8"));
    EXPECT_TRUE(decodeRecord("1\n2\n3\n4\n5\n6\n7\n8\n"));
    // Lines after the eighth are ignored.
    EXPECT_TRUE(decodeRecord("1\r\n2\r\n3\r\n4\r\n5\r\n6\r\n7\r\n8\r\nextra\r\n"));
    // The line end after 7 does not begin an empty eighth line, so this text is one line short.
    EXPECT_FALSE(decodeRecord("1\r\n2\r\n3\r\n4\r\n5\r\n6\r\n7\r\n"));
    EXPECT_FALSE(decodeRecord(""));
    // Eight empty lines are enough for a record, and each value is then unset.
    const auto values = decodeRecord("\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n");
    ASSERT_TRUE(values);
    for (const auto& value : *values) {
        EXPECT_TRUE(std::holds_alternative<std::monostate>(value));
    }
}

TEST(NumberText, HasALeadingSpaceUnlessNegative) {
    // The space after a number in a record is not part of this text: numberText gives " 9" where
    // the record has " 9 ".
    EXPECT_EQ(numberText(9), " 9");
    EXPECT_EQ(numberText(0), " 0");
    EXPECT_EQ(numberText(-4), "-4");
    EXPECT_EQ(numberText(std::optional<int>()), "");
    EXPECT_EQ(valueText(9.5), " 9.5");
    // A whole value held as a floating-point number is written without a decimal point.
    EXPECT_EQ(valueText(99.0), " 99");
    EXPECT_EQ(valueText(std::string("x.bmp")), "x.bmp");
    EXPECT_EQ(valueText(std::monostate{}), "");
}

} // namespace
