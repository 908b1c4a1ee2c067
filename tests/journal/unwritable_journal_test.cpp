/*
 * Plays moves while the journal file cannot be written, and checks that the board still changes,
 * that a run of failures gives a single warning, and that Cancel and the journal view use the
 * record that failed to reach the disk, not the older one there. The fixture starts the game,
 * writes the older move and only then takes the write permission away.
 */
#include "game_fixture.h"
#include "log_capture.h"

#include <gmock/gmock.h>

#include <sys/stat.h>
#include <unistd.h>

using namespace kelvor;
using namespace kelvor::test;

namespace {

// Square 49 with its picture, colour 10 (red) and occupant 2 (white), then the same four values
// for square 41: colour 5 (black) and occupant 0 (none).
constexpr char OlderMove[] =
    " 49 \r\nWhiteR.bmp\r\n 10 \r\n 2 \r\n 41 \r\nboard3.bmp\r\n 5 \r\n 0 \r\n";

// The journal holds an older move, then stops being writable: the file is
// read-only, in a folder that may be read-only too. (A writable file in a
// read-only folder is rewritten in place: see the write-policy table.)
class UnwritableJournal : public GameFixture, public ::testing::WithParamInterface<bool> {
  protected:
    void SetUp() override {
        if (geteuid() == 0) {
            GTEST_SKIP() << "root can write anywhere; run this as an ordinary user";
        }
        game.presetOnLoad(view);
        startGame();
        dir.write("LastMove.dat", OlderMove);
        ASSERT_EQ(chmod(dir.file("LastMove.dat").c_str(), 0444), 0);
        if (GetParam()) {
            // Without write permission on the folder, no new file can be made in it to take the
            // journal's place.
            ASSERT_EQ(chmod(dir.path().c_str(), 0555), 0);
            lockedDirectory_ = true;
        }
    }
    void TearDown() override {
        if (lockedDirectory_) {
            // Entries cannot be removed from a read-only folder, so the permission is given back
            // before the folder is cleared away.
            chmod(dir.path().c_str(), 0755);
        }
    }
    // Stays false when SetUp skips, so that TearDown then leaves the mode alone.
    bool lockedDirectory_ = false;
};

TEST_P(UnwritableJournal, MovesStillHappenAndTheFailureIsReportedOnce) {
    LogCapture log;
    game.dropPiece(view, {9, 17});
    // Starts from square 17, where the first move ended, so it depends on that move having
    // happened.
    game.dropPiece(view, {17, 25});

    EXPECT_EQ(model.occupant(25), Occupant::Yellow);
    EXPECT_EQ(model.occupant(9), Occupant::None);
    EXPECT_EQ(log.count("kelvor.journal: cannot write"), 1)
        << log.messages.join('\n').toStdString();
    // The warning names the journal once, then the cause.
    const QString warning = log.messages.join('\n');
    EXPECT_EQ(warning.count(QString::fromStdString(dir.file("LastMove.dat").string())), 1)
        << warning.toStdString();
    EXPECT_EQ(journalBytes(), OlderMove);
}

TEST_P(UnwritableJournal, CancelTakesBackTheMoveJustMadeNotTheOlderRecord) {
    LogCapture log;
    game.dropPiece(view, {9, 17});
    view.calls.clear();

    game.cancelLastMove(view);

    // Square 9 is row 1, column 1, a black square that gets its yellow piece back; 17 is row 2,
    // column 1, a red square that is empty again.
    EXPECT_THAT(view.calls, ::testing::ElementsAre("show 9 YellowB.bmp", "show 17 board2.bmp"));
    EXPECT_EQ(model.occupant(9), Occupant::Yellow);
    EXPECT_EQ(model.occupant(17), Occupant::None);
    EXPECT_EQ(model.occupant(49), Occupant::White); // the older move is not touched
    EXPECT_EQ(model.occupant(41), Occupant::None);
}

TEST_P(UnwritableJournal, AfterStartGameCancelDoesNothing) {
    LogCapture log;
    // This start cannot be recorded on disk either, yet Cancel must not fall back on the older
    // move that is still there.
    startGame();
    const BoardModel before = model;

    game.cancelLastMove(view);

    EXPECT_TRUE(view.calls.empty());
    EXPECT_EQ(occupants(model), occupants(before));
}

TEST_P(UnwritableJournal, TheJournalViewShowsTheRecordThatCouldNotBeWritten) {
    LogCapture log;
    game.dropPiece(view, Move{9, 17});
    const auto values = journal.readValues();
    ASSERT_TRUE(values);
    EXPECT_EQ(valueText((*values)[0]), " 9");
    // Each square takes four values, so the second square's number is at index 4.
    EXPECT_EQ(valueText((*values)[4]), " 17");
}

TEST_P(UnwritableJournal, AFailureAfterAGoodWriteIsReportedAgain) {
    LogCapture log;
    game.dropPiece(view, Move{9, 17});
    // The file alone is enough: even in the read-only folder it can now be rewritten in place.
    // That success ends the first run of failures, so the third move's failure is the second
    // warning.
    ASSERT_EQ(chmod(dir.file("LastMove.dat").c_str(), 0644), 0);
    game.dropPiece(view, Move{17, 25});
    ASSERT_EQ(chmod(dir.file("LastMove.dat").c_str(), 0444), 0);
    game.dropPiece(view, Move{49, 41});
    EXPECT_EQ(log.count("kelvor.journal: cannot write"), 2)
        << log.messages.join('\n').toStdString();
}

INSTANTIATE_TEST_SUITE_P(Locked, UnwritableJournal, ::testing::Values(true, false),
                         [](const auto& info) {
                             return std::string(info.param ? "ReadOnlyFileInReadOnlyDirectory"
                                                           : "ReadOnlyFile");
                         });

} // namespace
