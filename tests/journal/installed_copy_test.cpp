// An installed copy of the game (its program folder holds the marker the
// install step writes) never writes its program folder, not even for root,
// who could: every player keeps the journal in their own state folder. A
// program folder without the marker, as a build folder, keeps the journal
// where it can be written.

#include "journal/journal_location.h"
#include "journal/journal_record.h"
#include "journal/last_move_journal.h"
#include "journal_sandbox.h"
#include "log_capture.h"
#include "temp_program_dir.h"

#include <gtest/gtest.h>

using namespace kelvor;
using namespace kelvor::test;
namespace fs = std::filesystem;

namespace {

struct InstalledCase {
    const char* name;
    bool installed;
    bool asRoot;
    bool inStateFolder; // else in the program folder
};

void PrintTo(const InstalledCase& c, std::ostream* os) {
    *os << c.name;
}

class InstalledCopy : public ::testing::TestWithParam<InstalledCase> {};

TEST_P(InstalledCopy, KeepsItsProgramFolderAsInstalled) {
    const InstalledCase& c = GetParam();
    if (c.asRoot && geteuid() != 0) {
        GTEST_SKIP() << "playing as root takes root";
    }
    SandboxTree tree;
    // Open to everyone, so that only being an installed copy keeps it unwritten.
    const fs::path program = tree.folder("program", 0777, 0);
    if (c.installed) {
        writeFile(program / InstalledCopyMarker, "");
    }
    const uid_t player = c.asRoot ? 0 : playerUid();
    const fs::path stateFolder = tree.folder("home", 0700, player) / ".local" / "state" / "kelvor";
    const BoardModel model = stepNineToSeventeen();

    ASSERT_EQ(runInChild(!c.asRoot,
                         [&] {
                             LogCapture log;
                             LastMoveJournal journal(
                                 JournalLocation::choose(ProgramFolder(program), stateFolder));
                             journal.saveLastMove(model);
                             return log.messages.isEmpty() ? 0 : 1;
                         }),
              0)
        << "no warning: a place was found";

    const fs::path inState = stateFolder / "LastMove.dat";
    const fs::path inProgram = program / "LastMove.dat";
    EXPECT_EQ(readFile(c.inStateFolder ? inState : inProgram), encodeMoveRecord(model));
    EXPECT_FALSE(fs::exists(c.inStateFolder ? inProgram : inState));
    struct stat status {};
    ASSERT_EQ(stat((c.inStateFolder ? inState : inProgram).c_str(), &status), 0);
    EXPECT_EQ(status.st_uid, player);
    if (c.installed) {
        for (const auto& entry : fs::directory_iterator(program)) {
            EXPECT_EQ(entry.path().filename(), InstalledCopyMarker) << "the folder was written";
        }
    }
}

INSTANTIATE_TEST_SUITE_P(
    Table, InstalledCopy,
    ::testing::Values(InstalledCase{"InstalledPlayedByAPlayer", true, false, true},
                      InstalledCase{"InstalledPlayedByRoot", true, true, true},
                      InstalledCase{"BuildFolderPlayedByAPlayer", false, false, false},
                      InstalledCase{"BuildFolderPlayedByRoot", false, true, false}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
