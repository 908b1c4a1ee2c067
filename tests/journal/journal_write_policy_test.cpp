// What a save does to whatever stands at "LastMove.dat": a table of file
// states, each written by the player (an ordinary user) or by root, and what
// the file and anything it links to look like afterwards. Setting up the
// foreign owners and device nodes takes root; those cases skip without it.

#include "journal/journal_record.h"
#include "journal/last_move_journal.h"
#include "journal_sandbox.h"
#include "temp_program_dir.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>

#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

using namespace kelvor;
using namespace kelvor::test;
namespace fs = std::filesystem;

namespace {

// A program folder the player may write, and beside it another folder for
// the targets of links.
struct Sandbox {
    // Builds the folders a case starts from. The modes are set explicitly because mkdtemp gives
    // 0700 and the umask narrows the other two, while the player must be able to create and rename
    // files here.
    Sandbox() {
        std::string pattern = (fs::temp_directory_path() / "kelvor-policy-XXXXXX").string();
        root = mkdtemp(pattern.data());
        folder = root / "program";
        elsewhere = root / "elsewhere";
        fs::create_directories(folder);
        fs::create_directories(elsewhere);
        for (const fs::path& dir : {root, folder, elsewhere}) {
            chmod(dir.c_str(), 0777);
        }
        journal = folder / "LastMove.dat";
    }
    ~Sandbox() {
        // One case leaves the program folder at 0555, and an ordinary user could not empty it in
        // that state.
        chmod(folder.c_str(), 0777);
        std::error_code ignored;
        fs::remove_all(root, ignored);
    }
    void ownedByPlayer(const fs::path& path) const {
        // lchown changes a link itself and not what it points to, so it also works on a link whose
        // target is missing.
        if (lchown(path.c_str(), playerUid(), playerGid()) != 0) {
            ADD_FAILURE() << "cannot give " << path << " to the player";
        }
    }
    fs::path root, folder, elsewhere, journal;
};

// Replaced means a new file under the name, including one made where none stood. RewrittenInPlace
// means the same inode with new content. Refused means that the save leaves what it found.
enum class Outcome { Replaced, RewrittenInPlace, Refused };

struct PolicyCase {
    const char* name;
    // Each case in which root writes sets this as well, so a run without root skips it.
    bool needsRoot;     // to set the case up, or because root writes
    bool writtenByRoot; // else the player writes
    std::function<void(const Sandbox&)> setUp;
    Outcome outcome;
    // Further checks on what is left; may be empty.
    std::function<void(const Sandbox&)> check;
};

void PrintTo(const PolicyCase& c, std::ostream* os) {
    *os << c.name;
}

// The file a write lands in: the journal or where its link leads.
fs::path landing(const Sandbox& box) {
    // Follows one link and returns the path stored in it, even if nothing exists there. This lets
    // the dangling link's target be checked too.
    return fs::is_symlink(box.journal) ? fs::read_symlink(box.journal) : box.journal;
}

class WritePolicy : public ::testing::TestWithParam<PolicyCase> {};

// Records the state of the name and of its target, saves once in a child process as the player or
// as root, and compares both afterwards with what the outcome demands.
TEST_P(WritePolicy, LeavesTheFileAsTheTableSays) {
    const PolicyCase& c = GetParam();
    if (c.needsRoot && geteuid() != 0) {
        GTEST_SKIP() << "setting this case up takes root";
    }
    Sandbox box;
    c.setUp(box);
    struct stat linkBefore {};
    // lstat describes the name itself and the stat below describes what it leads to. For a
    // dangling link the first succeeds and the second fails.
    const bool existed = lstat(box.journal.c_str(), &linkBefore) == 0;
    const fs::path target = landing(box);
    struct stat before {};
    const bool targetExisted = stat(target.c_str(), &before) == 0;

    const BoardModel model = stepNineToSeventeen();
    ASSERT_EQ(runInChild(!c.writtenByRoot,
                         [&] {
                             LastMoveJournal(ProgramFolder(box.folder)).saveLastMove(model);
                             return 0;
                         }),
              0);

    const std::string record = encodeMoveRecord(model);
    struct stat linkAfter {};
    // The name must exist afterwards unless it was absent and the save was refused. In the Absent
    // case this demands that the journal was created.
    ASSERT_EQ(lstat(box.journal.c_str(), &linkAfter) == 0,
              existed || c.outcome != Outcome::Refused);
    if (existed) {
        // The name stays what it was: a link stays a link, a file a file.
        EXPECT_EQ(linkAfter.st_mode & S_IFMT, linkBefore.st_mode & S_IFMT);
    }
    struct stat after {};
    switch (c.outcome) {
    case Outcome::Replaced:
        ASSERT_EQ(stat(target.c_str(), &after), 0);
        EXPECT_TRUE(S_ISREG(after.st_mode));
        EXPECT_EQ(readFile(target), record);
        // The player does the writing in each Replaced case, so the new file belongs to the
        // player.
        EXPECT_EQ(after.st_uid, playerUid());
        if (targetExisted) {
            // The old and new files exist side by side until the rename, so they can't share an
            // inode number. A changed number therefore proves a replacement.
            EXPECT_NE(after.st_ino, before.st_ino) << "replaced by a new file";
            EXPECT_EQ(after.st_mode & 07777, before.st_mode & 07777);
        }
        break;
    case Outcome::RewrittenInPlace:
        ASSERT_EQ(stat(target.c_str(), &after), 0);
        EXPECT_EQ(readFile(target), record);
        // The same inode rules out a new file under the old name. Owner, group, mode and link
        // count must survive as well, since only the content may change.
        EXPECT_EQ(after.st_ino, before.st_ino) << "the same file, not a new one";
        EXPECT_EQ(after.st_uid, before.st_uid);
        EXPECT_EQ(after.st_gid, before.st_gid);
        EXPECT_EQ(after.st_mode, before.st_mode);
        EXPECT_EQ(after.st_nlink, before.st_nlink);
        break;
    case Outcome::Refused:
        // The content is not read here, because opening a named pipe that has no writer would
        // block. A case with content to compare does so in its own check.
        if (targetExisted) {
            ASSERT_EQ(stat(target.c_str(), &after), 0);
            EXPECT_EQ(after.st_mode, before.st_mode);
            EXPECT_EQ(after.st_ino, before.st_ino);
            // For a device node this is the device number, so the node must still stand for the
            // same device.
            EXPECT_EQ(after.st_rdev, before.st_rdev);
        } else {
            // symlink_status looks at the path without following it, so anything created under the
            // missing name would be noticed, even another link.
            EXPECT_FALSE(fs::exists(fs::symlink_status(target))) << target << " was created";
        }
        break;
    }
    // Calling an empty std::function throws, so cases without further checks are passed over.
    if (c.check) {
        c.check(box);
    }
    // No file is left behind beside the journal.
    for (const auto& entry : fs::directory_iterator(box.folder)) {
        EXPECT_EQ(entry.path().filename(), "LastMove.dat");
    }
}

// Replacement needs a regular file that belongs to the writer, has a single name and lies in a
// folder the writer can change. A writable regular file that misses one of these is rewritten in
// place. A read-only file, a dangling link, a device, a pipe or a folder is refused.
const PolicyCase Cases[] = {
    {"Absent", false, false, [](const Sandbox&) {}, Outcome::Replaced,
     [](const Sandbox& box) {
         struct stat status {};
         ASSERT_EQ(stat(box.journal.c_str(), &status), 0);
         EXPECT_EQ(status.st_uid, playerUid());
     }},
    {"RegularOwnedByThePlayer",
     false,
     false,
     [](const Sandbox& box) {
         writeFile(box.journal, OlderRecord);
         chmod(box.journal.c_str(), 0640);
         box.ownedByPlayer(box.journal);
     },
     Outcome::Replaced,
     {}},
    {"RegularOwnedBySomeoneElse",
     true,
     false,
     [](const Sandbox& box) {
         writeFile(box.journal, OlderRecord);
         // The file belongs to root but anyone may write it. A replacement would belong to the
         // player, so only rewriting in place keeps the owner.
         chmod(box.journal.c_str(), 0666);
     },
     Outcome::RewrittenInPlace,
     {}},
    {"PlayersFileWrittenByRoot",
     true,
     true,
     [](const Sandbox& box) {
         writeFile(box.journal, OlderRecord);
         // With mode 0644, a replacement owned by root would shut the player out of their own
         // journal.
         chmod(box.journal.c_str(), 0644);
         box.ownedByPlayer(box.journal);
     },
     Outcome::RewrittenInPlace,
     {}},
    {"WritableFileInAReadOnlyFolder",
     false,
     false,
     [](const Sandbox& box) {
         writeFile(box.journal, OlderRecord);
         chmod(box.journal.c_str(), 0644);
         box.ownedByPlayer(box.journal);
         box.ownedByPlayer(box.folder);
         // The file has to exist before the folder becomes read-only. From then on the player
         // can't create or rename anything here, which leaves rewriting as the only way to save.
         chmod(box.folder.c_str(), 0555);
     },
     Outcome::RewrittenInPlace,
     {}},
    {"HardLink", false, false,
     [](const Sandbox& box) {
         writeFile(box.journal, OlderRecord);
         box.ownedByPlayer(box.journal);
         // The file now has two names. Replacing the journal would leave the old record under the
         // second one, so the check below compares both contents.
         fs::create_hard_link(box.journal, box.elsewhere / "second-name.dat");
     },
     Outcome::RewrittenInPlace,
     [](const Sandbox& box) {
         EXPECT_EQ(readFile(box.elsewhere / "second-name.dat"), readFile(box.journal));
     }},
    {"LinkToARegularFileElsewhere", false, false,
     [](const Sandbox& box) {
         writeFile(box.elsewhere / "journal.dat", OlderRecord);
         box.ownedByPlayer(box.elsewhere / "journal.dat");
         // The new file must take the target's name in the other folder. A rename onto the link
         // would turn the link into a plain file, which the check below would notice.
         fs::create_symlink(box.elsewhere / "journal.dat", box.journal);
         box.ownedByPlayer(box.journal);
     },
     Outcome::Replaced,
     [](const Sandbox& box) {
         EXPECT_EQ(fs::read_symlink(box.journal), box.elsewhere / "journal.dat");
     }},
    {"DanglingLink",
     false,
     false,
     [](const Sandbox& box) {
         // An ordinary create through this link would make missing.dat in the other folder; the
         // save must not do that.
         fs::create_symlink(box.elsewhere / "missing.dat", box.journal);
         box.ownedByPlayer(box.journal);
     },
     Outcome::Refused,
     {}},
    {"LinkToADeviceWrittenByRoot",
     true,
     true,
     [](const Sandbox& box) {
         // The null device's numbers, in a folder of our own.
         ASSERT_EQ(mknod((box.elsewhere / "null").c_str(), S_IFCHR | 0666, makedev(1, 3)), 0);
         // Root may write to the node, so the refusal has to come from the kind of file and not
         // from its permissions.
         fs::create_symlink(box.elsewhere / "null", box.journal);
     },
     Outcome::Refused,
     {}},
    {"NamedPipeWrittenByRoot",
     true,
     true,
     [](const Sandbox& box) { ASSERT_EQ(mkfifo(box.journal.c_str(), 0666), 0); },
     Outcome::Refused,
     {}},
    {"FolderWrittenByRoot",
     true,
     true,
     [](const Sandbox& box) { fs::create_directory(box.journal); },
     Outcome::Refused,
     {}},
    {"ReadOnlyFileOfThePlayer", false, false,
     [](const Sandbox& box) {
         writeFile(box.journal, OlderRecord);
         // The folder is writable, so the player could still rename a new file over this one. The
         // journal's own read-only mode has to be what stops the save.
         chmod(box.journal.c_str(), 0444);
         box.ownedByPlayer(box.journal);
     },
     Outcome::Refused, [](const Sandbox& box) { EXPECT_EQ(readFile(box.journal), OlderRecord); }},
};

INSTANTIATE_TEST_SUITE_P(Table, WritePolicy, ::testing::ValuesIn(Cases),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
