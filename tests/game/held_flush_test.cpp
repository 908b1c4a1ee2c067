// A slow disk holds up the game's moves, never its caller: the journal's
// flush is held here (the test stands in for the C library's fdatasync and
// fsync) while the game is asked for drops, Cancel and Start Game. Nothing
// changes on the screen until the record is on disk, and what was asked for
// meanwhile follows in order.

#include "game_fixture.h"
#include "journal/journal_record.h"

#include <QCoreApplication>
#include <QDeadlineTimer>

#include <gmock/gmock.h>

#include <chrono>
#include <condition_variable>
#include <dlfcn.h>
#include <mutex>
#include <thread>

using namespace kelvor;
using namespace kelvor::test;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace {

// The flushes wait while held.
struct FlushGate {
    std::mutex mutex;
    std::condition_variable released;
    bool held = false;
    int waiting = 0;
} gate;

void hold() {
    const std::lock_guard lock(gate.mutex);
    gate.held = true;
}

void release() {
    const std::lock_guard lock(gate.mutex);
    gate.held = false;
    gate.released.notify_all();
}

void passGate() {
    std::unique_lock lock(gate.mutex);
    ++gate.waiting;
    gate.released.wait(lock, [] { return !gate.held; });
    --gate.waiting;
}

template <typename Call> Call next(const char* name) {
    return reinterpret_cast<Call>(dlsym(RTLD_NEXT, name));
}

} // namespace

extern "C" int fdatasync(int fd) {
    passGate();
    return next<int (*)(int)>("fdatasync")(fd);
}

extern "C" int fsync(int fd) {
    passGate();
    return next<int (*)(int)>("fsync")(fd);
}

namespace {

// What the journal's file held when the screen first changed.
class JournalWatchingView : public RecordingView {
  public:
    explicit JournalWatchingView(const TempProgramDir& dir) : dir_(dir) {}
    void showPicture(Position square, const std::string& fileName) override {
        if (!recordAtFirstPicture) {
            recordAtFirstPicture = dir_.read("LastMove.dat");
        }
        RecordingView::showPicture(square, fileName);
    }
    std::optional<std::string> recordAtFirstPicture;

  private:
    const TempProgramDir& dir_;
};

class HeldFlush : public GameFixture {
  protected:
    static void SetUpTestSuite() {
        static int argc = 1;
        static char name[] = "held_flush_test";
        static char* argv[] = {name, nullptr};
        static QCoreApplication application(argc, argv);
    }
    void SetUp() override {
        game.presetOnLoad(watching);
        startGame();
        watching.calls.clear();
        watching.recordAtFirstPicture.reset();
    }
    void TearDown() override {
        release();
        game.finishPending();
    }
    // Runs the event loop, as the window's thread does, for a while.
    static void runEventsFor(std::chrono::milliseconds time) {
        const QDeadlineTimer deadline(time);
        while (!deadline.hasExpired()) {
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 20);
        }
    }
    // Runs the event loop until the game has
    // done all it was asked for.
    void settle() {
        const QDeadlineTimer deadline(std::chrono::seconds(10));
        while (game.busy() && !deadline.hasExpired()) {
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
        }
        ASSERT_FALSE(game.busy()) << "the game is still waiting for the journal";
    }
    void drop(Move move) {
        game.dropPiece(watching, move, [this](const DropOutcome& outcome) {
            watching.calls.push_back(outcome.moved() ? "moved" : "refused");
        });
    }
    void cancel() {
        game.cancelLastMove(watching, [this](const CancelOutcome& outcome) {
            watching.calls.push_back("cancelled " + std::to_string(outcome.restored.size()));
        });
    }

    JournalWatchingView watching{dir};
};

TEST_F(HeldFlush, ADropReturnsAtOnceAndShowsTheMoveOnceItsRecordIsOnDisk) {
    hold();
    // A caller that waits for the disk is let go, late.
    std::thread lateRelease([] {
        std::this_thread::sleep_for(std::chrono::seconds(2));
        release();
    });
    const auto asked = std::chrono::steady_clock::now();
    drop({9, 17});
    const auto answered = std::chrono::steady_clock::now();
    EXPECT_LT(answered - asked, std::chrono::milliseconds(500)) << "the caller waited for the disk";

    // Held: the model and the screen are as before the drop.
    runEventsFor(std::chrono::milliseconds(200));
    EXPECT_TRUE(game.busy());
    EXPECT_THAT(watching.calls, IsEmpty());
    EXPECT_EQ(model.occupant(Position(17)), Occupant::None);
    EXPECT_EQ(model.occupant(Position(9)), Occupant::Yellow);

    release();
    lateRelease.join();
    settle();
    EXPECT_THAT(watching.calls, ElementsAre("show 9 board3.bmp", "show 17 YellowR.bmp", "moved"));
    EXPECT_EQ(model.occupant(Position(17)), Occupant::Yellow);
    ASSERT_TRUE(watching.recordAtFirstPicture);
    const auto values = decodeRecord(*watching.recordAtFirstPicture);
    ASSERT_TRUE(values);
    const auto record = checkMoveRecord(*values);
    ASSERT_TRUE(record) << "the screen changed before the move's record was on disk";
    EXPECT_EQ(record->from.index, Position(9));
    EXPECT_EQ(record->to.index, Position(17));
}

TEST_F(HeldFlush, WhatIsAskedForMeanwhileFollowsInOrder) {
    hold();
    // A caller that waits for the disk is let go, late.
    std::thread lateRelease([] {
        std::this_thread::sleep_for(std::chrono::seconds(2));
        release();
    });
    drop({9, 17});
    cancel();
    drop({10, 18});
    std::string message;
    game.beginNewGame([&message](const std::string& given) { message = given; });
    runEventsFor(std::chrono::milliseconds(200));
    EXPECT_THAT(watching.calls, IsEmpty()) << "acted before the record was on disk";
    EXPECT_TRUE(message.empty());

    release();
    lateRelease.join();
    settle();
    EXPECT_THAT(watching.calls,
                ElementsAre("show 9 board3.bmp", "show 17 YellowR.bmp", "moved",
                            "show 9 YellowB.bmp", "show 17 board2.bmp", "cancelled 2",
                            "show 10 board2.bmp", "show 18 YellowB.bmp", "moved"));
    EXPECT_FALSE(message.empty());
    EXPECT_EQ(model.occupant(Position(18)), Occupant::Yellow);
    EXPECT_EQ(model.occupant(Position(9)), Occupant::Yellow);
    // Start Game's record came last.
    const auto values = decodeRecord(journalBytes());
    ASSERT_TRUE(values);
    EXPECT_FALSE(checkMoveRecord(*values)) << "a game-start record cancels nothing";
}

TEST_F(HeldFlush, FinishingWaitsForTheRecordAndMakesTheMove) {
    hold();
    drop({9, 17});
    std::thread releaser([] {
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        release();
    });
    game.finishPending(); // as at exit: without the event loop
    releaser.join();
    EXPECT_FALSE(game.busy());
    EXPECT_THAT(watching.calls, ElementsAre("show 9 board3.bmp", "show 17 YellowR.bmp", "moved"));
    const auto values = decodeRecord(journalBytes());
    ASSERT_TRUE(values);
    EXPECT_TRUE(checkMoveRecord(*values));
}

} // namespace
