/*
 * Tests how Game::cancelLastMove() takes back the last move, and when it leaves the board alone.
 * Each test begins with a started game, then drops pieces or writes a LastMove.dat of its own, and
 * cancels. The effect is checked in up to three places: the model, the calls the view received,
 * and the outcome. The view is told of squares in the order of the record, even when their picture
 * stays the same, while the outcome lists only squares whose picture changed.
 */
#include "game_fixture.h"

#include <gmock/gmock.h>

#include <filesystem>

using namespace kelvor;
using namespace kelvor::test;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace {

class CancelLastMove : public GameFixture {
  protected:
    void SetUp() override {
        game.presetOnLoad(view);
        startGame();
    }
    // Forgets the earlier calls first, so that view.calls holds only what this cancel showed and
    // nothing from the drops before it.
    CancelOutcome cancel() {
        view.calls.clear();
        return game.cancelLastMove(view);
    }
};

// Squares and file names, in the order the outcome lists them.
std::vector<std::pair<int, std::string>> restored(const CancelOutcome& outcome) {
    std::vector<std::pair<int, std::string>> squares;
    for (const RestoredSquare& square : outcome.restored) {
        squares.emplace_back(square.square.number(), square.picture);
    }
    return squares;
}

using Restored = std::vector<std::pair<int, std::string>>;

// The move goes from 49 to 41, and the view hears of the squares in that order; the outcome sorts
// them and lists 41 first.
TEST_F(CancelLastMove, TellsTheSquaresWhosePictureItChangedInSquareOrder) {
    game.dropPiece(view, {49, 41});
    EXPECT_EQ(restored(cancel()), (Restored{{41, "board3.bmp"}, {49, "WhiteR.bmp"}}));
    // Pressed again it writes the same squares back, and nothing changes on screen.
    EXPECT_EQ(restored(cancel()), Restored{});
    EXPECT_THAT(view.calls, ElementsAre("show 49 WhiteR.bmp", "show 41 board3.bmp"));
}

TEST_F(CancelLastMove, TellsNothingWithoutAMoveToCancel) {
    EXPECT_EQ(restored(cancel()), Restored{});
}

TEST_F(CancelLastMove, TellsOfACaptureBothSquares) {
    game.dropPiece(view, {0, 54});
    EXPECT_EQ(restored(cancel()), (Restored{{0, "YellowB.bmp"}, {54, "WhiteB.bmp"}}));
}

TEST_F(CancelLastMove, RightAfterStartGameChangesNothing) {
    // A copy, so it keeps the state from before the cancel while `model` goes on changing.
    const BoardModel before = model;
    cancel();
    EXPECT_THAT(view.calls, IsEmpty());
    EXPECT_EQ(occupants(model), occupants(before));
    EXPECT_EQ(pictureNames(model), pictureNames(before));
}

TEST_F(CancelLastMove, TakesBackAStepAndRepeatsTheSameRestoreWhenPressedAgain) {
    const BoardModel before = model;
    game.dropPiece(view, {9, 17});
    const std::string record = journalBytes();

    cancel();
    EXPECT_THAT(view.calls, ElementsAre("show 9 YellowB.bmp", "show 17 board2.bmp"));
    EXPECT_EQ(occupants(model), occupants(before));
    EXPECT_EQ(pictureNames(model), pictureNames(before));
    EXPECT_EQ(colors(model), colors(before));
    // Cancelling keeps the move's two squares in the model and the record in the journal, so a
    // second press finds the same move and restores it once more.
    EXPECT_EQ(model.moveFrom(), 9);
    EXPECT_EQ(model.moveTo(), 17);
    EXPECT_EQ(journalBytes(), record); // the record stays

    cancel();
    EXPECT_THAT(view.calls, ElementsAre("show 9 YellowB.bmp", "show 17 board2.bmp"));
    EXPECT_EQ(occupants(model), occupants(before));
}

TEST_F(CancelLastMove, PutsACapturedPieceBack) {
    game.dropPiece(view, {0, 54});
    cancel();
    EXPECT_THAT(view.calls, ElementsAre("show 0 YellowB.bmp", "show 54 WhiteB.bmp"));
    EXPECT_EQ(model.occupant(0), Occupant::Yellow);
    EXPECT_EQ(model.occupant(54), Occupant::White);
}

// The journal holds a single move, so the second cancel restores 49 and 41 again and does not go
// back to the move from 9 to 17.
TEST_F(CancelLastMove, ReachesOnlyTheLastOfTwoMoves) {
    game.dropPiece(view, {9, 17});
    game.dropPiece(view, {49, 41});
    cancel();
    cancel();
    EXPECT_EQ(model.occupant(49), Occupant::White);
    EXPECT_EQ(model.occupant(41), Occupant::None);
    EXPECT_EQ(model.occupant(17), Occupant::Yellow); // the first move stands
    EXPECT_EQ(model.occupant(9), Occupant::None);
}

TEST_F(CancelLastMove, TakesTheWinningPieceOffTheGoalRowSoDropsCountAgain) {
    // The first string is the row of squares 56 to 63 and the last one that of 0 to 7. White
    // therefore stands on 56 + 4 = 60, and Yellow on 48 + 3 = 51 and on 8.
    setBoard(model, {"....W...", "...Y....", "........", "........", "........", "........",
                     "Y.......", "........"});
    game.dropPiece(view, {51, 60});
    // Yellow on 60 has reached the goal row, so further drops are refused. This must hold before
    // the cancel, or the drop that works after it would prove nothing.
    ASSERT_EQ(game.dropPiece(view, {8, 16}).refusal, Refusal::GameWon);

    cancel();
    EXPECT_EQ(model.occupant(51), Occupant::Yellow);
    EXPECT_EQ(model.occupant(60), Occupant::White);
    view.calls.clear();
    game.dropPiece(view, {8, 16});
    EXPECT_THAT(view.calls, ElementsAre("show 8 board2.bmp", "show 16 YellowB.bmp"));
}

TEST_F(CancelLastMove, WorksInALaterRunOnHiddenSquares) {
    game.dropPiece(view, {9, 17});

    // The next run: a fresh model, only the board window's pre-set.
    BoardModel nextModel;
    // Opened on the same folder, this journal finds the move the first run wrote there; the board
    // of the first run does not carry over. startGame() is not called, so the cancel has only the
    // pre-set board to work on.
    LastMoveJournal nextJournal{ProgramFolder(dir.path())};
    Game nextGame{nextModel, nextJournal, time, random};
    RecordingView nextView;
    nextGame.presetOnLoad(nextView);
    nextView.calls.clear();
    nextGame.cancelLastMove(nextView);

    EXPECT_THAT(nextView.calls, ElementsAre("show 9 YellowB.bmp", "show 17 board2.bmp"));
    EXPECT_EQ(nextModel.squarePicture(9), "YellowB.bmp");
    EXPECT_EQ(nextModel.occupant(9), Occupant::Yellow);
    EXPECT_EQ(nextModel.moveTo(), 17);
}

TEST_F(CancelLastMove, IgnoresTheRecordOfACaptureAfterAPaletteDropForItsPictureContradictsIt) {
    // The fourth line of each half of a record is the occupant: 0 for none, 1 for Yellow, 2 for
    // White. Here the second half says 1 beside "WhiteR.bmp", and the whole record is passed over,
    // including the half for slot 64.
    game.dropPiece(view, {64, 49});
    const BoardModel before = model;
    // The palette step left Yellow on 49 under the name of its White picture:
    // the record says "WhiteR.bmp" for a Yellow piece, which no square can show.
    ASSERT_EQ(journalBytes(), " 64 \r\n\r\n 10 \r\n 1 \r\n 49 \r\nWhiteR.bmp\r\n 10 \r\n 1 \r\n");
    cancel();
    EXPECT_THAT(view.calls, IsEmpty());
    EXPECT_EQ(occupants(model), occupants(before));
    EXPECT_EQ(pictureNames(model), pictureNames(before));
}

TEST_F(CancelLastMove, UndoesACaptureFromAPaletteSlotWhoseRecordAgreesWithTheBoard) {
    // Slot 64 (Yellow on red) onto White on the red square 49, recorded as the
    // board had it before the palette step.
    dir.write("LastMove.dat", " 64 \r\n\r\n 10 \r\n 1 \r\n 49 \r\nWhiteR.bmp\r\n 10 \r\n 2 \r\n");
    // The file was written without the journal's knowledge, so the journal is opened again to take
    // it in.
    reopenJournal();
    cancel();
    // The slot had no picture name: the model gets it back unset and its view keeps its picture.
    EXPECT_THAT(view.calls, ElementsAre("show 49 WhiteR.bmp"));
    EXPECT_EQ(model.occupant(64), Occupant::Yellow);
    EXPECT_FALSE(model.squarePicture(64).has_value());
    EXPECT_EQ(model.occupant(49), Occupant::White);
    EXPECT_EQ(model.squarePicture(49), "WhiteR.bmp");
}

TEST_F(CancelLastMove, NeverChangesAColourOfTheBoard) {
    // Later moves build on earlier ones: 17 to 26 needs the piece that went from 9 to 17, and 41
    // to 32 the one from 49. That is why each move is made again after it was taken back.
    const std::pair<int, int> moves[] = {{9, 17}, {0, 54}, {49, 41}, {17, 26}, {41, 32}};
    for (auto [from, to] : moves) {
        game.dropPiece(view, {from, to});
        cancel();
        game.dropPiece(view, {from, to});
    }
    cancel();
    // Only the 64 squares of the checkerboard are compared; numbers from 64 up, such as the
    // palette slot 64 or the spare entry 70, lie outside it.
    for (int i = 0; i < 64; ++i) {
        EXPECT_EQ(model.squareColor(i), checkerboardColor(i)) << i;
    }
}

TEST_F(CancelLastMove, RestoresTheSpareEntryInTheModelOnlyForItHasNoView) {
    dir.write("LastMove.dat",
              " 70 \r\nWhiteR.bmp\r\n 10 \r\n 2 \r\n 17 \r\nboard2.bmp\r\n 10 \r\n 0 \r\n");
    reopenJournal();
    // Square 17 already showed what the record holds.
    EXPECT_EQ(restored(cancel()), Restored{});
    // The view is told of 17 although its picture stays the same, and hears nothing of 70, whose
    // change shows in the model alone.
    EXPECT_THAT(view.calls, ElementsAre("show 17 board2.bmp"));
    EXPECT_EQ(model.squareOccupant(70), Occupant::White);
    EXPECT_EQ(model.moveFrom(), 70);
}

TEST_F(CancelLastMove, AcceptsPictureNamesInAnyLetterCaseButUsesItsOwnSpelling) {
    dir.write("LastMove.dat",
              " 9 \r\nYELLOWB.BMP\r\n 5 \r\n 1 \r\n 17 \r\nBoard2.bmp\r\n 10 \r\n 0 \r\n");
    reopenJournal();
    cancel();
    EXPECT_THAT(view.calls, ElementsAre("show 9 YellowB.bmp", "show 17 board2.bmp"));
    EXPECT_EQ(model.squarePicture(9), "YellowB.bmp");
}

TEST_F(CancelLastMove, TakesBackThisRunsOwnMoveEvenAfterAnotherCopyWroteTheFile) {
    game.dropPiece(view, {9, 17});
    // This is the move to take back, from 17 to 25; the file written next names the older one from
    // 9 to 17.
    game.dropPiece(view, {17, 25});
    // Another copy of the program, started from the same folder, moves 9 -> 17 too.
    dir.write("LastMove.dat",
              " 9 \r\nYellowB.bmp\r\n 5 \r\n 1 \r\n 17 \r\nboard2.bmp\r\n 10 \r\n 0 \r\n");
    cancel();
    EXPECT_THAT(view.calls, ElementsAre("show 17 YellowR.bmp", "show 25 board3.bmp"));
    EXPECT_EQ(model.occupant(9), Occupant::None);
    EXPECT_EQ(model.occupant(17), Occupant::Yellow);
    EXPECT_EQ(model.occupant(25), Occupant::None);
    // Following the file would put a Yellow piece back on 9 and empty 17 while the moved piece
    // still stood on 25, which makes 17 Yellow pieces in place of 16.
    int yellow = 0;
    for (int i = 0; i < BoardSquares; ++i) {
        yellow += model.occupant(i) == Occupant::Yellow ? 1 : 0;
    }
    EXPECT_EQ(yellow, 16);
}

TEST_F(CancelLastMove, AfterAFailedWriteAndAGoodOneTakesBackTheSecondMove) {
    std::filesystem::remove(dir.file("LastMove.dat"));
    // A folder in the file's place makes the write fail whatever rights the tests run with, which
    // taking away write permission would not do for root.
    std::filesystem::create_directory(dir.file("LastMove.dat"));
    game.dropPiece(view, {9, 17}); // cannot be written: the journal is a folder
    // remove() also takes away a folder as long as it is empty, and the next write can then
    // succeed.
    std::filesystem::remove(dir.file("LastMove.dat"));
    game.dropPiece(view, {49, 41}); // written
    ASSERT_EQ(journalBytes(),
              " 49 \r\nWhiteR.bmp\r\n 10 \r\n 2 \r\n 41 \r\nboard3.bmp\r\n 5 \r\n 0 \r\n");
    cancel();
    EXPECT_THAT(view.calls, ElementsAre("show 49 WhiteR.bmp", "show 41 board3.bmp"));
    EXPECT_EQ(model.occupant(49), Occupant::White);
    EXPECT_EQ(model.occupant(41), Occupant::None);
    EXPECT_EQ(model.occupant(17), Occupant::Yellow); // the first move stands
    EXPECT_EQ(model.occupant(9), Occupant::None);
}

TEST_F(CancelLastMove, ARecordNamingOneSquareTwiceLeavesTheSecondHalfsValues) {
    dir.write("LastMove.dat",
              " 9 \r\nboard3.bmp\r\n 5 \r\n 0 \r\n 9 \r\nWhiteB.bmp\r\n 5 \r\n 2 \r\n");
    reopenJournal();
    // Both halves are carried out in order: the first shows an empty square 9, the second puts
    // White on it, and that stays. The view hears of both steps, but the outcome lists the square
    // once, with its final picture.
    EXPECT_EQ(restored(cancel()), (Restored{{9, "WhiteB.bmp"}}));
    EXPECT_THAT(view.calls, ElementsAre("show 9 board3.bmp", "show 9 WhiteB.bmp"));
    EXPECT_EQ(model.occupant(9), Occupant::White);
    EXPECT_EQ(model.squarePicture(9), "WhiteB.bmp");
    EXPECT_EQ(model.moveFrom(), 9);
    EXPECT_EQ(model.moveTo(), 9);
}

} // namespace
