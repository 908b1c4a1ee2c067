// Where a run keeps its journal, decided once at start-up: in the program
// folder when it can be written there, else in the player's state folder,
// else nowhere on disk (the program folder's file is still read). Run as the
// player; as root the test drops to an ordinary user.

#include "as_player.h"
#include "board_text.h"
#include "journal/journal_location.h"
#include "journal/last_move_journal.h"
#include "temp_program_dir.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include <sys/stat.h>
#include <unistd.h>

using namespace kelvor;
using namespace kelvor::test;
namespace fs = std::filesystem;

namespace {

// A complete record that begins with 49, where the move saved below begins with 9. A file that
// still holds this text was therefore not written by the run.
constexpr char OldRecord[] =
    " 49 \r\nWhiteR.bmp\r\n 10 \r\n 2 \r\n 41 \r\nboard3.bmp\r\n 5 \r\n 0 \r\n";

// Returns the permission bits without the file type. A path that can't be read gives 0, which
// matches neither 0600 nor 0700, so a missing file shows up as a failed comparison.
mode_t modeOf(const fs::path& path) {
    struct stat status {};
    return stat(path.c_str(), &status) == 0 ? status.st_mode & 07777 : 0;
}

// ProgramFolderUnwritten means that the program folder is still the chosen place, but a save
// leaves the file there as it was.
enum class Place { ProgramFolder, StateFolder, ProgramFolderUnwritten };

// One start-up situation and the place it must lead to. journalMode counts only when
// existingJournal is set; the rows without a journal pass 0.
struct LocationCase {
    const char* name;
    bool folderWritable;
    const char* existingJournal; // nullptr: none
    mode_t journalMode;
    bool stateHomeWritable;
    Place place;
};

void PrintTo(const LocationCase& c, std::ostream* os) {
    *os << c.name;
}

// Gives each case its own program folder and state home. Both belong to the player, so the owner
// bits which the test sets later decide what the player may write.
class JournalPlace : public ::testing::TestWithParam<LocationCase> {
  protected:
    void SetUp() override {
        std::string pattern = (fs::temp_directory_path() / "kelvor-place-XXXXXX").string();
        // mkdtemp puts the final name into the buffer it is given, so the pattern has to be a
        // writable string and not a literal.
        root_ = mkdtemp(pattern.data());
        // mkdtemp creates the folder with mode 0700. When root runs the test, the player could not
        // reach the two folders below without this wider mode.
        chmod(root_.c_str(), 0755);
        folder = root_ / "program";
        stateHome = root_ / "state";
        for (const fs::path& dir : {folder, stateHome}) {
            fs::create_directory(dir);
            ASSERT_EQ(lchown(dir.c_str(), playerUid(), playerGid()), 0) << dir;
        }
    }
    void TearDown() override {
        // An ordinary user can't remove entries from a folder with mode 0555, so write permission
        // comes back before the tree is removed. The error code keeps a failed removal from
        // throwing.
        chmod(folder.c_str(), 0755);
        chmod(stateHome.c_str(), 0755);
        std::error_code ignored;
        fs::remove_all(root_, ignored);
    }

    fs::path folder, stateHome;

