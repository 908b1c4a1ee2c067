#include "journal_file.h"

#include "trusted_path.h"

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <chrono>
#include <csignal>
#include <cstring>
#include <system_error>
#include <vector>

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/xattr.h>
#include <unistd.h>

namespace kelvor {

namespace {

namespace fs = std::filesystem;

// The access ACL as the kernel stores it; copying it whole keeps every entry.
constexpr char AccessAcl[] = "system.posix_acl_access";
constexpr char TemporaryInfix[] = ".new-";
// A writer is done with its temporary file within a second; one a minute old
// whose process is gone was left by a kill.
constexpr auto StaleAfter = std::chrono::minutes(1);

std::string lastError(const std::string& what) {
    return what + ": " + std::strerror(errno);
}

fs::path folderOf(const fs::path& file) {
    return file.has_parent_path() ? file.parent_path() : fs::path(".");
}

bool folderWritable(const fs::path& file) {
    return faccessat(AT_FDCWD, folderOf(file).c_str(), W_OK | X_OK, AT_EACCESS) == 0;
}

std::string kindOf(mode_t mode) {
    if (S_ISDIR(mode)) {
        return "a folder";
    }
    if (S_ISFIFO(mode)) {
        return "a named pipe";
    }
    if (S_ISCHR(mode) || S_ISBLK(mode)) {
        return "a device";
    }
    if (S_ISSOCK(mode)) {
        return "a socket";
    }
    return "not a regular file";
}

// What a write would find at `target` (free of links); fills `status`.
JournalFileCheck stateOf(const fs::path& target, struct stat* status) {
    if (stat(target.c_str(), status) != 0) {
        if (errno != ENOENT) {
            return {JournalFileState::NotWritable, lastError("cannot look at " + target.string())};
        }
        if (!folderWritable(target)) {
            return {JournalFileState::NotWritable,
                    lastError("cannot create a file in " + folderOf(target).string())};
        }
        return {JournalFileState::Absent, {}};
    }
    if (!S_ISREG(status->st_mode)) {
        return {JournalFileState::NotWritable, target.string() + " is " + kindOf(status->st_mode)};
    }
    if (faccessat(AT_FDCWD, target.c_str(), W_OK, AT_EACCESS) != 0) {
        return {JournalFileState::NotWritable, lastError("cannot write " + target.string())};
    }
    const bool replaceable =
        status->st_uid == geteuid() && status->st_nlink == 1 && folderWritable(target);
    return {replaceable ? JournalFileState::Replaceable : JournalFileState::WritableInPlace, {}};
}

struct Inspected {
    fs::path target;
    struct stat status {};
    JournalFileCheck check;
};

Inspected inspect(const fs::path& path) {
    Inspected found;
    const TrustedPath resolved = resolveTrustedPath(path, PathEnd::File);
    found.target = resolved.path;
    found.check = resolved.refusal.empty()
                      ? stateOf(resolved.path, &found.status)
                      : JournalFileCheck{JournalFileState::NotWritable, resolved.refusal};
    return found;
}

bool writeAllAt(int fd, std::string_view bytes, off_t offset) {
    while (!bytes.empty()) {
        const ssize_t n = ::pwrite(fd, bytes.data(), bytes.size(), offset);
        if (n < 0 && errno == EINTR) {
            continue;
        }
        if (n <= 0) {
            if (n == 0) {
                errno = EIO;
            }
            return false;
        }
        bytes.remove_prefix(std::size_t(n));
        offset += n;
    }
    return true;
}

std::string temporaryPrefix(const fs::path& target) {
    return target.filename().string() + TemporaryInfix;
}

// Gives the new file the old one's group, access ACL (or none) and mode.
// False when one of them cannot be carried over.
bool takeOverAttributes(int fd, const fs::path& old, const struct stat& oldStatus) {
    struct stat created {};
    if (fstat(fd, &created) != 0) {
        return false;
    }
    if (created.st_gid != oldStatus.st_gid && fchown(fd, uid_t(-1), oldStatus.st_gid) != 0) {
        return false; // not a member of that group
    }
    std::vector<char> acl(4096);
    const ssize_t size = getxattr(old.c_str(), AccessAcl, acl.data(), acl.size());
    if (size > 0) {
        if (fsetxattr(fd, AccessAcl, acl.data(), std::size_t(size), 0) != 0) {
            return false;
        }
    } else if (errno != ENODATA && errno != ENOTSUP) {
        return false;
    } else if (fremovexattr(fd, AccessAcl) != 0 && errno != ENODATA && errno != ENOTSUP) {
        return false; // an ACL inherited from the folder that the old file did not have
    }
    return fchmod(fd, oldStatus.st_mode & 07777) == 0;
}

enum class ReplaceOutcome { Done, Failed, CannotKeepAttributes, NoRoomForNewFile };

// Whether a new file failed for want of something a rewrite in place of a
// record no longer than the old one does not need: a free inode or block, the
// quota of either, a file descriptor.
bool outOfRoom(int error) {
    return error == ENOSPC || error == EDQUOT || error == EMFILE || error == ENFILE;
}

// A new file beside the old one, renamed over it once it is on disk: a crash
// leaves the old record or the new one, never half of each.
ReplaceOutcome replace(const fs::path& target, std::string_view bytes, mode_t newFileMode,
                       const struct stat* old, std::string* error) {
    static unsigned counter = 0;
    std::string temporary;
    int fd = -1;
    for (int attempt = 0; attempt < 100 && fd < 0; ++attempt) {
        temporary = (folderOf(target) / temporaryPrefix(target)).string() +
                    std::to_string(getpid()) + "-" + std::to_string(++counter);
        // Private until the old file's mode is given to it.
        fd = open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC,
                  old != nullptr ? mode_t(0600) : newFileMode);
        if (fd < 0 && errno != EEXIST) {
            break;
        }
    }
    if (fd < 0) {
        const bool noRoom = outOfRoom(errno);
        *error = lastError("cannot create a file beside " + target.string());
        return noRoom ? ReplaceOutcome::NoRoomForNewFile : ReplaceOutcome::Failed;
    }
    if (old != nullptr && !takeOverAttributes(fd, target, *old)) {
        close(fd);
        unlink(temporary.c_str());
        return ReplaceOutcome::CannotKeepAttributes;
    }
    // A full disk may only show at the flush or the close (delayed
    // allocation, network file systems).
    bool written = writeAllAt(fd, bytes, 0) && fdatasync(fd) == 0;
    int writeError = errno;
    if (close(fd) != 0 && written) {
        written = false;
        writeError = errno;
    }
    if (!written) {
        errno = writeError;
        *error = lastError("cannot write " + temporary);
        unlink(temporary.c_str());
        return outOfRoom(writeError) ? ReplaceOutcome::NoRoomForNewFile : ReplaceOutcome::Failed;
    }
    if (rename(temporary.c_str(), target.c_str()) != 0) {
        *error = lastError("cannot replace " + target.string());
        unlink(temporary.c_str());
        return ReplaceOutcome::Failed;
    }
    return ReplaceOutcome::Done;
}

// Puts the first `old.size()` bytes and the length back after a failed write.
void restore(int fd, const std::string& old, off_t oldSize) {
    const int saved = errno;
    writeAllAt(fd, old, 0);
    if (ftruncate(fd, oldSize) != 0) {
        // Nothing more to try: the old length stays as the failure left it.
    }
    errno = saved;
}

// Changes the file's bytes from `old` (its first bytes, `oldSize` in all) to
// `bytes` so that a kill or a power cut at any point leaves a file whose
// first eight lines are the old record or the new one: the record lies in the
// first sector, which a disk writes whole, and only one step at a time
// changes what those lines say.
std::optional<std::string> overwrite(int fd, std::string_view bytes, const std::string& old,
                                     off_t oldSize, const fs::path& target) {
    const auto newSize = off_t(bytes.size());
    // 1. A longer record's end goes after the old record, which still reads
    //    as the old one.
    if (newSize > oldSize) {
        if (!writeAllAt(fd, bytes.substr(std::size_t(oldSize)), oldSize) || fdatasync(fd) != 0) {
            const std::string error = lastError("cannot write " + target.string());
            restore(fd, old, oldSize);
            return error;
        }
    }
    // 2. The old record's bytes become the new record's, a same-size overwrite.
    if (!writeAllAt(fd, bytes.substr(0, std::min(bytes.size(), std::size_t(oldSize))), 0) ||
        fdatasync(fd) != 0) {
        const std::string error = lastError("cannot write " + target.string());
        restore(fd, old, oldSize);
        return error;
    }
    // 3. What is left of a longer old record is cut; until then it follows
    //    the new record's eighth line, where nobody reads.
    if (newSize < oldSize && (ftruncate(fd, newSize) != 0 || fdatasync(fd) != 0)) {
        return lastError("cannot shorten " + target.string());
    }
    return std::nullopt;
}

// The file stays the same file: owner, group, mode, ACL and every link to it
// are kept. Space for the record is reserved before any byte changes, and the
// old bytes are overwritten, never truncated first, so a full disk or a failed
// write leaves the old record.
std::optional<std::string> rewriteInPlace(const fs::path& target, std::string_view bytes,
                                          const struct stat& expected) {
    int fd = open(target.c_str(), O_RDWR | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0 && errno == EACCES) {
        fd = open(target.c_str(), O_WRONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    }
    if (fd < 0) {
        return lastError("cannot open " + target.string());
    }
    struct stat opened {};
    if (fstat(fd, &opened) != 0 || !S_ISREG(opened.st_mode) || opened.st_ino != expected.st_ino ||
        opened.st_dev != expected.st_dev) {
        close(fd);
        return target.string() + " changed into something else";
    }
    // The bytes about to be overwritten, to put back should the write fail
    // (where the file may not be read, there is nothing to put back).
    std::string old(std::min<std::size_t>(bytes.size(), std::size_t(opened.st_size)), '\0');
    const ssize_t got = pread(fd, old.data(), old.size(), 0);
    old.resize(got > 0 ? std::size_t(got) : 0);

    // Reserved without changing the length, so that until the write the file
    // holds exactly the old record.
    std::optional<std::string> error;
    const bool reserved = fallocate(fd, FALLOC_FL_KEEP_SIZE, 0, off_t(bytes.size())) == 0;
    if (!reserved && errno != EOPNOTSUPP && errno != ENOSYS) {
        error = lastError("no room to write " + target.string());
    } else {
        error = overwrite(fd, bytes, old, opened.st_size, target);
    }
    if (close(fd) != 0 && !error) {
        error = lastError("cannot write " + target.string());
    }
    return error;
}

// The pid in a temporary file's name, "<journal>.new-<pid>-<n>"; 0 when the
// name is not one of those.
pid_t writerOf(const std::string& name, const std::string& prefix) {
    if (name.size() <= prefix.size() || name.compare(0, prefix.size(), prefix) != 0) {
        return 0;
    }
    const char* begin = name.data() + prefix.size();
    const char* end = name.data() + name.size();
    pid_t pid = 0;
    unsigned long counter = 0;
    const auto [afterPid, pidError] = std::from_chars(begin, end, pid);
    if (pidError != std::errc() || pid <= 0 || afterPid == end || *afterPid != '-') {
        return 0;
    }
    const auto [afterCounter, counterError] = std::from_chars(afterPid + 1, end, counter);
    return counterError == std::errc() && afterCounter == end ? pid : 0;
}

} // namespace

JournalFileCheck inspectJournalFile(const fs::path& path) {
    return inspect(path).check;
}

std::optional<std::string> writeJournalFile(const fs::path& path, std::string_view bytes,
                                            mode_t newFileMode) {
    const Inspected found = inspect(path);
    std::string error;
    switch (found.check.state) {
    case JournalFileState::Absent:
        replace(found.target, bytes, newFileMode, nullptr, &error);
        break;
    case JournalFileState::Replaceable:
        switch (replace(found.target, bytes, newFileMode, &found.status, &error)) {
        case ReplaceOutcome::CannotKeepAttributes:
            // Its group or ACL would be lost (shared with others through them): keep the file.
        case ReplaceOutcome::NoRoomForNewFile:
            // No block, inode or descriptor for a new file: the old one has its own.
            return rewriteInPlace(found.target, bytes, found.status);
        case ReplaceOutcome::Done:
        case ReplaceOutcome::Failed:
            break;
        }
        break;
    case JournalFileState::WritableInPlace:
        return rewriteInPlace(found.target, bytes, found.status);
    case JournalFileState::NotWritable:
        return found.check.refusal;
    }
    return error.empty() ? std::nullopt : std::optional(error);
}

void removeStaleTemporaries(const fs::path& path) {
    const TrustedPath journal = resolveTrustedPath(path, PathEnd::File);
    if (!journal.refusal.empty()) {
        return;
    }
    const std::string prefix = temporaryPrefix(journal.path);
    const auto now = std::chrono::system_clock::now();
    std::error_code error;
    for (fs::directory_iterator it(folderOf(journal.path), error), end; !error && it != end;
         it.increment(error)) {
        const fs::path candidate = it->path();
        const pid_t writer = writerOf(candidate.filename().string(), prefix);
        struct stat status {};
        if (writer == 0 || lstat(candidate.c_str(), &status) != 0 || !S_ISREG(status.st_mode) ||
            status.st_uid != geteuid()) {
            continue;
        }
        const auto modified = std::chrono::system_clock::from_time_t(status.st_mtime);
        if (now - modified < StaleAfter || kill(writer, 0) == 0 || errno != ESRCH) {
            continue; // recent, or its writer may still be at work
        }
        unlink(candidate.c_str());
    }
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
