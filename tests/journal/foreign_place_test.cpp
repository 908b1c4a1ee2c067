// Places another user controls: a state folder that is not the player's own
// or that others may write, links another user planted in the program folder
// or on the way to the state folder. The journal never writes through them
// and never repairs them; the one warning names what was refused and why.
// Cases with a second user take root (the player is then "nobody", the other
// user "daemon", unless the player is root itself); the others also run as an
// ordinary user.

#include "journal/journal_location.h"
#include "journal/journal_record.h"
#include "journal/last_move_journal.h"
#include "journal_sandbox.h"
#include "log_capture.h"
#include "temp_program_dir.h"

#include <gtest/gtest.h>

#include <iostream>

using namespace kelvor;
using namespace kelvor::test;
namespace fs = std::filesystem;

namespace {

constexpr char VictimBytes[] = "export PATH=/usr/bin:/bin\n";

// The folders of one case. The program folder may not be written by the
// player unless a case makes it so; the victim is a file of the player's that
// no journal may ever touch.
struct Places {
    explicit Places(const SandboxTree& tree)
        : program(tree.folder("program", geteuid() == 0 ? 0755 : 0555, 0)),
          stateHome(tree.folder("home/state", 0700, playerUid())),
          victim(tree.folder("victim", 0755, playerUid()) / "profile"), root(tree.root()) {
        tree.folder("home", 0755, playerUid());
        writeFile(victim, VictimBytes);
        EXPECT_EQ(lchown(victim.c_str(), playerUid(), playerGid()), 0) << victim;
    }
    fs::path program, stateHome, victim, root;
};

// Entries in `folder`, and everything below, that belong to `uid`.
std::vector<fs::path> ownedBy(const fs::path& folder, uid_t uid) {
    std::vector<fs::path> owned;
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        struct stat status {};
        if (lstat(entry.path().c_str(), &status) == 0 && status.st_uid == uid) {
            owned.push_back(entry.path());
        }
    }
    return owned;
}

// The home of another user, as root finds it with that user's HOME (su
// without -, sudo -E) when it plays an installed copy; its state folder, and
// the folders on the way to it that `existing` names.
fs::path anothersHome(const SandboxTree& tree, const Places& places,
                      const std::vector<std::string>& existing) {
    writeFile(places.program / InstalledCopyMarker, "");
    const fs::path home = tree.folder("player-home", 0755, otherUser());
    for (const std::string& folder : existing) {
        tree.folder("player-home/" + folder, 0755, otherUser());
    }
    return home / ".local" / "state" / "kelvor";
}

// A link at `link` to `target`, owned by `uid`.
void plantLink(const fs::path& target, const fs::path& link, uid_t uid) {
    fs::create_symlink(target, link);
    ASSERT_EQ(lchown(link.c_str(), uid, gid_t(-1)), 0) << link;
}

enum class Where { ProgramFolder, StateFolder, Nowhere };

struct RefusalCase {
    const char* name;
    bool needsRoot;
    // Builds the case; gives the state folder to use (empty: none).
    std::function<fs::path(const SandboxTree&, const Places&)> setUp;
    Where where;
    // What the warning must say ({root} is the sandbox); nullptr: no warning.
    const char* warning;
    // Further checks on what is left; may be empty.
    std::function<void(const Places&)> check;
    // Whether root plays (with another user's folders for its own).
    bool playerIsRoot = false;
};

void PrintTo(const RefusalCase& c, std::ostream* os) {
    *os << c.name;
}

std::string expand(std::string text, const fs::path& root) {
    for (std::size_t at = text.find("{root}"); at != std::string::npos; at = text.find("{root}")) {
        text.replace(at, 6, root.string());
    }
    return text;
}

class ForeignPlace : public ::testing::TestWithParam<RefusalCase> {};

