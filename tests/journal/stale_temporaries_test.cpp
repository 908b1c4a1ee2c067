// What killed writers left beside the journal ("LastMove.dat.new-<pid>-<n>")
// is removed when a run starts: only the player's own files, older than a
// minute, whose writer no longer runs. Anything else stays.

#include "journal/last_move_journal.h"
#include "journal_sandbox.h"
#include "temp_program_dir.h"

#include <gtest/gtest.h>

#include <ctime>

#include <fcntl.h>

using namespace kelvor;
using namespace kelvor::test;
namespace fs = std::filesystem;

namespace {

// The pid of a process that has ended.
pid_t endedProcess() {
    const pid_t pid = fork();
    if (pid == 0) {
        // _exit ends the child at once, without running the exit handlers or flushing the stdio
        // buffers it inherited from the test program.
        _exit(0);
    }
    int status = 0;
    // Until it is waited for, an ended child stays a zombie whose pid still exists for kill(pid,
    // 0). Reaping it makes the pid that of no process.
    waitpid(pid, &status, 0);
    return pid;
}

struct TemporaryCase {
    const char* name;
    const char* fileName; // {ended} and {running} stand for a writer's pid
    bool ofAnotherUser;
    // How far in the past the file's times are set.
    int ageSeconds;
    bool isFolder;
    bool removed;
};

void PrintTo(const TemporaryCase& c, std::ostream* os) {
    *os << c.name;
}

// With 1234 as the ended pid, "LastMove.dat.new-{ended}-1" becomes "LastMove.dat.new-1234-1".
// {running} becomes the pid of the test process itself, which is alive throughout.
std::string fileNameOf(const TemporaryCase& c, pid_t ended) {
    std::string name = c.fileName;
    for (const auto& [key, pid] : {std::pair{std::string("{ended}"), ended},
                                   std::pair{std::string("{running}"), getpid()}}) {
        if (const std::size_t at = name.find(key); at != std::string::npos) {
            name.replace(at, key.size(), std::to_string(pid));
        }
    }
    return name;
}

class StaleTemporary : public ::testing::TestWithParam<TemporaryCase> {};

TEST_P(StaleTemporary, IsRemovedAtStartOnlyWhenItsWriterIsGone) {
    const TemporaryCase& c = GetParam();
    if (c.ofAnotherUser && geteuid() != 0) {
        GTEST_SKIP() << "another user's file takes root to set up";
    }
    SandboxTree tree;
    const fs::path program = tree.folder("program", 0755, playerUid());
    writeFile(program / "LastMove.dat", OlderRecord);
    EXPECT_EQ(lchown((program / "LastMove.dat").c_str(), playerUid(), playerGid()), 0)
        << (program / "LastMove.dat");
    const fs::path temporary = program / fileNameOf(c, endedProcess());
    if (c.isFolder) {
        fs::create_directory(temporary);
    } else {
        // A record cut off inside a picture name, as a writer killed halfway could leave it.
        writeFile(temporary, " 9 \r\nYell");
    }
    // Run as root, the test has just created the temporary as root's, so it is handed to the
    // player or to the other user. An ordinary user owns it already. The group id -1 leaves the
    // group as it is.
    if (geteuid() == 0) {
        ASSERT_EQ(lchown(temporary.c_str(), c.ofAnotherUser ? otherUser() : playerUid(), gid_t(-1)),
                  0);
    }
    // The age is set after the content, because writing the file would bring its modification time
    // back to now.
    const timespec age{std::time(nullptr) - c.ageSeconds, 0};
    const timespec times[2] = {age, age};
    ASSERT_EQ(utimensat(AT_FDCWD, temporary.c_str(), times, AT_SYMLINK_NOFOLLOW), 0);

    // The child makes a journal and saves nothing, so whatever disappears was removed by the start
    // alone.
    ASSERT_EQ(runInChild(true,
                         [&] {
                             LastMoveJournal journal{ProgramFolder(program)};
                             return 0;
                         }),
              0);

    // symlink_status looks at the entry itself and does not follow a link.
    EXPECT_EQ(fs::exists(fs::symlink_status(temporary)), !c.removed) << temporary;
    EXPECT_EQ(readFile(program / "LastMove.dat"), OlderRecord);
}

// Each row that stays differs from the first in one condition: age, writer, owner, kind of entry
// or form of the name. The counter 4000000000 is above 2147483647, the largest signed 32-bit
// number, and must still be recognised.
INSTANTIATE_TEST_SUITE_P(
    Table, StaleTemporary,
    ::testing::Values(
        TemporaryCase{"OfAnEndedWriter", "LastMove.dat.new-{ended}-1", false, 120, false, true},
        TemporaryCase{"HighCounter", "LastMove.dat.new-{ended}-4000000000", false, 3600, false,
                      true},
        TemporaryCase{"LessThanAMinuteOld", "LastMove.dat.new-{ended}-1", false, 10, false, false},
        TemporaryCase{"WriterStillRunning", "LastMove.dat.new-{running}-1", false, 120, false,
                      false},
        TemporaryCase{"OfAnotherUser", "LastMove.dat.new-{ended}-1", true, 120, false, false},
        TemporaryCase{"AFolder", "LastMove.dat.new-{ended}-1", false, 120, true, false},
        TemporaryCase{"NoCounter", "LastMove.dat.new-{ended}", false, 120, false, false},
        TemporaryCase{"MoreAfterTheCounter", "LastMove.dat.new-{ended}-1.bak", false, 120, false,
                      false},
        TemporaryCase{"NegativePid", "LastMove.dat.new--{ended}-1", false, 120, false, false},
        TemporaryCase{"AnotherFilesTemporary", "Notes.dat.new-{ended}-1", false, 120, false,
                      false}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
