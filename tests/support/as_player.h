#pragma once

#include <functional>
#include <vector>

#include <grp.h>
#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

namespace kelvor::test {

// The ordinary user a test plays when it runs as root ("nobody"); otherwise
// the user running it.
inline uid_t playerUid() {
    return geteuid() == 0 ? 65534 : geteuid();
}
inline gid_t playerGid() {
    return geteuid() == 0 ? 65534 : getegid();
}

// Runs `body` in a child process, as the player when `asPlayer` (dropping
// root if the test has it, and then belonging to `groups` besides the
// player's own group), and gives its exit status; -1 when it did not exit
// normally.
inline int runInChild(bool asPlayer, const std::function<int()>& body,
                      const std::vector<gid_t>& groups = {}) {
    const pid_t pid = fork();
    if (pid < 0) {
        return -1;
    }
    if (pid == 0) {
        if (asPlayer && geteuid() == 0) {
            if (setgroups(groups.size(), groups.data()) != 0 ||
                setresgid(playerGid(), playerGid(), playerGid()) != 0 ||
                setresuid(playerUid(), playerUid(), playerUid()) != 0) {
                _exit(120);
            }
        }
        _exit(body());
    }
    int status = 0;
    if (waitpid(pid, &status, 0) != pid || !WIFEXITED(status)) {
        return -1;
    }
    return WEXITSTATUS(status);
}

} // namespace kelvor::test
