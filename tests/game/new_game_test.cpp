#include "game_fixture.h"

#include "game/palette.h"

#include <gmock/gmock.h>

#include <algorithm>

using namespace kelvor;
using namespace kelvor::test;
using ::testing::ElementsAre;
using ::testing::ElementsAreArray;

namespace {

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

TEST_P(FirstPlayer, SecondsSayHowManyNumbersAreDrawnAndTheLastOneDecides) {
    const FirstPlayerCase& c = GetParam();
    FixedTime time(c.time);
    ScriptedRandom random(c.numbers);
    EXPECT_STREQ(firstPlayerMessage(time, random), c.message);
    EXPECT_EQ(random.draws, c.draws);
}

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
    game.startGame(view);

    EXPECT_THAT(boardRows(model), ElementsAreArray(StartPosition));
    for (int i = 0; i < 64; ++i) {
        EXPECT_EQ(model.SquareId[i], i);
        EXPECT_EQ(model.SquareColor[i], checkerboardColor(i));
        const std::string image(imageFor(model.occupant(i), checkerboardColor(i)));
        EXPECT_EQ(model.SquareImage[i], image);
        EXPECT_NE(std::ranges::find(view.calls, "visible " + std::to_string(i)), view.calls.end());
        EXPECT_NE(std::ranges::find(view.calls, "show " + std::to_string(i) + " " + image),
                  view.calls.end());
    }
    EXPECT_EQ(model.SquareColor[0], ColorBlack);
    EXPECT_EQ(model.SquareColor[7], ColorRed);
    EXPECT_EQ(model.SquareColor[63], ColorBlack);
    EXPECT_EQ(model.SquareImage[9], "YellowB.bmp");
    EXPECT_EQ(model.SquareImage[17], "board2.bmp");
    EXPECT_EQ(model.SquareImage[49], "WhiteR.bmp");
}

TEST_F(GameFixture, StartGameFillsThePaletteWithoutTouchingItsViewsOrImages) {
    game.startGame(view);
    for (int slot = 64; slot <= 69; ++slot) {
        EXPECT_EQ(model.SquareOccupant[slot], paletteSlot(slot).occupant) << slot;
        EXPECT_EQ(model.SquareColor[slot], paletteSlot(slot).color) << slot;
        EXPECT_EQ(model.SquareId[slot], slot);
        EXPECT_FALSE(model.SquareImage[slot].has_value());
        for (const std::string& call : view.calls) {
            EXPECT_EQ(call.find(" " + std::to_string(slot)), std::string::npos) << call;
        }
    }
    EXPECT_EQ(model.SquareOccupant[64], YellowPiece);
    EXPECT_EQ(model.SquareColor[64], ColorRed);
    EXPECT_EQ(model.SquareOccupant[69], WhitePiece);
    EXPECT_EQ(model.SquareColor[69], ColorBlack);
    // The spare entry is never written.
    EXPECT_FALSE(model.SquareId[70] || model.SquareColor[70] || model.SquareOccupant[70] ||
                 model.SquareImage[70]);
}

TEST_F(GameFixture, StartGameWritesTheJournalFirstAndChangesNothingUntilTheMessageIsDismissed) {
    setBoard(model, {"........", "........", "........", "...Y....", "........", "........",
                     "........", "........"});
    model.MoveFrom = 3;
    model.MoveTo = 12;
    const BoardModel before = model;
    bool checked = false;
    view.onMessage = [&](const std::string& text) {
        EXPECT_EQ(text, "WHITE moves first.");
        EXPECT_EQ(journalBytes().substr(0, 6), " 99 \r\n");
        EXPECT_EQ(boardRows(model), boardRows(before));
        EXPECT_EQ(model.SquareImage, before.SquareImage);
        checked = true;
    };
    view.calls.push_back("start");
    game.startGame(view);

    EXPECT_TRUE(checked);
    ASSERT_GE(view.calls.size(), 3u);
    EXPECT_EQ(view.calls[1], "message WHITE moves first.");
    EXPECT_EQ(view.calls[2], "winner ");
    // The registers survive a new game.
    EXPECT_EQ(model.MoveFrom, 3);
    EXPECT_EQ(model.MoveTo, 12);
}

TEST_F(GameFixture, GameStartRecordOfAFreshRunDescribesSquareZeroAndLeavesLineFiveEmpty) {
    game.presetOnLoad(view);
    game.startGame(view);
    EXPECT_EQ(journalBytes(), " 99 \r\n\r\n 5 \r\n 1 \r\n\r\n\r\n 5 \r\n 1 \r\n");
}

TEST_F(GameFixture, GameStartRecordDescribesTheSquaresOfTheLastDrop) {
    startGame();
    game.dropPiece(view, 9, 17);
    game.startGame(view);
    EXPECT_EQ(journalBytes(),
              " 99 \r\nboard3.bmp\r\n 5 \r\n 0 \r\n 17 \r\nYellowR.bmp\r\n 10 \r\n 1 \r\n");
}

TEST_F(GameFixture, PresetHidesTheBoardAndRecordsNoImageNames) {
    game.presetOnLoad(view);

    EXPECT_THAT(boardRows(model), ElementsAreArray(StartPosition));
    for (int i = 0; i < 64; ++i) {
        EXPECT_EQ(model.SquareId[i], i);
        EXPECT_EQ(model.SquareColor[i], checkerboardColor(i));
        EXPECT_FALSE(model.SquareImage[i].has_value());
        EXPECT_NE(std::ranges::find(view.calls, "hidden " + std::to_string(i)), view.calls.end());
    }
    EXPECT_EQ(std::ranges::count_if(view.calls,
                                    [](const std::string& c) {
                                        return c.starts_with("visible") ||
                                               c.starts_with("winner") || c.starts_with("message");
                                    }),
              0);
    for (int slot = 64; slot <= 70; ++slot) {
        EXPECT_FALSE(model.SquareOccupant[slot] || model.SquareColor[slot]);
    }
    EXPECT_FALSE(model.MoveFrom || model.MoveTo);
    EXPECT_FALSE(dir.exists("LastMove.dat"));
}

TEST_F(GameFixture, StartGameAfterAWinClearsTheWinnerLineAndReopensPlay) {
    startGame();
    setBoard(model, {"...Y....", "........", "........", "........", "........", "........",
                     "Y.......", "........"});
    game.dropPiece(view, 8, 16);
    ASSERT_EQ(view.calls.front(), "winner The Winner is YELLOW.");

    startGame();
    game.dropPiece(view, 9, 17);
    EXPECT_EQ(model.occupant(17), YellowPiece);
    EXPECT_EQ(std::ranges::count(view.calls, "beep"), 0);
}

TEST_F(GameFixture, TwoStartGamesInOneSecondDrawFromTheSameSequence) {
    time.set("08:15:02");
    startGame();
    startGame();
    EXPECT_EQ(random.draws, 4u);
}

} // namespace
