#pragma once

#include "files/program_folder.h"
#include "journal_location.h"
#include "journal_value.h"
#include "model/board_model.h"

#include <optional>
#include <string>

namespace kelvor {

// "LastMove.dat": the one-record memory of the last move, written whole on
// every move and at every new game.
class LastMoveJournal {
  public:
    // Removes what killed writers left beside the journal.
    explicit LastMoveJournal(JournalLocation location);
    // The journal in `folder`, whatever the folder allows.
    explicit LastMoveJournal(const ProgramFolder& folder);

    // SaveLastMove: the two squares of moveFrom and moveTo before the move.
    void saveLastMove(const BoardModel& model);
    // The game-start record, which cancels nothing.
    void saveGameStart(const BoardModel& model);

    // The file's eight values; nothing when the file is missing or short.
    // After a failed write, the record this run meant to write stands in for
    // the file.
    std::optional<JournalValues> readValues() const;

    // What Cancel Last Move takes back: the record this run wrote last (or
    // meant to write), even if another copy of the program has written the
    // file since; the file's record when this run has written none.
    std::optional<JournalValues> recordToCancel() const;

    std::filesystem::path filePath() const { return location_.file(); }

  private:
    void write(std::string bytes);

    JournalLocation location_;
    std::optional<std::string> written_;
    bool writeFailed_ = false;
    bool failureReported_ = false;
};

} // namespace kelvor
