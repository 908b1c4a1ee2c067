#pragma once

#include "journal_value.h"
#include "model/board_model.h"
#include "program_folder.h"

#include <optional>
#include <string>

namespace kelvor {

// "LastMove.dat": the one-record memory of the last move, replaced whole on
// every write so that a crash leaves either the old record or the new one.
class LastMoveJournal {
  public:
    explicit LastMoveJournal(ProgramFolder folder);

    // SaveLastMove: the two squares of moveFrom and moveTo before the move.
    void saveLastMove(const BoardModel& model);
    // The game-start record, which cancels nothing.
    void saveGameStart(const BoardModel& model);

    // The record's eight values; nothing when the file is missing or short.
    // After a failed write, the record this run meant to write stands in for
    // the file, so a cancel never reaches an older move.
    std::optional<JournalValues> readValues() const;

    std::filesystem::path filePath() const;

  private:
    void write(std::string bytes);

    ProgramFolder folder_;
    std::optional<std::string> unwritten_;
    bool failureReported_ = false;
};

} // namespace kelvor