TEST_P(ForeignPlace, IsRefusedAndTheWarningSaysWhy) {
    const RefusalCase& c = GetParam();
    if (c.needsRoot && geteuid() != 0) {
        GTEST_SKIP() << "a second user's files take root to set up";
    }
    SandboxTree tree;
    const Places places(tree);
    const fs::path stateFolder = c.setUp(tree, places);
    struct stat victimBefore {};
    ASSERT_EQ(stat(places.victim.c_str(), &victimBefore), 0);
    const BoardModel model = stepNineToSeventeen();
    const fs::path expectedFile = c.where == Where::StateFolder ? stateFolder / "LastMove.dat"
                                                                : places.program / "LastMove.dat";
    const std::string expectedWarning = c.warning ? expand(c.warning, places.root) : "";

    ASSERT_EQ(
        runInChild(!c.playerIsRoot,
                   [&] {
                       LogCapture log;
                       const JournalLocation location =
                           JournalLocation::choose(ProgramFolder(places.program), stateFolder);
                       LastMoveJournal journal(location);
                       journal.saveGameStart(model);
                       journal.saveLastMove(model);
                       const int warnings = log.count("kelvor.journal");
                       const bool warned =
                           c.warning ? warnings == 1 &&
                                           log.count(QString::fromStdString(expectedWarning)) == 1
                                     : warnings == 0;
                       const bool placed = location.file() == expectedFile &&
                                           location.writable() == (c.where != Where::Nowhere);
                       if (!warned || !placed) {
                           std::cerr << "journal at " << location.file()
                                     << (location.writable() ? "" : " (not written)") << "; log:\n"
                                     << log.messages.join('\n').toStdString() << "\n";
                       }
                       return (warned ? 0 : 1) + (placed ? 0 : 2);
                   }),
        0)
        << "expected the journal at " << expectedFile << " and a warning with '" << expectedWarning
        << "'";

    struct stat victimAfter {};
    ASSERT_EQ(stat(places.victim.c_str(), &victimAfter), 0);
    EXPECT_EQ(readFile(places.victim), VictimBytes);
    EXPECT_EQ(victimAfter.st_ino, victimBefore.st_ino);
    EXPECT_EQ(victimAfter.st_mode, victimBefore.st_mode);
    for (const auto& entry : fs::directory_iterator(places.victim.parent_path())) {
        EXPECT_EQ(entry.path(), places.victim) << "something was made beside the victim";
    }
    if (c.where == Where::StateFolder) {
        EXPECT_EQ(readFile(expectedFile), encodeMoveRecord(model));
    }
    if (c.check) {
        c.check(places);
    }
}