  private:
    fs::path root_;
};

// Sets up files and modes, lets one child process choose a location and save through it, then
// looks at both possible places from the parent.
TEST_P(JournalPlace, IsChosenOnceAndTakesEveryWrite) {
    const LocationCase& c = GetParam();
    const fs::path journal = folder / "LastMove.dat";
    if (c.existingJournal) {
        // The order matters for an ordinary user: the file is written while it is still writable,
        // and its final mode, perhaps 0444, comes last.
        writeFile(journal, c.existingJournal);
        ASSERT_EQ(lchown(journal.c_str(), playerUid(), playerGid()), 0);
        chmod(journal.c_str(), c.journalMode);
    }
    // The folder's mode is set only after the journal is in place, because no file can be created
    // in a folder with mode 0555.
    chmod(folder.c_str(), c.folderWritable ? 0755 : 0555);
    // With 0555 here the missing folder "deeper" can't be created, so the state folder is ruled
    // out as well. With 0755 the save has to make both levels itself.
    chmod(stateHome.c_str(), c.stateHomeWritable ? 0755 : 0555);
    // The state folder below XDG_STATE_HOME, two levels deep.
    const fs::path stateFolder = stateHome / "deeper" / "kelvor";

    BoardModel model;
    setBoard(model, {"WWWWWWWW", "WWWWWWWW", "........", "........", "........", "........",
                     "YYYYYYYY", "YYYYYYYY"});
    model.setMoveFrom(9);
    model.setMoveTo(17);
    // The change of user and of umask stays within the child process. Its exit value carries the
    // result of the read back to the parent.
    ASSERT_EQ(runInChild(true,
                         [&] {
                             umask(0); // the modes below hold whatever the umask
                             // The location is chosen once and the same journal object serves both
                             // saves and the read, so all three must agree on the place.
                             LastMoveJournal journal(
                                 JournalLocation::choose(ProgramFolder(folder), stateFolder));
                             journal.saveGameStart(model);
                             // The move's record takes the place of the game-start record just
                             // saved, so the files checked below hold only the move.
                             journal.saveLastMove(model);
                             // Cancel in this run reads what this run wrote.
                             const auto values = journal.recordToCancel();
                             // In the NowhereToWrite case the file on disk still begins with 49,
                             // yet 9 is expected here. The journal must then answer from what this
                             // run saved and not from the file.
                             return values && wholeNumber((*values)[0]) == 9 ? 0 : 1;
                         }),
              0);

    // Each half is index, picture, colour and occupant: square 9 holds a yellow piece (5, 1), and
    // square 17 is empty on the other colour (10, 0).
    const std::string record =
        " 9 \r\nYellowB.bmp\r\n 5 \r\n 1 \r\n 17 \r\nboard2.bmp\r\n 10 \r\n 0 \r\n";
    const fs::path stateJournal = stateFolder / "LastMove.dat";
    switch (c.place) {
    case Place::ProgramFolder:
        EXPECT_EQ(readFile(journal), record);
        // The state folder must not even be created when the program folder can take the journal.
        EXPECT_FALSE(fs::exists(stateFolder));
        break;
    case Place::StateFolder:
        EXPECT_EQ(readFile(stateJournal), record);
        // The child's umask is 0, so these narrow modes must come from the code that creates the
        // file and folders. Both new levels are checked, not just the last.
        EXPECT_EQ(modeOf(stateJournal), 0600u);
        EXPECT_EQ(modeOf(stateHome / "deeper"), 0700u);
        EXPECT_EQ(modeOf(stateFolder), 0700u);
        // Falling back to the state folder neither creates a journal in the program folder nor
        // removes or changes one that is there.
        EXPECT_EQ(fs::exists(journal), c.existingJournal != nullptr);
        if (c.existingJournal) {
            EXPECT_EQ(readFile(journal), c.existingJournal);
        }
        break;
    case Place::ProgramFolderUnwritten:
        EXPECT_FALSE(fs::exists(stateFolder));
        EXPECT_EQ(readFile(journal), c.existingJournal ? c.existingJournal : "");
        break;
    }
}

// An existing journal decides by its own mode: 0644 keeps the program folder even when that folder
// is read-only, and 0444 rules it out even when the folder is writable. Without a journal, the
// folder's mode decides. The last row closes the state home too.
INSTANTIATE_TEST_SUITE_P(
    Table, JournalPlace,
    ::testing::Values(LocationCase{"WritableFolder", true, nullptr, 0, true, Place::ProgramFolder},
                      LocationCase{"WritableFolderWithAJournal", true, OldRecord, 0644, true,
                                   Place::ProgramFolder},
                      LocationCase{"ReadOnlyFolderWithAWritableJournal", false, OldRecord, 0644,
                                   true, Place::ProgramFolder},
                      LocationCase{"ReadOnlyFolderWithoutAJournal", false, nullptr, 0, true,
                                   Place::StateFolder},
                      LocationCase{"ReadOnlyFolderWithAReadOnlyJournal", false, OldRecord, 0444,
                                   true, Place::StateFolder},
                      LocationCase{"ReadOnlyJournalInAWritableFolder", true, OldRecord, 0444, true,
                                   Place::StateFolder},
                      LocationCase{"NowhereToWrite", false, OldRecord, 0444, false,
                                   Place::ProgramFolderUnwritten}),
    [](const auto& info) { return std::string(info.param.name); });

// A null stateHome or home removes the variable, which is a different case from an empty string.
// An empty expected path means that there is no state folder.
struct StateFolderCase {
    const char* name;
    const char* stateHome; // nullptr: unset
    const char* home;
    const char* expected;
};

void PrintTo(const StateFolderCase& c, std::ostream* os) {
    *os << c.name;
}

class UserStateFolder : public ::testing::TestWithParam<StateFolderCase> {};

TEST_P(UserStateFolder, FollowsTheEnvironment) {
    const StateFolderCase& c = GetParam();
    // The variables are changed in a child process, so the environment of the other tests stays as
    // it was.
    ASSERT_EQ(runInChild(false,
                         [&] {
                             c.stateHome ? setenv("XDG_STATE_HOME", c.stateHome, 1)
                                         : unsetenv("XDG_STATE_HOME");
                             c.home ? setenv("HOME", c.home, 1) : unsetenv("HOME");
                             return userStateFolder() == fs::path(c.expected) ? 0 : 1;
                         }),
              0);
}

// An absolute XDG_STATE_HOME wins and gets "kelvor" appended. An empty or relative one counts as
// unset, which leads to .local/state below HOME. If HOME is relative or unset too, the result is
// an empty path.
INSTANTIATE_TEST_SUITE_P(
    Table, UserStateFolder,
    ::testing::Values(
        StateFolderCase{"StateHome", "/srv/state", "/home/p", "/srv/state/kelvor"},
        StateFolderCase{"DefaultBelowHome", nullptr, "/home/p", "/home/p/.local/state/kelvor"},
        StateFolderCase{"RelativeStateHomeIsIgnored", "state", "/home/p",
                        "/home/p/.local/state/kelvor"},
        StateFolderCase{"EmptyStateHomeIsIgnored", "", "/home/p", "/home/p/.local/state/kelvor"},
        StateFolderCase{"RelativeHomeIsIgnored", nullptr, "home/p", ""},
        StateFolderCase{"NoHomeAndNoStateHome", nullptr, nullptr, ""}),
    [](const auto& info) { return std::string(info.param.name); });

// Where the player can write neither journal, the program folder's is the
// one read, not the state folder's: choosing a journal never trades one that
// can't be written for another.
TEST(NeitherJournalWritable, TheProgramFoldersIsUsed) {
    std::string pattern = (fs::temp_directory_path() / "kelvor-place-XXXXXX").string();
    const fs::path root = mkdtemp(pattern.data());
    chmod(root.c_str(), 0755);
    const fs::path folder = root / "program";
    const fs::path stateFolder = root / "state";
    // Both folders get the same read-only journal, so nothing but the order of preference can
    // decide between them. Each folder turns read-only last, after its file has been created.
    for (const fs::path& dir : {folder, stateFolder}) {
        fs::create_directory(dir);
        writeFile(dir / "LastMove.dat", OldRecord);
        chmod((dir / "LastMove.dat").c_str(), 0444);
        ASSERT_EQ(lchown((dir / "LastMove.dat").c_str(), playerUid(), playerGid()), 0);
        ASSERT_EQ(lchown(dir.c_str(), playerUid(), playerGid()), 0);
        chmod(dir.c_str(), 0555);
    }
    // The result is kept and compared only after the clean-up, so the tree is removed whatever was
    // chosen.
    const int chosen = runInChild(true, [&] {
        const fs::path file = JournalLocation::choose(ProgramFolder(folder), stateFolder).file();
        return file == folder / "LastMove.dat" ? 0 : 1;
    });
    // Without write permission on the two folders, an ordinary user could not delete the journals
    // in them.
    for (const fs::path& dir : {folder, stateFolder}) {
        chmod(dir.c_str(), 0755);
    }
    std::error_code ignored;
    fs::remove_all(root, ignored);
    EXPECT_EQ(chosen, 0);
}

} // namespace
