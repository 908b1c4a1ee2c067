/*
 * Settles where the journal lives by trying places in order: the program folder, then the state
 * folder, then the program folder again for reading only. Each failed try leaves its reason in a
 * string, and the warning prints both when neither place will do. userStateFolder() derives the
 * second place from the environment, and an empty path from it means there is none.
 */
#include "journal_location.h"

#include "journal_file.h"
#include "journal_log.h"
#include "journal_record.h"
#include "private_folder.h"

#include <cstdlib>
#include <string>

#include <sys/stat.h>

namespace kelvor {

namespace {

namespace fs = std::filesystem;

constexpr mode_t SharedFileMode = 0666;  // as any file the player creates
constexpr mode_t PrivateFileMode = 0600; // the player's own state

bool isInstalledCopy(const fs::path& folder) {
    struct stat status {};
    // lstat does not follow links, so a marker that is a dangling link still counts.
    return lstat((folder / InstalledCopyMarker).c_str(), &status) == 0;
}

} // namespace

JournalLocation::JournalLocation(fs::path file, mode_t newFileMode, bool writable)
    : file_(std::move(file)), newFileMode_(newFileMode), writable_(writable) {}

JournalLocation JournalLocation::inFolder(const ProgramFolder& folder) {
    return {folder.file(JournalFileName), SharedFileMode, true};
}

JournalLocation JournalLocation::choose(const ProgramFolder& programFolder,
                                        const fs::path& stateFolder) {
    const JournalLocation own = inFolder(programFolder);
    std::string ownRefusal;
    if (isInstalledCopy(programFolder.directory())) {
        ownRefusal = programFolder.directory().string() + " is an installed copy, never written";
    } else {
        JournalFileCheck check = inspectJournalFile(own.file());
        if (check.state != JournalFileState::NotWritable) {
            return own;
        }
        ownRefusal = std::move(check.refusal);
    }

    std::string stateRefusal;
    if (stateFolder.empty()) {
        stateRefusal = "no state folder: neither XDG_STATE_HOME nor HOME is an absolute path";
    } else if (auto refusal = preparePrivateFolder(stateFolder)) {
        stateRefusal = std::move(*refusal);
    } else {
        // Inspected only after preparePrivateFolder() has succeeded, since a journal that does not
        // exist yet is accepted only in a folder that can be written.
        JournalLocation state(stateFolder / JournalFileName, PrivateFileMode, true);
        JournalFileCheck check = inspectJournalFile(state.file());
        if (check.state != JournalFileState::NotWritable) {
            return state;
        }
        stateRefusal = std::move(check.refusal);
    }
    qCWarning(lcJournal,
              "no place to keep %s: %s; %s (the last move can still be cancelled until the "
              "program ends)",
              JournalFileName, ownRefusal.c_str(), stateRefusal.c_str());
    // The same path as `own`, but with writable() false, so that a journal already there can still
    // be read.
    return {own.file(), SharedFileMode, false};
}

fs::path userStateFolder() {
    const char* stateHome = std::getenv("XDG_STATE_HOME");
    // An empty or relative value is passed over and HOME is tried, since a relative path would
    // change with the working directory.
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
