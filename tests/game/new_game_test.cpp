/*
 * Checks how a game begins: who moves first, what the preset shows before a game, and what Start
 * Game does. Start Game has two halves. beginNewGame() writes the journal record and returns the
 * message, and setUpNewGame() then fills the model and the view. The record is therefore made from
 * the state the previous game left behind, and the move registers outlive the new setup. Tests use
 * playStartGame() where the view calls themselves are examined.
 */
#include "game_fixture.h"

#include "model/palette.h"

#include <gmock/gmock.h>

#include <algorithm>

using namespace kelvor;
using namespace kelvor::test;
using ::testing::ElementsAre;
using ::testing::ElementsAreArray;

namespace {

// Top row first: White fills squares 48 to 63 and Yellow 0 to 15.
constexpr const char* StartPosition[] = {"WWWWWWWW", "WWWWWWWW", "........", "........",
                                         "........", "........", "YYYYYYYY", "YYYYYYYY"};

struct FirstPlayerCase {
    const char* time;
    std::vector<float> numbers;
    const char* message;
    std::size_t draws;
};

void PrintTo(const FirstPlayerCase& c, std::ostream* os) {
    *os << c.time;
}

class FirstPlayer : public ::testing::TestWithParam<FirstPlayerCase> {};

// The seconds of the time give the number of draws. The last number r decides by the whole part of
// 2 * r + 1: 1 means Yellow, anything else White. So 0.1 gives 1.2 and Yellow, while 0.5 gives 2
// and White.
TEST_P(FirstPlayer, SecondsSayHowManyNumbersAreDrawnAndTheLastOneDecides) {
    const FirstPlayerCase& c = GetParam();
    FixedTime time(c.time);
    ScriptedRandom random(c.numbers);
    EXPECT_STREQ(firstPlayerMessage(time, random), c.message);
    EXPECT_EQ(random.draws, c.draws);
}

// The times contain colons and some repeat, and GoogleTest accepts neither in test names, so the
// cases are named by index. In the row with no numbers the scripted source still has to answer 59
// draws.
INSTANTIATE_TEST_SUITE_P(
    Table, FirstPlayer,
    ::testing::Values(
        // No seconds, no draw: White.
        FirstPlayerCase{"10:20:00", {0.1f}, "WHITE moves first.", 0},
        FirstPlayerCase{"10:20:01", {0.1f}, "YELLOW moves first.", 1},
        FirstPlayerCase{"10:20:01", {0.5f}, "WHITE moves first.", 1},
        // Only the last of the draws counts.
        FirstPlayerCase{"23:59:03", {0.9f, 0.9f, 0.2f}, "YELLOW moves first.", 3},
        FirstPlayerCase{"00:00:03", {0.1f, 0.2f, 0.7f}, "WHITE moves first.", 3},
        FirstPlayerCase{"00:00:59", {}, "YELLOW moves first.", 59},
        // Single precision: 2 * 0.49999997 + 1 rounds to 2.0 (it would be
        // 1.99999994 in double precision, whose whole part is 1).
        FirstPlayerCase{"00:00:01", {0.49999997f}, "WHITE moves first.", 1},
        // The largest draw gives 3 in single precision: not Yellow.
        FirstPlayerCase{"00:00:01", {0.99999994f}, "WHITE moves first.", 1}),
    [](const auto& info) { return "Case" + std::to_string(info.index); });

TEST_F(GameFixture, StartGameSetsUpTheStartPositionWithPictures) {
    playStartGame();

    EXPECT_THAT(boardRows(model), ElementsAreArray(StartPosition));
    for (int i = 0; i < 64; ++i) {
        EXPECT_EQ(model.squareId(i), i);
        EXPECT_EQ(model.squareColor(i), checkerboardColor(i));
        const std::string image(pictureNameFor(model.occupant(i), checkerboardColor(i)));
        EXPECT_EQ(model.squarePicture(i), image);
        // Searched for anywhere in the list, so the order in which squares are shown is left open.
        EXPECT_NE(std::ranges::find(view.calls, "visible " + std::to_string(i)), view.calls.end());
        EXPECT_NE(std::ranges::find(view.calls, "show " + std::to_string(i) + " " + image),
                  view.calls.end());
    }
    // The loop takes its expectations from checkerboardColor() and pictureNameFor(). These fixed
    // values would catch a mistake in those helpers that the loop would share.
    EXPECT_EQ(model.squareColor(0), SquareColor::Black);
    EXPECT_EQ(model.squareColor(7), SquareColor::Red);
    EXPECT_EQ(model.squareColor(63), SquareColor::Black);
    EXPECT_EQ(model.squarePicture(9), "YellowB.bmp");
    EXPECT_EQ(model.squarePicture(17), "board2.bmp");
    EXPECT_EQ(model.squarePicture(49), "WhiteR.bmp");
}

TEST_F(GameFixture, StartGameFillsThePaletteWithoutTouchingItsViewsOrImages) {
    playStartGame();
    for (int slot = 64; slot <= 69; ++slot) {
        EXPECT_EQ(model.squareOccupant(slot), paletteSlot(slot).occupant) << slot;
        EXPECT_EQ(model.squareColor(slot), paletteSlot(slot).color) << slot;
        EXPECT_EQ(model.squareId(slot), slot);
        EXPECT_FALSE(model.squarePicture(slot).has_value());
        for (const std::string& call : view.calls) {
            // Calls read like "show 17 board2.bmp", so a space and the number find a slot. No
            // number from 0 to 63 begins with 64 to 69, so board squares cannot match.
            std::string named = " ";
            named += std::to_string(slot);
            EXPECT_EQ(call.find(named), std::string::npos) << call;
        }
    }
    EXPECT_EQ(model.squareOccupant(64), Occupant::Yellow);
    EXPECT_EQ(model.squareColor(64), SquareColor::Red);
    EXPECT_EQ(model.squareOccupant(69), Occupant::White);
    EXPECT_EQ(model.squareColor(69), SquareColor::Black);
    // The spare entry is never written.
    EXPECT_FALSE(model.squareId(70) || model.squareColor(70) || model.squareOccupant(70) ||
                 model.squarePicture(70));
}

TEST_F(GameFixture, StartGameWritesTheJournalFirstAndChangesNothingUntilTheMessageIsDismissed) {
    // A position unlike the start position, with one Yellow on 35, so that a setup made too early
    // would show.
    setBoard(model, {"........", "........", "........", "...Y....", "........", "........",
                     "........", "........"});
    model.setMoveFrom(3);
    model.setMoveTo(12);
    const BoardModel before = model;

    EXPECT_EQ(game.beginNewGame(), "WHITE moves first.");
    // The first six bytes are the whole first line, with 99 where a move's record has its source
    // square.
    EXPECT_EQ(journalBytes().substr(0, 6), " 99 \r\n");
    EXPECT_EQ(boardRows(model), boardRows(before));
    EXPECT_EQ(pictureNames(model), pictureNames(before));
    EXPECT_TRUE(view.calls.empty());

    game.setUpNewGame(view);
    ASSERT_FALSE(view.calls.empty());
    EXPECT_THAT(boardRows(model), ElementsAreArray(StartPosition));
    // The registers survive a new game.
    EXPECT_EQ(model.moveFrom(), 3);
    EXPECT_EQ(model.moveTo(), 12);
}

// With no drop made, the source register is empty and square 0 is described instead: black (5)
// with Yellow (1). Its picture line is blank because the preset records no names and the record is
// written before setup. The empty target register leaves line five blank.
TEST_F(GameFixture, GameStartRecordOfAFreshRunDescribesSquareZeroAndLeavesLineFiveEmpty) {
    game.presetOnLoad(view);
    playStartGame();
    EXPECT_EQ(journalBytes(), " 99 \r\n\r\n 5 \r\n 1 \r\n\r\n\r\n 5 \r\n 1 \r\n");
}

TEST_F(GameFixture, GameStartRecordDescribesTheSquaresOfTheLastDrop) {
    startGame();
    game.dropPiece(view, {9, 17});
    playStartGame();
    // The squares are described as they are after the drop: 9 is empty and 17 holds Yellow. A
    // move's own record shows them as they were before it.
    EXPECT_EQ(journalBytes(),
              " 99 \r\nboard3.bmp\r\n 5 \r\n 0 \r\n 17 \r\nYellowR.bmp\r\n 10 \r\n 1 \r\n");
}

// The preset gives the board its pieces, ids and colours but hides every square. Palette,
// registers and journal file stay empty until later calls fill them.
TEST_F(GameFixture, PresetHidesTheBoardAndRecordsNoImageNames) {
    game.presetOnLoad(view);

    EXPECT_THAT(boardRows(model), ElementsAreArray(StartPosition));
    for (int i = 0; i < 64; ++i) {
        EXPECT_EQ(model.squareId(i), i);
        EXPECT_EQ(model.squareColor(i), checkerboardColor(i));
        EXPECT_FALSE(model.squarePicture(i).has_value());
        EXPECT_NE(std::ranges::find(view.calls, "hidden " + std::to_string(i)), view.calls.end());
    }
    EXPECT_EQ(std::ranges::count_if(view.calls,
                                    [](const std::string& c) { return c.starts_with("visible"); }),
              0);
    for (int slot = 64; slot <= 70; ++slot) {
        EXPECT_FALSE(model.squareOccupant(slot) || model.squareColor(slot));
    }
    EXPECT_FALSE(model.moveFrom() || model.moveTo());
    EXPECT_FALSE(dir.exists("LastMove.dat"));
}

TEST_F(GameFixture, StartGameAfterAWinClearsTheWinnerLineAndReopensPlay) {
    startGame();
    // Yellow on 59 has already won, so the drop from 8 to 16 only announces it.
    setBoard(model, {"...Y....", "........", "........", "........", "........", "........",
                     "Y.......", "........"});
    ASSERT_EQ(game.dropPiece(view, {8, 16}).winner, "The Winner is YELLOW.");

    startGame();
    const DropOutcome outcome = game.dropPiece(view, {9, 17});
    EXPECT_EQ(model.occupant(17), Occupant::Yellow);
    EXPECT_EQ(outcome.kind, DropKind::Step);
    EXPECT_EQ(outcome.winner, "");
}

TEST_F(GameFixture, TwoStartGamesInOneSecondDrawFromTheSameSequence) {
    time.set("08:15:02");
    startGame();
    startGame();
    // Two seconds mean two draws for each game, and the count runs on across both: 2 + 2 = 4.
    EXPECT_EQ(random.draws, 4u);
}

} // namespace
