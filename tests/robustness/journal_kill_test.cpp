// The journal under sudden death: a helper process rewrites "LastMove.dat"
// in a loop through the real journal writer and is killed with SIGKILL at
// random moments. When the file can be replaced, it must hold one whole
// record every time, the one last completed or the one being written, and
// Cancel must work on it. When it is rewritten in place (here: it has a
// second link), a kill inside a write may also leave the end of a longer new
// record after the old one, which reads as the old record, or the new record
// written over a longer old one before the length is set, which reads as the
// new record; never a part of a record.

#include "board_text.h"
#include "game/board_view.h"
#include "game/cancel_last_move.h"
#include "journal/journal_record.h"
#include "journal/last_move_journal.h"
#include "model/board_model.h"
#include "model_columns.h"
#include "temp_program_dir.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <iostream>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include <signal.h>
#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace kelvor;
using namespace kelvor::test;

namespace {

constexpr int Kills = 200;
constexpr std::uint64_t Seed = 77;

// One thing the writer can be asked to record.
struct Entry {
    BoardModel model;
    bool gameStart;
};

BoardModel startPosition() {
    BoardModel m;
    setBoard(m, {"WWWWWWWW", "WWWWWWWW", "........", "........", "........", "........", "YYYYYYYY",
                 "YYYYYYYY"});
    return m;
}

// Records of different lengths and kinds, so that a torn write cannot pass
// for a whole one.
std::vector<Entry> entries() {
    std::vector<Entry> list;
    BoardModel m = startPosition();
    m.setMoveFrom(9);
    m.setMoveTo(17);
    list.push_back({m, false}); // a step
    m.setMoveFrom(0);
    m.setMoveTo(54);
    list.push_back({m, false}); // a capture far away
    list.push_back({m, true});  // a new game after it
    BoardModel palette = startPosition();
    palette.setSquareOccupant(64, Occupant::Yellow);
    palette.setSquareColor(64, SquareColor::Red);
    palette.setMoveFrom(64);
    palette.setMoveTo(49);
    list.push_back({palette, false});     // a palette capture: slot 64 has no image
    list.push_back({BoardModel{}, true}); // the first new game of a run: nothing set
    BoardModel white = startPosition();
    white.setMoveFrom(55);
    white.setMoveTo(47);
    list.push_back({white, false});
    return list;
}

std::string bytesOf(const Entry& e) {
    return e.gameStart ? encodeGameStartRecord(e.model) : encodeMoveRecord(e.model);
}

// Shared with the writer: which record it began last and which it finished.
struct Progress {
    std::atomic<bool> writing; // the writer is past its start-up, about to write
    std::atomic<std::uint64_t> started;
    std::atomic<std::uint64_t> done;
};

class CountingView : public BoardView {
  public:
    void showPicture(Position, const std::string&) override { ++pictures; }
    void setSquareVisible(Position, bool) override {}
    int pictures = 0;
};

[[noreturn]] void writeForever(const std::filesystem::path& dir, const std::vector<Entry>& list,
                               Progress* progress) {
    LastMoveJournal journal{ProgramFolder(dir)};
    progress->writing.store(true);
    for (std::uint64_t n = progress->done.load() + 1;; ++n) {
        progress->started.store(n);
        const Entry& e = list[n % list.size()];
        if (e.gameStart) {
            journal.saveGameStart(e.model);
        } else {
            journal.saveLastMove(e.model);
        }
        progress->done.store(n);
    }
}

class JournalKill : public ::testing::TestWithParam<bool> {};

TEST_P(JournalKill, EveryKillLeavesARecordThatCancelUsesWholeOrIgnores) {
    const bool inPlace = GetParam();
    TempProgramDir dir;
    const std::vector<Entry> list = entries();
    std::vector<std::string> records;
    for (const auto& e : list) {
        records.push_back(bytesOf(e));
    }

    void* shared =
        mmap(nullptr, sizeof(Progress), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
    ASSERT_NE(shared, MAP_FAILED);
    auto* progress = new (shared) Progress{};

    // Record 0 is on disk before the first writer starts.
    LastMoveJournal(ProgramFolder(dir.path())).saveLastMove(list[0].model);
    if (inPlace) {
        std::filesystem::create_hard_link(dir.file("LastMove.dat"), dir.file("second-name.dat"));
    }

    std::mt19937_64 rng(Seed);
    int midWrite = 0, betweenWrites = 0, leftOverTails = 0;
    std::uint64_t written = 0;
    std::uint64_t resumedAt = 0;
    for (int kill = 0; kill < Kills; ++kill) {
        std::cout.flush();
        progress->writing.store(false);
        const pid_t pid = fork();
        ASSERT_GE(pid, 0);
        if (pid == 0) {
            writeForever(dir.path(), list, progress);
        }
        // The kill comes within a few writes of the writer's start, however
        // long a loaded machine (or a sanitizer) takes to start the process.
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
        while (!progress->writing.load() && std::chrono::steady_clock::now() < deadline) {
            std::this_thread::sleep_for(std::chrono::microseconds(50));
        }
        std::this_thread::sleep_for(std::chrono::microseconds(rng() % 4000));
        ASSERT_EQ(::kill(pid, SIGKILL), 0);
        int status = 0;
        ASSERT_EQ(waitpid(pid, &status, 0), pid);
        ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL);

        const std::uint64_t started = progress->started.load();
        const std::uint64_t done = progress->done.load();
        written += done - resumedAt;
        const std::string bytes = dir.read("LastMove.dat");
        const std::string& old = records[done % records.size()];
        const bool interrupted = started != done;
        const std::string& next = records[started % records.size()];
        const bool underOld = inPlace && interrupted && next.size() > old.size() &&
                              bytes == old + next.substr(old.size());
        const bool overOld = inPlace && interrupted && next.size() < old.size() &&
                             bytes == next + old.substr(next.size());
        ASSERT_TRUE(bytes == old || (interrupted && bytes == next) || underOld || overOld)
            << "kill " << kill << " (record " << done << " done, " << started << " begun) left "
            << bytes.size() << " bytes:\n"
            << bytes;
        (interrupted ? midWrite : betweenWrites) += 1;
        leftOverTails += underOld || overOld ? 1 : 0;

        // Cancel on what the kill left: a move comes back, a new game cancels nothing.
        const std::uint64_t onDisk = bytes == old || underOld ? done : started;
        const Entry& entry = list[onDisk % list.size()];
        BoardModel model = startPosition();
        model.setSquareOccupant(20, Occupant::White); // something a cancel must not touch
        const BoardModel before = model;
        CountingView view;
        cancelLastMove(model, LastMoveJournal(ProgramFolder(dir.path())), view);
        if (entry.gameStart) {
            EXPECT_EQ(view.pictures, 0) << "kill " << kill;
            EXPECT_EQ(occupants(model), occupants(before)) << "kill " << kill;
        } else {
            for (const Position square : {*entry.model.moveFrom(), *entry.model.moveTo()}) {
                EXPECT_EQ(model.squareOccupant(square), entry.model.squareOccupant(square))
                    << "kill " << kill << ", square " << square.number();
                EXPECT_EQ(model.squarePicture(square), entry.model.squarePicture(square))
                    << "kill " << kill << ", square " << square.number();
                EXPECT_EQ(model.squareColor(square), entry.model.squareColor(square))
                    << "kill " << kill << ", square " << square.number();
            }
            EXPECT_EQ(model.moveFrom(), entry.model.moveFrom());
            EXPECT_EQ(model.moveTo(), entry.model.moveTo());
            EXPECT_EQ(model.squareOccupant(20), Occupant::White);
        }
        // The next writer carries on from the record that is on disk; one
        // before or over the tail of another is first written whole, as the
        // next move would, so that a kill before the next writer begins finds
        // exactly that record.
        if (underOld || overOld) {
            LastMoveJournal journal{ProgramFolder(dir.path())};
            entry.gameStart ? journal.saveGameStart(entry.model)
                            : journal.saveLastMove(entry.model);
        }
        progress->started.store(onDisk);
        progress->done.store(onDisk);
        resumedAt = onDisk;
    }
    munmap(shared, sizeof(Progress));

    if (inPlace) {
        EXPECT_EQ(std::filesystem::hard_link_count(dir.file("LastMove.dat")), 2u);
        EXPECT_EQ(dir.read("second-name.dat"), dir.read("LastMove.dat"));
    }
    int leftovers = 0;
    for (const auto& file : std::filesystem::directory_iterator(dir.path())) {
        if (file.path().filename() != "LastMove.dat" &&
            file.path().filename() != "second-name.dat") {
            ++leftovers;
            std::cout << "stray: " << file.path().filename() << "\n";
        }
    }
    std::cout << Kills << " kills after " << written << " completed records: " << midWrite
              << " inside a write (" << leftOverTails << " left a tail), " << betweenWrites
              << " between writes; " << leftovers << " stray files beside the journal\n";
    // Kills that all land between writes would prove nothing about a torn write.
    EXPECT_GT(midWrite, 0);
}

INSTANTIATE_TEST_SUITE_P(WritePaths, JournalKill, ::testing::Values(false, true),
                         [](const auto& info) {
                             return std::string(info.param ? "RewrittenInPlace" : "Replaced");
                         });

} // namespace