const RefusalCase Cases[] = {
    {"AnothersStateFolderInASharedFolder", true,
     [](const SandboxTree& tree, const Places& places) {
         const fs::path shared = tree.folder("shared", 0777, 0);
         const fs::path planted = tree.folder("shared/kelvor", 0777, otherUser());
         plantLink(places.victim, planted / "LastMove.dat", otherUser());
         return shared / "kelvor";
     },
     Where::Nowhere, "{root}/shared/kelvor belongs to another user (uid 1)",
     [](const Places& places) {
         EXPECT_TRUE(fs::is_symlink(places.root / "shared" / "kelvor" / "LastMove.dat"));
     }},
    {"StateFolderOthersMayWrite", false,
     [](const SandboxTree& tree, const Places&) {
         return tree.folder("home/state/kelvor", 0777, playerUid());
     },
     Where::Nowhere, "{root}/home/state/kelvor may be written by others (mode 0777)",
     [](const Places& places) {
         // Refused, not repaired.
         EXPECT_EQ(fs::status(places.stateHome / "kelvor").permissions(), fs::perms::all);
         EXPECT_FALSE(fs::exists(places.stateHome / "kelvor" / "LastMove.dat"));
     }},
    {"StateFolderItsGroupMayWrite",
     false,
     [](const SandboxTree& tree, const Places&) {
         return tree.folder("home/state/kelvor", 0770, playerUid());
     },
     Where::Nowhere,
     "{root}/home/state/kelvor may be written by others (mode 0770)",
     {}},
    {"StateFolderIsAFile",
     false,
     [](const SandboxTree&, const Places& places) {
         writeFile(places.stateHome / "kelvor", "");
         return places.stateHome / "kelvor";
     },
     Where::Nowhere,
     "{root}/home/state/kelvor is not a folder",
     {}},
    {"StateFolderInAnothersFolder",
     true,
     [](const SandboxTree& tree, const Places&) {
         return tree.folder("other-home", 0777, otherUser()) / "kelvor";
     },
     Where::Nowhere,
     "{root}/other-home, which holds it, belongs to another user (uid 1)",
     {}},
    {"StateHomeIsAFile",
     false,
     [](const SandboxTree& tree, const Places&) {
         writeFile(tree.root() / "not-a-folder", "");
         return tree.root() / "not-a-folder" / "kelvor";
     },
     Where::Nowhere,
     "{root}/not-a-folder is not a folder",
     {}},
    {"StateHomeIsAnothersLinkInAStickySharedFolder",
     true,
     [](const SandboxTree& tree, const Places& places) {
         const fs::path shared = tree.folder("shared", 01777, 0);
         plantLink(places.victim.parent_path(), shared / "state", otherUser());
         return shared / "state" / "kelvor";
     },
     Where::Nowhere,
     "{root}/shared/state is a link of another user (uid 1) in a shared folder, not followed",
     {}},
    {"AnothersLinkInAStickyProgramFolder", true,
     [](const SandboxTree& tree, const Places& places) {
         const fs::path program = tree.folder("program", 01777, 0);
         plantLink(places.victim, program / "LastMove.dat", otherUser());
         return places.stateHome / "kelvor";
     },
     Where::StateFolder, nullptr,
     [](const Places& places) {
         EXPECT_EQ(fs::read_symlink(places.program / "LastMove.dat"), places.victim);
     }},
    {"AnothersLinkInAProgramFolderOpenToAll",
     true,
     [](const SandboxTree& tree, const Places& places) {
         const fs::path program = tree.folder("program", 0777, 0);
         plantLink(places.victim, program / "LastMove.dat", otherUser());
         return places.stateHome / "kelvor";
     },
     Where::StateFolder,
     nullptr,
     {}},
    {"AnothersLinkAndNoOtherPlace",
     true,
     [](const SandboxTree& tree, const Places& places) {
         const fs::path program = tree.folder("program", 0777, 0);
         plantLink(places.victim, program / "LastMove.dat", otherUser());
         return fs::path();
     },
     Where::Nowhere,
     "{root}/program/LastMove.dat is a link of another user (uid 1), not followed; no state "
     "folder",
     {}},
    {"StateHomeInAFolderOpenToAll", false,
     [](const SandboxTree& tree, const Places&) {
         return tree.folder("open", 0777, 0) / "state" / "kelvor";
     },
     Where::Nowhere, "{root}/open, which holds it, may be written by others (mode 0777)",
     [](const Places& places) { EXPECT_TRUE(fs::is_empty(places.root / "open")); }},
    {"ExistingStateFolderInAFolderOpenToAll", false,
     [](const SandboxTree& tree, const Places&) {
         tree.folder("open", 0777, 0);
         tree.folder("open/state", 0700, playerUid());
         return tree.folder("open/state/kelvor", 0700, playerUid());
     },
     Where::Nowhere, "{root}/open, which holds it, may be written by others (mode 0777)",
     [](const Places& places) {
         EXPECT_TRUE(fs::is_empty(places.root / "open" / "state" / "kelvor"));
     }},
    {"RootWithAnothersHome", true,
     [](const SandboxTree& tree, const Places& places) { return anothersHome(tree, places, {}); },
     Where::Nowhere, "{root}/player-home, which holds it, belongs to another user (uid 1)",
     [](const Places& places) { EXPECT_TRUE(fs::is_empty(places.root / "player-home")); }, true},
    {"RootWithAnothersHomeAndItsLink", true,
     [](const SandboxTree& tree, const Places& places) {
         // The player points the state folder at a folder of root's.
         const fs::path chosen = tree.folder("roots-own", 0700, 0);
         const fs::path stateFolder = anothersHome(tree, places, {".local", ".local/state"});
         plantLink(chosen, stateFolder, otherUser());
         return stateFolder;
     },
     Where::Nowhere,
     "{root}/player-home/.local/state, which holds it, belongs to another user (uid 1)",
     [](const Places& places) {
         EXPECT_TRUE(fs::is_empty(places.root / "roots-own"));
         EXPECT_EQ(ownedBy(places.root / "player-home", 0), std::vector<fs::path>{});
     },
     true},
    {"ReadOnlyProgramFolderAndNoStateFolder",
     false,
     [](const SandboxTree&, const Places&) { return fs::path(); },
     Where::Nowhere,
     "no place to keep LastMove.dat: cannot create a file in {root}/program: Permission denied; "
     "no state folder: neither XDG_STATE_HOME nor HOME is an absolute path",
     {}},
};

INSTANTIATE_TEST_SUITE_P(Table, ForeignPlace, ::testing::ValuesIn(Cases),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
