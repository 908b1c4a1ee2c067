#include "program_folder.h"

#include "files_log.h"
#include "model/ascii_case.h"

#include <QCoreApplication>
#include <QFile>

#include <algorithm>
#include <array>
#include <cerrno>
#include <system_error>

#include <linux/magic.h>
#include <sys/inotify.h>
#include <sys/stat.h>
#include <sys/vfs.h>
#include <unistd.h>

namespace kelvor {

namespace {

bool sameTime(const timespec& a, const timespec& b) {
    return a.tv_sec == b.tv_sec && a.tv_nsec == b.tv_nsec;
}

// Whether the folder's changes may come from elsewhere (a server, another
// machine, a FUSE process), where inotify never hears of them.
bool changedFromElsewhere(const std::filesystem::path& folder) {
    struct statfs fileSystem {};
    if (statfs(folder.c_str(), &fileSystem) != 0) {
        return true; // not known: trust no notes
    }
    // Some of these numbers are not in every kernel's headers.
    constexpr unsigned long Fuse = 0x65735546, Cifs = 0xFF534D42, Smb2 = 0xFE534D42,
                            Ceph = 0x00C36400, Gfs2 = 0x01161970, Ocfs2 = 0x7461636F,
                            Lustre = 0x0BD00BD0, GlusterFs = 0x47504653;
    switch (static_cast<unsigned long>(fileSystem.f_type)) {
    case Fuse:
    case NFS_SUPER_MAGIC:
    case SMB_SUPER_MAGIC:
    case Cifs:
    case Smb2:
    case V9FS_MAGIC:
    case AFS_SUPER_MAGIC:
    case AFS_FS_MAGIC:
    case CODA_SUPER_MAGIC:
    case Ceph:
    case Gfs2:
    case Ocfs2:
    case Lustre:
    case GlusterFs:
        return true;
    default:
        return false;
    }
}

} // namespace

ProgramFolder::ProgramFolder(std::filesystem::path directory) : directory_(std::move(directory)) {}

ProgramFolder::ProgramFolder(const ProgramFolder& other) : directory_(other.directory_) {}

ProgramFolder::~ProgramFolder() {
    if (watch_ >= 0) {
        close(watch_);
    }
}

std::filesystem::path ProgramFolder::file(std::string_view name) const {
    std::filesystem::path exact = directory_ / std::filesystem::path(name);
    std::error_code error;
    if (std::filesystem::exists(exact, error)) {
        return exact;
    }
    // Case-sensitive file systems: look for the same name in another case.
    struct stat folder {};
    if (stat(directory_.c_str(), &folder) != 0) {
        return exact;
    }
    const auto [match, asked] = matches_.try_emplace(foldedAsciiCase(name));
    if (asked || !followChanges(folder.st_mtim)) {
        list(folder.st_mtim);
    } else if (match->second.empty()
                   ? changedFromElsewhere_
                   : !std::filesystem::exists(directory_ / *match->second.begin(), error)) {
        // A name found before is gone, or one may have come unseen: the
        // listing, not the built-in picture, has the last word.
        list(folder.st_mtim);
    }
    // The smallest match wins, so that the choice does not depend on directory order.
    return match->second.empty() ? exact : directory_ / *match->second.begin();
}

bool ProgramFolder::followChanges(const timespec& modified) const {
    if (watch_ < 0) {
        return sameTime(modified, listed_);
    }
    alignas(inotify_event) std::array<char, 4096> events;
    for (;;) {
        const ssize_t got = read(watch_, events.data(), events.size());
        if (got < 0 && errno == EINTR) {
            continue;
        }
        if (got <= 0) {
            // EAGAIN: all read. Anything else: the watch can no longer be trusted.
            if (got == 0 || errno != EAGAIN) {
                close(watch_);
                watch_ = -1;
                return false;
            }
            return true;
        }
        for (ssize_t at = 0; at < got;) {
            const auto* event = reinterpret_cast<const inotify_event*>(events.data() + at);
            at += ssize_t(sizeof(inotify_event) + event->len);
            // Lost events, or the folder itself gone or moved: only a listing tells.
            if (event->mask & (IN_Q_OVERFLOW | IN_IGNORED | IN_DELETE_SELF | IN_MOVE_SELF)) {
                close(watch_);
                watch_ = -1;
                return false;
            }
            const auto wanted =
                event->len > 0 ? matches_.find(foldedAsciiCase(event->name)) : matches_.end();
            if (wanted == matches_.end()) {
                continue; // the journal, or any other file of no interest
            }
            if (event->mask & (IN_CREATE | IN_MOVED_TO)) {
                wanted->second.insert(event->name);
            } else {
                wanted->second.erase(event->name);
            }
        }
    }
}

void ProgramFolder::list(const timespec& modified) const {
    // Watched before listing, so that no change after the listing goes unseen.
    changedFromElsewhere_ = changedFromElsewhere(directory_);
    if (watch_ < 0 && !changedFromElsewhere_) {
        watch_ = inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
        if (watch_ >= 0 && inotify_add_watch(watch_, directory_.c_str(),
                                             IN_CREATE | IN_DELETE | IN_MOVED_FROM | IN_MOVED_TO |
                                                 IN_DELETE_SELF | IN_MOVE_SELF | IN_ONLYDIR) < 0) {
            close(watch_);
            watch_ = -1;
        }
    } else if (watch_ >= 0) {
        followChanges(modified); // what is noted so far is about to be listed
    }
    for (auto& [name, match] : matches_) {
        match.clear();
    }
    std::size_t entries = 0;
    std::error_code error;
    for (std::filesystem::directory_iterator it(directory_, error), end; !error && it != end;
         it.increment(error)) {
        ++entries;
        std::string candidate = it->path().filename().string();
        const auto wanted = matches_.find(foldedAsciiCase(candidate));
        if (wanted != matches_.end()) {
            wanted->second.insert(std::move(candidate));
        }
    }
    // Without the watch, a change made while listing changes the time again,
    // and the next look-up lists anew.
    listed_ = modified;
    qCDebug(lcFiles, "listed the folder %s: %zu entries", directory_.c_str(), entries);
}

std::filesystem::path executableDirectory() {
    std::error_code error;
    const std::filesystem::path executable = std::filesystem::read_symlink("/proc/self/exe", error);
    if (!error && executable.is_absolute()) {
        return executable.parent_path();
    }
    // Where /proc is missing, Qt's own idea of it, in the file system's encoding.
    return std::filesystem::path(
        QFile::encodeName(QCoreApplication::applicationDirPath()).toStdString());
}

} // namespace kelvor
