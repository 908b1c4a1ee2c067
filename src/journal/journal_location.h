#pragma once

#include "files/program_folder.h"

#include <filesystem>

#include <sys/types.h>

namespace kelvor {

// Where a run keeps "LastMove.dat". Decided once, when the program starts,
// and used for every read and write of the run.
class JournalLocation {
  public:
    // The journal in `folder`, whatever the folder allows.
    static JournalLocation inFolder(const ProgramFolder& folder);

    // The program folder's journal when it can be written there (created in
    // a folder the player may write, or an existing file the player may
    // write) and the folder is not an installed copy; otherwise the one in
    // `stateFolder` (folders created 0700, the file 0600) when that folder is
    // the player's own and can be written; otherwise the program folder's,
    // which then is only read, and a warning says why each place was refused.
    static JournalLocation choose(const ProgramFolder& programFolder,
                                  const std::filesystem::path& stateFolder);

    const std::filesystem::path& file() const { return file_; }
    // The mode a newly created journal gets, less the umask.
    mode_t newFileMode() const { return newFileMode_; }
    // False when the run found no place it may write: the file is only read.
    bool writable() const { return writable_; }

  private:
    JournalLocation(std::filesystem::path file, mode_t newFileMode, bool writable);

    std::filesystem::path file_;
    mode_t newFileMode_;
    bool writable_;
};

// The file whose presence in a program folder marks it as an installed copy,
// which every player, root too, leaves as it is.
inline constexpr char InstalledCopyMarker[] = "installed-copy";

// The player's own folder for the journal: $XDG_STATE_HOME/kelvor when that
// is an absolute path, else $HOME/.local/state/kelvor; empty without either.
std::filesystem::path userStateFolder();

} // namespace kelvor
