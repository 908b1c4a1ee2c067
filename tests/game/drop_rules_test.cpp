/*
 * Checks what a drop does to the model, the view and the journal, down to the exact bytes and the
 * order of the view calls. A step goes to an empty square of the other colour, a capture to an
 * opposing piece on the same colour, and a win is looked for before the drop is carried out. Drops
 * from the palette follow rules of their own. The exact call lists depend on startGame() leaving
 * view.calls empty after SetUp().
 */
#include "game_fixture.h"

#include <gmock/gmock.h>

#include <algorithm>

using namespace kelvor;
using namespace kelvor::test;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace {

// Two blocks of four lines, source then target: square, picture, colour (5 black, 10 red) and
// occupant (0 none, 1 Yellow, 2 White). They describe the squares before the move, so 9 still
// holds Yellow and 17 is still empty.
constexpr char StepRecord9To17[] =
    " 9 \r\nYellowB.bmp\r\n 5 \r\n 1 \r\n 17 \r\nboard2.bmp\r\n 10 \r\n 0 \r\n";

class DropRules : public GameFixture {
  protected:
    void SetUp() override { startGame(); }
};

// The piece's picture follows the colour it lands on, so YellowB.bmp on black 9 becomes
// YellowR.bmp on red 17. The square left behind gets the empty picture of its own colour, and the
// squares' colours stay as they are.
TEST_F(DropRules, YellowStepsOntoAnEmptySquareOfTheOtherColour) {
    game.dropPiece(view, {9, 17});

    EXPECT_EQ(journalBytes(), StepRecord9To17);
    EXPECT_THAT(view.calls, ElementsAre("show 9 board3.bmp", "show 17 YellowR.bmp"));
    EXPECT_EQ(model.occupant(9), Occupant::None);
    EXPECT_EQ(model.squarePicture(9), "board3.bmp");
    EXPECT_EQ(model.occupant(17), Occupant::Yellow);
    EXPECT_EQ(model.squarePicture(17), "YellowR.bmp");
    EXPECT_EQ(model.squareColor(9), SquareColor::Black);
    EXPECT_EQ(model.squareColor(17), SquareColor::Red);
    EXPECT_EQ(model.moveFrom(), 9);
    EXPECT_EQ(model.moveTo(), 17);
}

TEST_F(DropRules, WhiteStepsFromRedOntoBlack) {
    game.dropPiece(view, {49, 41});
    EXPECT_THAT(view.calls, ElementsAre("show 49 board2.bmp", "show 41 WhiteB.bmp"));
    EXPECT_EQ(journalBytes(),
              " 49 \r\nWhiteR.bmp\r\n 10 \r\n 2 \r\n 41 \r\nboard3.bmp\r\n 5 \r\n 0 \r\n");
}

// Whether a move writes its pictures before or after the model is no one's
// business: nothing reads the model in between. What a player and the
// inspection aids see is that, after it, each square shows what the model
// records for it.
TEST_F(DropRules, AfterAStepOrACaptureEachSquareShowsWhatTheModelRecords) {
    for (const Move move : {Move{9, 17}, Move{0, 54}}) {
        // Without this the second move's list would still begin with the two calls of the first.
        view.calls.clear();
        game.dropPiece(view, move);
        EXPECT_THAT(view.calls, ElementsAre("show " + std::to_string(move.from.number()) + " " +
                                                *model.squarePicture(move.from),
                                            "show " + std::to_string(move.to.number()) + " " +
                                                *model.squarePicture(move.to)));
        // The view agreeing with the model is not enough, since both could hold the same wrong
        // picture. These checks tie the model's names to occupant and colour. Both moves are
        // Yellow's, one ending on red 17 and one on black 54.
        EXPECT_EQ(model.squarePicture(move.from),
                  pictureNameFor(Occupant::None, *model.squareColor(move.from)));
        EXPECT_EQ(model.squarePicture(move.to),
                  pictureNameFor(Occupant::Yellow, *model.squareColor(move.to)));
    }
}

// Both squares are black, which is what a capture needs. The record keeps the captured White as
// the target's picture and occupant 2, although the model shows Yellow there afterwards.
TEST_F(DropRules, AFarCaptureReplacesTheOpposingPiece) {
    game.dropPiece(view, {0, 54});

    EXPECT_THAT(view.calls, ElementsAre("show 0 board3.bmp", "show 54 YellowB.bmp"));
    EXPECT_EQ(model.occupant(0), Occupant::None);
    EXPECT_EQ(model.occupant(54), Occupant::Yellow);
    EXPECT_EQ(model.squarePicture(54), "YellowB.bmp");
    EXPECT_EQ(journalBytes(),
              " 0 \r\nYellowB.bmp\r\n 5 \r\n 1 \r\n 54 \r\nWhiteB.bmp\r\n 5 \r\n 2 \r\n");
}

TEST_F(DropRules, WhiteCapturesOnRed) {
    // The first string is the top row, squares 56 to 63, and the last is 0 to 7. The W in the
    // second string is therefore 48 + 1 = 49, and the Y in the seventh is 8.
    setBoard(model, {"........", ".W......", "........", "........", "........", "........",
                     "Y.......", "........"});
    game.dropPiece(view, {49, 8}); // both red
    EXPECT_THAT(view.calls, ElementsAre("show 49 board2.bmp", "show 8 WhiteR.bmp"));
    EXPECT_EQ(model.occupant(8), Occupant::White);
}

struct Rejection {
    const char* name;
    int from;
    int to;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// Rejection. Failures then name the squares rather than dump the bytes.
void PrintTo(const Rejection& r, std::ostream* os) {
    *os << r.from << " onto " << r.to;
}

class RejectedDrop : public DropRules, public ::testing::WithParamInterface<Rejection> {};

TEST_P(RejectedDrop, LeavesModelViewsAndJournalAsTheyWere) {
    const std::string journalBefore = journalBytes();
    // The parts of the model are compared one by one, because a rejected drop does change the move
    // registers.
    const BoardModel before = model;
    const Rejection& r = GetParam();

    game.dropPiece(view, {r.from, r.to});

    EXPECT_THAT(view.calls, IsEmpty());
    EXPECT_EQ(journalBytes(), journalBefore);
    EXPECT_EQ(occupants(model), occupants(before));
    EXPECT_EQ(colors(model), colors(before));
    EXPECT_EQ(pictureNames(model), pictureNames(before));
    // Every drop that gets past the winner test records its squares.
    EXPECT_EQ(model.moveFrom(), r.from);
    EXPECT_EQ(model.moveTo(), r.to);
}

// Each row breaks the rule for a step or a capture, or has nothing to drag. Yellow from 9 to 18
// finds an empty square, but both are black. White from 49 to 0 finds an opponent, but goes from
// red to black.
INSTANTIATE_TEST_SUITE_P(Table, RejectedDrop,
                         ::testing::Values(Rejection{"EmptySource", 20, 29}, // nothing was dragged
                                           Rejection{"EmptyOntoItself", 20,
                                                     20}, // nothing was dragged
                                           Rejection{"WhiteOntoYellowOtherColour", 49, 0},
                                           Rejection{"YellowOntoEmptySameColour", 9, 18},
                                           Rejection{"WhiteOntoWhiteSameColour", 49, 56},
                                           Rejection{"YellowOntoYellowSameColour", 0, 9},
                                           Rejection{"PieceOntoItself", 9, 9},
                                           Rejection{"PieceOntoOwnPieceOtherColour", 9, 10}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(DropRules, TheWinnerIsAnnouncedAtTheDropAfterTheWinningMove) {
    setBoard(model, {"....W...", "...Y....", "........", "........", "........", "........",
                     "........", "Y......."});
    // 51 (red) captures White on 60 (red): carried out like any move.
    game.dropPiece(view, {51, 60});
    EXPECT_THAT(view.calls, ElementsAre("show 51 board2.bmp", "show 60 YellowR.bmp"));
    const std::string journalAfterWin = journalBytes();
    const BoardModel afterWin = model;

    view.calls.clear();
    // From black 0 to the empty red square 8 would be an ordinary step, so it is the win on 60
    // that stops it.
    const DropOutcome declaring = game.dropPiece(view, {0, 8});
    EXPECT_EQ(declaring.winner, "The Winner is YELLOW.");
    EXPECT_EQ(declaring.refusal, Refusal::GameWon);
    EXPECT_THAT(view.calls, IsEmpty());
    EXPECT_EQ(occupants(model), occupants(afterWin));
    EXPECT_EQ(model.moveFrom(), 51); // the announcing drop records nothing
    EXPECT_EQ(journalBytes(), journalAfterWin);

    // And again at every drop until the board changes.
    const DropOutcome again = game.dropPiece(view, {0, 0});
    EXPECT_EQ(again.winner, "The Winner is YELLOW.");
    EXPECT_EQ(again.refusal, Refusal::GameOver);
    EXPECT_THAT(view.calls, IsEmpty());
}

// Yellow stands on 56 in the top row and White on 1 in the bottom row. Yellow's goal takes
// precedence when both are reached.
TEST_F(DropRules, YellowIsAnnouncedWhenBothHaveReachedTheirGoal) {
    setBoard(model, {"Y.......", "........", "........", "........", "........", "........",
                     "........", ".W......"});
    EXPECT_EQ(game.dropPiece(view, {56, 48}).winner, "The Winner is YELLOW.");
    EXPECT_THAT(view.calls, IsEmpty());
}

TEST_F(DropRules, WhiteWinsOnTheBottomRow) {
    setBoard(model, {"........", "........", "........", "........", "........", "........",
                     "........", "..W....."});
    EXPECT_EQ(game.dropPiece(view, {2, 10}).winner, "The Winner is WHITE.");
    EXPECT_THAT(view.calls, IsEmpty());
    EXPECT_EQ(model.occupant(2), Occupant::White);
}

TEST_F(DropRules, PaletteDropOntoAnEmptySquarePlacesAPieceAndRecordsNothing) {
    const std::string journalBefore = journalBytes();
    game.dropPiece(view, {64, 17}); // Yellow on red onto the empty red square 17

    EXPECT_THAT(view.calls, ElementsAre("show 64 YellowR.bmp", "show 17 YellowR.bmp"));
    EXPECT_EQ(model.occupant(17), Occupant::Yellow);
    // A palette placement changes the occupant and the view but not the recorded picture name.
    // This differs from a step or a capture, after which view and model agree.
    EXPECT_EQ(model.squarePicture(17), "board2.bmp");
    EXPECT_EQ(journalBytes(), journalBefore);
}

TEST_F(DropRules, PaletteDropOntoAnOpponentGoesOnToACapture) {
    game.dropPiece(view, {64, 49}); // Yellow on red onto White on red square 49

    // The first two calls are the palette copy, the last two the capture that follows it. The
    // capture treats slot 64 like a square of the board: it is emptied and gets the empty red
    // picture.
    EXPECT_THAT(view.calls, ElementsAre("show 64 YellowR.bmp", "show 49 YellowR.bmp",
                                        "show 64 board2.bmp", "show 49 YellowR.bmp"));
    // The record shows both squares after the palette step; the slot has no picture name yet.
    EXPECT_EQ(journalBytes(), " 64 \r\n\r\n 10 \r\n 1 \r\n 49 \r\nWhiteR.bmp\r\n 10 \r\n 1 \r\n");
    EXPECT_EQ(model.occupant(64), Occupant::None);
    EXPECT_EQ(model.squarePicture(64), "board2.bmp");
    EXPECT_EQ(model.occupant(49), Occupant::Yellow);
    EXPECT_EQ(model.squarePicture(49), "YellowR.bmp");
}

TEST_F(DropRules, PaletteEmptySlotClearsASquareOfItsColour) {
    const std::string journalBefore = journalBytes();
    game.dropPiece(view, {67, 0}); // empty black onto Yellow on black

    EXPECT_THAT(view.calls, ElementsAre("show 67 Board3.bmp", "show 0 Board3.bmp"));
    EXPECT_EQ(model.occupant(0), Occupant::None);
    // As with a placed piece, the recorded name stays that of the earlier picture, while the view
    // shows the slot's Board3.bmp.
    EXPECT_EQ(model.squarePicture(0), "YellowB.bmp");
    EXPECT_EQ(journalBytes(), journalBefore);
}

// A palette slot can only be copied onto a square of its own colour, and the other colour leaves
// even the slot's view alone.
TEST_F(DropRules, PaletteDropOntoTheOtherColourDoesNothing) {
    const BoardModel before = model;
    game.dropPiece(view, {65, 17}); // black slot onto a red square
    EXPECT_THAT(view.calls, IsEmpty());
    EXPECT_EQ(occupants(model), occupants(before));
}

// Numbers outside 0..70 make no position, so no such drop can be asked for.
TEST_F(DropRules, DropsOutsideTheViewsAreIgnored) {
    const BoardModel before = model;
    for (auto [from, to] : {std::pair{SpareEntry, 17}, std::pair{9, SpareEntry}}) {
        game.dropPiece(view, {from, to});
    }
    EXPECT_THAT(view.calls, IsEmpty());
    EXPECT_EQ(occupants(model), occupants(before));
    // Such a drop ends before the registers are written, unlike the rejected drops in the table,
    // which do record their squares.
    EXPECT_FALSE(model.moveFrom().has_value());
}

TEST_F(DropRules, AnyNumberOfMovesInARowKeepEverySquaresColour) {
    // The first four are steps that alternate between red and black. The drops 41 onto 50 and 0
    // onto 52 capture White on black squares, so both kinds of move are covered in one run.
    const std::pair<int, int> moves[] = {{9, 17},  {17, 25}, {25, 33}, {33, 41},
                                         {41, 50}, {54, 45}, {45, 38}, {0, 52}};
    for (auto [from, to] : moves) {
        game.dropPiece(view, {from, to});
    }
    for (int i = 0; i < 64; ++i) {
        EXPECT_EQ(model.squareColor(i), checkerboardColor(i)) << i;
    }
    EXPECT_EQ(model.occupant(52), Occupant::Yellow);
}

} // namespace
