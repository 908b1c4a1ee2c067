/*
 * Plays drops against a started game and checks the DropOutcome that comes back. For the
 * parameterised suite, prepare() brings the game to the position of one row from dropCases(), and
 * the test then makes that row's drop. One test compares the outcome with the row, the other with
 * the model before and after the drop. The edge tests build their own positions for a missing
 * colour, the spare entry, palette copies and the repeated winner announcement.
 */
#include "drop_cases.h"
#include "game_fixture.h"

#include <gmock/gmock.h>

#include <algorithm>

using namespace kelvor;
using namespace kelvor::test;

namespace {

class DropOutcomes : public GameFixture, public ::testing::WithParamInterface<DropCase> {
  protected:
    void SetUp() override { startGame(); }

    // The board has to be set before the row's earlier steps, which are played on it in order. A
    // step without a value asks for a cancel instead of a drop.
    void prepare(const DropCase& c) {
        setCaseBoard(model, c);
        for (const Prelude& step : c.before) {
            if (step) {
                game.dropPiece(view, *step);
            } else {
                game.cancelLastMove(view);
            }
        }
    }
};

TEST_P(DropOutcomes, SayWhatTheDropDid) {
    const DropCase& c = GetParam();
    prepare(c);

    const DropOutcome outcome = game.dropPiece(view, c.drop);

    EXPECT_EQ(outcome.move, c.drop);
    EXPECT_EQ(outcome.kind, c.kind);
    EXPECT_EQ(outcome.refusal, c.refusal);
    EXPECT_EQ(outcome.piece, c.piece);
    EXPECT_EQ(outcome.taken, c.taken);
    EXPECT_EQ(outcome.winner, c.winner);
    EXPECT_EQ(outcome.moved(), c.kind == DropKind::Step || c.kind == DropKind::Capture);
}

TEST_P(DropOutcomes, AMoveIsTheOneTheModelShows) {
    const DropCase& c = GetParam();
    prepare(c);
    // Copied after prepare(), so that the comparison covers this drop alone and not the steps that
    // led up to it.
    const BoardModel before = model;

    const DropOutcome outcome = game.dropPiece(view, c.drop);

    if (outcome.moved()) {
        EXPECT_EQ(model.occupant(c.drop.from), Occupant::None);
        EXPECT_EQ(model.occupant(c.drop.to), outcome.piece);
        // The taken piece is looked up in the copy, because the model already shows the moved
        // piece on that square.
        EXPECT_EQ(before.occupant(c.drop.to), outcome.taken);
    } else if (outcome.kind == DropKind::Refused) {
        EXPECT_EQ(occupants(model), occupants(before));
    }
}

INSTANTIATE_TEST_SUITE_P(Table, DropOutcomes, ::testing::ValuesIn(dropCases()),
                         [](const auto& info) { return std::string(info.param.name); });

class DropOutcomeEdges : public GameFixture {
  protected:
    void SetUp() override { startGame(); }
};

TEST_F(DropOutcomeEdges, ASquareWithoutAColourRefusesTheMove) {
    model.setSquareColor(9, std::nullopt);
    const DropOutcome outcome = game.dropPiece(view, {9, 17});
    EXPECT_EQ(outcome.kind, DropKind::Refused);
    EXPECT_EQ(outcome.refusal, Refusal::NoColour);
    EXPECT_EQ(model.occupant(17), Occupant::None);
}

// Numbers outside the entries make no position at all (see position_test.cpp).
TEST_F(DropOutcomeEdges, EntriesWithoutAViewAreNoSquares) {
    for (const Move move :
         {Move{SpareEntry, 17}, Move{9, SpareEntry}, Move{SpareEntry, SpareEntry}}) {
        const DropOutcome outcome = game.dropPiece(view, move);
        EXPECT_EQ(outcome.refusal, Refusal::NotASquare)
            << move.from.number() << " onto " << move.to.number();
    }
}

TEST_F(DropOutcomeEdges, APaletteCopyNamesThePictureItCopied) {
    // Slot 64 is Yellow on red and 17 an empty red square. The next drop copies the empty black
    // slot 67 onto Yellow on 0, and its name has a capital B, unlike the board's own board3.bmp.
    EXPECT_EQ(game.dropPiece(view, {64, 17}).copiedPicture, "YellowR.bmp");
    EXPECT_EQ(game.dropPiece(view, {67, 0}).copiedPicture, "Board3.bmp");
}

TEST_F(DropOutcomeEdges, TheWinnerIsDeclaredAgainAfterStartGameOrANewWindow) {
    setBoard(model, {"....Y...", "........", "........", "........", "........", "........",
                     "........", "Y......."});
    // Yellow on 60 has reached the top row, so the first drop is answered with GameWon and the
    // next with GameOver. Both must hold here, or the GameWon answers further down would not prove
    // a reset.
    ASSERT_EQ(game.dropPiece(view, {0, 8}).refusal, Refusal::GameWon);
    ASSERT_EQ(game.dropPiece(view, {0, 8}).refusal, Refusal::GameOver);

    game.presetOnLoad(view); // a new board window: its winner line is empty
    // presetOnLoad() put the start position back, so the won position must be set again.
    setBoard(model, {"....Y...", "........", "........", "........", "........", "........",
                     "........", "Y......."});
    EXPECT_EQ(game.dropPiece(view, {0, 8}).refusal, Refusal::GameWon);

    startGame();
    setBoard(model, {"....Y...", "........", "........", "........", "........", "........",
                     "........", "Y......."});
    EXPECT_EQ(game.dropPiece(view, {0, 8}).refusal, Refusal::GameWon);
}

} // namespace
