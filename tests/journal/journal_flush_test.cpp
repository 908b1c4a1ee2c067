// A power cut, not only a crash, must leave the old record or the new one:
// the journal's bytes reach the disk before a new file takes the journal's
// name, and a journal rewritten in place is flushed too. The test stands in
// for the C library's flush and rename calls to see their order.

#include "board_text.h"
#include "journal/last_move_journal.h"
#include "temp_program_dir.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include <dlfcn.h>
#include <sys/stat.h>

using namespace kelvor;
using namespace kelvor::test;
namespace fs = std::filesystem;

namespace {

// A flush of, or a rename onto a name of, the file with this inode.
struct FileEvent {
    enum Kind { Flush, Rename } kind;
    ino_t inode;
    std::string renamedTo;
};
std::vector<FileEvent> events;

ino_t inodeOf(int fd) {
    struct stat status {};
    return fstat(fd, &status) == 0 ? status.st_ino : 0;
}

template <typename Call> Call next(const char* name) {
    return reinterpret_cast<Call>(dlsym(RTLD_NEXT, name));
}

} // namespace

extern "C" int fdatasync(int fd) {
    events.push_back({FileEvent::Flush, inodeOf(fd), {}});
    return next<int (*)(int)>("fdatasync")(fd);
}

extern "C" int fsync(int fd) {
    events.push_back({FileEvent::Flush, inodeOf(fd), {}});
    return next<int (*)(int)>("fsync")(fd);
}

extern "C" int rename(const char* from, const char* to) {
    struct stat status {};
    events.push_back({FileEvent::Rename, stat(from, &status) == 0 ? status.st_ino : 0, to});
    return next<int (*)(const char*, const char*)>("rename")(from, to);
}

namespace {

struct FlushCase {
    const char* name;
    std::function<void(const TempProgramDir&)> setUp;
};

void PrintTo(const FlushCase& c, std::ostream* os) {
    *os << c.name;
}

class JournalFlush : public ::testing::TestWithParam<FlushCase> {};

TEST_P(JournalFlush, TheRecordIsOnTheDiskBeforeItTakesTheJournalsName) {
    TempProgramDir dir;
    GetParam().setUp(dir);
    BoardModel model;
    setBoard(model, {"WWWWWWWW", "WWWWWWWW", "........", "........", "........", "........",
                     "YYYYYYYY", "YYYYYYYY"});
    LastMoveJournal journal{ProgramFolder(dir.path())};

    events.clear();
    journal.saveGameStart(model);
    const std::vector<FileEvent> seen = events;

    struct stat written {};
    ASSERT_EQ(stat(dir.file("LastMove.dat").c_str(), &written), 0);
    std::size_t flushed = seen.size();
    for (std::size_t i = 0; i < seen.size() && flushed == seen.size(); ++i) {
        if (seen[i].kind == FileEvent::Flush && seen[i].inode == written.st_ino) {
            flushed = i;
        }
    }
    ASSERT_LT(flushed, seen.size()) << "the journal's file was never flushed";
    for (std::size_t i = 0; i < flushed; ++i) {
        EXPECT_FALSE(seen[i].kind == FileEvent::Rename && seen[i].inode == written.st_ino)
            << "renamed to " << seen[i].renamedTo << " before it was flushed";
    }
}

INSTANTIATE_TEST_SUITE_P(
    Table, JournalFlush,
    ::testing::Values(
        FlushCase{"Created", [](const TempProgramDir&) {}},
        FlushCase{"Replaced", [](const TempProgramDir& dir) { dir.write("LastMove.dat", "old"); }},
        // A second name keeps the file from being replaced.
        FlushCase{"RewrittenInPlace",
                  [](const TempProgramDir& dir) {
                      dir.write("LastMove.dat", "old");
                      fs::create_hard_link(dir.file("LastMove.dat"), dir.file("second-name.dat"));
                  }}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
