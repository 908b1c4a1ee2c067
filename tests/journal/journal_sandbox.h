#pragma once

// What the tests of the journal's safety share: a throw-away folder tree, a
// second real user, the player with the groups a case gives, and the
// commands of the system (setfacl, mount) run as a user would run them.

#include "as_player.h"
#include "board_text.h"
#include "model/board_model.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include <grp.h>
#include <pwd.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace kelvor::test {

inline constexpr char OlderRecord[] =
    " 49 \r\nWhiteR.bmp\r\n 10 \r\n 2 \r\n 41 \r\nboard3.bmp\r\n 5 \r\n 0 \r\n";

// Yellow's step from 9 to 17 on the start position: its record is a few
// bytes longer than OlderRecord.
inline BoardModel stepNineToSeventeen() {
    BoardModel model;
    setBoard(model, {"WWWWWWWW", "WWWWWWWW", "........", "........", "........", "........",
                     "YYYYYYYY", "YYYYYYYY"});
    model.setMoveFrom(9);
    model.setMoveTo(17);
    return model;
}

// A folder tree that is gone when the test ends, whatever it holds.
class SandboxTree {
  public:
    SandboxTree() {
        std::string pattern =
            (std::filesystem::temp_directory_path() / "kelvor-safe-XXXXXX").string();
        root_ = mkdtemp(pattern.data());
        chmod(root_.c_str(), 0755);
    }
    ~SandboxTree() {
        std::error_code ignored;
        for (const auto& entry : std::filesystem::recursive_directory_iterator(root_, ignored)) {
            if (entry.is_directory(ignored) && !entry.is_symlink(ignored)) {
                chmod(entry.path().c_str(), 0755);
            }
        }
        std::filesystem::remove_all(root_, ignored);
    }
    SandboxTree(const SandboxTree&) = delete;
    SandboxTree& operator=(const SandboxTree&) = delete;

    // A new folder below the root with `mode`, owned by `uid` (when root).
    std::filesystem::path folder(const std::string& name, mode_t mode, uid_t uid) const {
        const std::filesystem::path path = root_ / name;
        std::filesystem::create_directories(path);
        if (geteuid() == 0) {
            EXPECT_EQ(lchown(path.c_str(), uid, gid_t(-1)), 0) << path;
        }
        EXPECT_EQ(chmod(path.c_str(), mode), 0) << path;
        return path;
    }
    const std::filesystem::path& root() const { return root_; }

  private:
    std::filesystem::path root_;
};

// A second real user, who is not the player: "daemon", made when missing.
inline uid_t otherUser() {
    if (const passwd* account = getpwnam("daemon")) {
        return account->pw_uid;
    }
    if (geteuid() == 0 &&
        std::system("useradd --system --no-create-home --shell /usr/sbin/nologin daemon") == 0) {
        if (const passwd* account = getpwnam("daemon")) {
            return account->pw_uid;
        }
    }
    ADD_FAILURE() << "there is no user 'daemon' and none could be made";
    return 1;
}

// The output of a shell command, and whether it succeeded.
inline bool commandOutput(const std::string& command, std::string* output) {
    FILE* pipe = popen((command + " 2>&1").c_str(), "r");
    if (pipe == nullptr) {
        return false;
    }
    std::array<char, 512> chunk{};
    output->clear();
    while (std::fgets(chunk.data(), int(chunk.size()), pipe) != nullptr) {
        *output += chunk.data();
    }
    return pclose(pipe) == 0;
}

} // namespace kelvor::test
