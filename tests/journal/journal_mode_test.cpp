// A replaced journal keeps its own mode whatever the umask of the run that
// replaces it: the umask is for the files a run creates, not the player's.

#include "as_player.h"
#include "board_text.h"
#include "journal/journal_record.h"
#include "journal/last_move_journal.h"
#include "temp_program_dir.h"

#include <gtest/gtest.h>

#include <iomanip>
#include <sstream>

#include <sys/stat.h>

using namespace kelvor;
using namespace kelvor::test;

namespace {

// The parameter is the umask of the process that saves.
class ReplacedJournalMode : public ::testing::TestWithParam<mode_t> {};

TEST_P(ReplacedJournalMode, IsKeptWhateverTheUmask) {
    TempProgramDir dir;
    dir.write("LastMove.dat", "old");
    // Mode 0640 tells a kept mode from a fresh one: a file created with 0666 would end up as 0666,
    // 0644 or 0600 under the three umasks, and none of these is 0640.
    ASSERT_EQ(chmod(dir.file("LastMove.dat").c_str(), 0640), 0);
    BoardModel model;
    setBoard(model, {"WWWWWWWW", "WWWWWWWW", "........", "........", "........", "........",
                     "YYYYYYYY", "YYYYYYYY"});
    ASSERT_EQ(runInChild(false,
                         [&] {
                             // The umask belongs to the whole process, so it is set in the child
                             // and later tests keep theirs.
                             umask(GetParam());
                             LastMoveJournal(ProgramFolder(dir.path())).saveGameStart(model);
                             return 0;
                         }),
              0);
    struct stat status {};
    ASSERT_EQ(stat(dir.file("LastMove.dat").c_str(), &status), 0);
    EXPECT_EQ(status.st_mode & 07777, 0640u);
    // The new content shows that the save did happen; an untouched old file would have the right
    // mode too.
    EXPECT_EQ(dir.read("LastMove.dat"), encodeGameStartRecord(model));
}

INSTANTIATE_TEST_SUITE_P(Umask, ReplacedJournalMode, ::testing::Values(0000, 0022, 0077),
                         [](const auto& info) {
                             // Octal output padded to three digits gives names such as Umask022.
                             // Printed as a plain decimal, the same value would read 18.
                             std::ostringstream name;
                             name << "Umask" << std::oct << std::setw(3) << std::setfill('0')
                                  << info.param;
                             return name.str();
                         });

} // namespace
