// A journal shared with others through its group or an ACL stays shared when
// it is replaced: the new file gets the old one's group, mode and ACL, and
// where the player cannot give it that group, the file is rewritten in place
// instead. Checked with the system's own setfacl and getfacl. Run as root,
// the player is "nobody", given the group "games" where a case says so; run
// as an ordinary user, the cases take one of the user's own groups.

#include "journal/journal_record.h"
#include "journal/last_move_journal.h"
#include "journal_sandbox.h"
#include "temp_program_dir.h"

#include <gtest/gtest.h>

#include <optional>

using namespace kelvor;
using namespace kelvor::test;
namespace fs = std::filesystem;

namespace {

// A group the player can be put in: "games" as root, else one of the user's
// supplementary groups.
std::optional<gid_t> sharedGroup() {
    if (geteuid() == 0) {
        const group* games = getgrnam("games");
        return games ? std::optional(games->gr_gid) : std::nullopt;
    }
    std::vector<gid_t> groups(std::size_t(std::max(getgroups(0, nullptr), 0)));
    groups.resize(std::size_t(std::max(getgroups(int(groups.size()), groups.data()), 0)));
    for (const gid_t gid : groups) {
        if (gid != getegid()) {
            return gid;
        }
    }
    return std::nullopt;
}

std::string aclOf(const fs::path& path) {
    std::string acl;
    EXPECT_TRUE(commandOutput(
        "getfacl --omit-header --absolute-names --numeric '" + path.string() + "'", &acl))
        << acl;
    return acl;
}

void setAcl(const std::string& options, const fs::path& path) {
    std::string output;
    ASSERT_TRUE(commandOutput("setfacl " + options + " '" + path.string() + "'", &output))
        << output;
}

struct SharedCase {
    const char* name;
    mode_t mode;
    bool inSharedGroup;    // the journal's group is the shared one
    bool playerInGroup;    // the player belongs to it
    const char* fileAcl;   // setfacl -m entries for the journal; nullptr: none
    const char* folderAcl; // setfacl -d -m entries for the folder; nullptr: none
    bool replaced;         // else rewritten in place
};

void PrintTo(const SharedCase& c, std::ostream* os) {
    *os << c.name;
}

class SharedJournal : public ::testing::TestWithParam<SharedCase> {};

TEST_P(SharedJournal, StaysSharedAfterAMove) {
    const SharedCase& c = GetParam();
    const std::optional<gid_t> group = sharedGroup();
    if (c.inSharedGroup && !group) {
        GTEST_SKIP() << "the user running the test belongs to no group but their own";
    }
    if (c.inSharedGroup && !c.playerInGroup && geteuid() != 0) {
        GTEST_SKIP() << "giving a file a group its owner is not in takes root";
    }
    SandboxTree tree;
    const fs::path program = tree.folder("program", 0755, playerUid());
    const fs::path journal = program / "LastMove.dat";
    if (c.folderAcl) {
        setAcl(std::string("-d -m ") + c.folderAcl, program);
    }
    writeFile(journal, OlderRecord);
    if (c.folderAcl) {
        setAcl("-b", journal); // written before: no ACL of its own
    }
    ASSERT_EQ(lchown(journal.c_str(), playerUid(), c.inSharedGroup ? *group : playerGid()), 0);
    ASSERT_EQ(chmod(journal.c_str(), c.mode), 0);
    if (c.fileAcl) {
        setAcl(std::string("-m ") + c.fileAcl, journal);
    }
    struct stat before {};
    ASSERT_EQ(stat(journal.c_str(), &before), 0);
    const std::string aclBefore = aclOf(journal);

    const BoardModel model = stepNineToSeventeen();
    const std::vector<gid_t> groups =
        c.playerInGroup && group ? std::vector<gid_t>{*group} : std::vector<gid_t>{};
    ASSERT_EQ(runInChild(
                  true,
                  [&] {
                      LastMoveJournal(ProgramFolder(program)).saveLastMove(model);
                      return 0;
                  },
                  groups),
              0);

    struct stat after {};
    ASSERT_EQ(stat(journal.c_str(), &after), 0);
    EXPECT_EQ(readFile(journal), encodeMoveRecord(model));
    EXPECT_EQ(after.st_gid, before.st_gid) << "the group is kept";
    EXPECT_EQ(after.st_mode, before.st_mode) << "the mode is kept";
    EXPECT_EQ(aclOf(journal), aclBefore) << "the ACL is kept";
    if (c.replaced) {
        EXPECT_NE(after.st_ino, before.st_ino) << "replaced by a new file";
    } else {
        EXPECT_EQ(after.st_ino, before.st_ino) << "rewritten in place";
    }
    for (const auto& entry : fs::directory_iterator(program)) {
        EXPECT_EQ(entry.path(), journal) << "left behind";
    }
}

INSTANTIATE_TEST_SUITE_P(
    Table, SharedJournal,
    ::testing::Values(
        SharedCase{"SharedThroughItsGroup", 0664, true, true, nullptr, nullptr, true},
        SharedCase{"GroupThePlayerIsNotIn", 0664, true, false, nullptr, nullptr, false},
        SharedCase{"AclForAnotherUser", 0600, false, false, "u:daemon:rw", nullptr, true},
        SharedCase{"AclForAGroup", 0640, false, false, "g:games:rw", nullptr, true},
        SharedCase{"GroupAndAcl", 0660, true, true, "u:daemon:r", nullptr, true},
        SharedCase{"NoAclInAFolderWithADefaultAcl", 0644, false, false, nullptr, "u:daemon:rw",
                   true}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
