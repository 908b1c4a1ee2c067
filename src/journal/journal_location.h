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
    // write); otherwise the one in `stateFolder` (folders created 0700, the
    // file 0600) when that can be written; otherwise the program folder's,
    // which then is only read.
    static JournalLocation choose(const ProgramFolder& programFolder,
                                  const std::filesystem::path& stateFolder);

    const std::filesystem::path& file() const { return file_; }
    // The mode a newly created journal gets, less the umask.
    mode_t newFileMode() const { return newFileMode_; }

  private:
    JournalLocation(std::filesystem::path file, mode_t newFileMode);

    std::filesystem::path file_;
    mode_t newFileMode_;
};

// The player's own folder for the journal: $XDG_STATE_HOME/kelvor when that
// is an absolute path, else $HOME/.local/state/kelvor; empty without either.
std::filesystem::path userStateFolder();

} // namespace kelvor
