#include "journal_file.h"

#include <cerrno>
#include <cstring>
#include <system_error>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace kelvor {

namespace {

namespace fs = std::filesystem;

// The file a write would change: the path itself, or where its link leads.
std::optional<fs::path> writeTarget(const fs::path& path) {
    struct stat link {};
    if (lstat(path.c_str(), &link) != 0) {
        return errno == ENOENT ? std::optional(path) : std::nullopt;
    }
    if (!S_ISLNK(link.st_mode)) {
        return path;
    }
    std::error_code error;
    fs::path target = fs::canonical(path, error); // fails for a dangling link or a loop
    return error ? std::nullopt : std::optional(target);
}

bool folderWritable(const fs::path& file) {
    const fs::path folder = file.has_parent_path() ? file.parent_path() : fs::path(".");
    return faccessat(AT_FDCWD, folder.c_str(), W_OK | X_OK, AT_EACCESS) == 0;
}

JournalFileState stateOf(const fs::path& target, struct stat* status) {
    if (stat(target.c_str(), status) != 0) {
        return errno == ENOENT && folderWritable(target) ? JournalFileState::Absent
                                                         : JournalFileState::NotWritable;
    }
    if (!S_ISREG(status->st_mode) || faccessat(AT_FDCWD, target.c_str(), W_OK, AT_EACCESS) != 0) {
        return JournalFileState::NotWritable;
    }
    const bool replaceable =
        status->st_uid == geteuid() && status->st_nlink == 1 && folderWritable(target);
    return replaceable ? JournalFileState::Replaceable : JournalFileState::WritableInPlace;
}

std::string lastError(const char* what) {
    return std::string(what) + ": " + std::strerror(errno);
}

bool writeAll(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t n = ::write(fd, bytes.data(), bytes.size());
        if (n < 0 && errno == EINTR) {
            continue;
        }
        if (n <= 0) {
            return false;
        }
        bytes.remove_prefix(std::size_t(n));
    }
    return true;
}

// A new file beside the old one, renamed over it once it is on disk: a crash
// leaves the old record or the new one, never half of each.
std::optional<std::string> replace(const fs::path& target, std::string_view bytes, mode_t mode,
                                   bool keepMode) {
    static unsigned counter = 0;
    std::string temporary;
    int fd = -1;
    for (int attempt = 0; attempt < 100 && fd < 0; ++attempt) {
        temporary =
            target.string() + ".new-" + std::to_string(getpid()) + "-" + std::to_string(++counter);
        fd = open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, mode);
        if (fd < 0 && errno != EEXIST) {
            return lastError("cannot create a file beside it");
        }
    }
    if (fd < 0) {
        return lastError("cannot create a file beside it");
    }
    const bool written =
        writeAll(fd, bytes) && (!keepMode || fchmod(fd, mode) == 0) && fdatasync(fd) == 0;
    const std::string failure = written ? std::string() : lastError("cannot write");
    if (close(fd) != 0 && written) {
        unlink(temporary.c_str());
        return lastError("cannot write");
    }
    if (!written) {
        unlink(temporary.c_str());
        return failure;
    }
    if (rename(temporary.c_str(), target.c_str()) != 0) {
        const std::string error = lastError("cannot replace it");
        unlink(temporary.c_str());
        return error;
    }
    return std::nullopt;
}

// The file stays the same file: owner, mode and every link to it are kept.
std::optional<std::string> rewriteInPlace(const fs::path& target, std::string_view bytes,
                                          const struct stat& expected) {
    const int fd = open(target.c_str(), O_WRONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        return lastError("cannot open it");
    }
    struct stat opened {};
    std::optional<std::string> error;
    if (fstat(fd, &opened) != 0 || !S_ISREG(opened.st_mode) || opened.st_ino != expected.st_ino ||
        opened.st_dev != expected.st_dev) {
        error = "it changed into something else";
    } else if (ftruncate(fd, 0) != 0 || !writeAll(fd, bytes) || fdatasync(fd) != 0) {
        error = lastError("cannot write");
    }
    if (close(fd) != 0 && !error) {
        error = lastError("cannot write");
    }
    return error;
}

} // namespace

JournalFileState journalFileState(const fs::path& path) {
    const auto target = writeTarget(path);
    struct stat status {};
    return target ? stateOf(*target, &status) : JournalFileState::NotWritable;
}

std::optional<std::string> writeJournalFile(const fs::path& path, std::string_view bytes,
                                            mode_t newFileMode) {
    const auto target = writeTarget(path);
    if (!target) {
        return "it is a link that leads nowhere";
    }
    struct stat status {};
    switch (stateOf(*target, &status)) {
    case JournalFileState::Absent:
        return replace(*target, bytes, newFileMode, false);
    case JournalFileState::Replaceable:
        return replace(*target, bytes, status.st_mode & 07777, true);
    case JournalFileState::WritableInPlace:
        return rewriteInPlace(*target, bytes, status);
    case JournalFileState::NotWritable:
        break;
    }
    return "it is not a regular file the player may write";
}

std::optional<std::string> readJournalFile(const fs::path& path, std::size_t limit) {
    const int fd = open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        return std::nullopt;
    }
    struct stat status {};
    std::optional<std::string> bytes;
    if (fstat(fd, &status) == 0 && S_ISREG(status.st_mode)) {
        bytes.emplace(limit, '\0');
        std::size_t got = 0;
        while (got < limit) {
            const ssize_t n = ::read(fd, bytes->data() + got, limit - got);
            if (n < 0 && errno == EINTR) {
                continue;
            }
            if (n <= 0) {
                break;
            }
            got += std::size_t(n);
        }
        bytes->resize(got);
    }
    close(fd);
    return bytes;
}

} // namespace kelvor
