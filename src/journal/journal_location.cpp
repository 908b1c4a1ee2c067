#include "journal_location.h"

#include "journal_file.h"
#include "journal_record.h"

#include <cerrno>
#include <cstdlib>

#include <sys/stat.h>

namespace kelvor {

namespace {

namespace fs = std::filesystem;

constexpr mode_t SharedFileMode = 0666;  // as any file the player creates
constexpr mode_t PrivateFileMode = 0600; // the player's own state
constexpr mode_t PrivateFolderMode = 0700;

// Creates the missing folders of `folder`, each private to the player.
bool makePrivateFolders(const fs::path& folder) {
    fs::path prefix;
    for (const fs::path& part : folder) {
        prefix /= part;
        if (mkdir(prefix.c_str(), PrivateFolderMode) != 0 && errno != EEXIST) {
            return false;
        }
    }
    struct stat status {};
    return stat(folder.c_str(), &status) == 0 && S_ISDIR(status.st_mode);
}

} // namespace

JournalLocation::JournalLocation(fs::path file, mode_t newFileMode)
    : file_(std::move(file)), newFileMode_(newFileMode) {}

JournalLocation JournalLocation::inFolder(const ProgramFolder& folder) {
    return {folder.file(JournalFileName), SharedFileMode};
}

JournalLocation JournalLocation::choose(const ProgramFolder& programFolder,
                                        const fs::path& stateFolder) {
    JournalLocation own = inFolder(programFolder);
    if (journalFileState(own.file()) != JournalFileState::NotWritable) {
        return own;
    }
    if (!stateFolder.empty() && makePrivateFolders(stateFolder)) {
        JournalLocation state(stateFolder / JournalFileName, PrivateFileMode);
        if (journalFileState(state.file()) != JournalFileState::NotWritable) {
            return state;
        }
    }
    return own;
}

fs::path userStateFolder() {
    const char* stateHome = std::getenv("XDG_STATE_HOME");
    if (stateHome != nullptr && fs::path(stateHome).is_absolute()) {
        return fs::path(stateHome) / "kelvor";
    }
    const char* home = std::getenv("HOME");
    if (home != nullptr && fs::path(home).is_absolute()) {
        return fs::path(home) / ".local" / "state" / "kelvor";
    }
    return {};
}

} // namespace kelvor
