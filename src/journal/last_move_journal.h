#pragma once

#include "files/program_folder.h"
#include "journal_location.h"
#include "journal_value.h"
#include "model/board_model.h"

#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace kelvor {

class BackgroundWriter;

// "LastMove.dat": the one-record memory of the last move, written whole on
// every move and at every new game.
class LastMoveJournal {
  public:
    // Removes what killed writers left beside the journal.
    explicit LastMoveJournal(JournalLocation location);
    // The journal in `folder`, whatever the folder allows.
    explicit LastMoveJournal(const ProgramFolder& folder);
    // Each waits for a write under way.
    ~LastMoveJournal();
    LastMoveJournal& operator=(LastMoveJournal&& other) noexcept;

    // SaveLastMove: the two squares of moveFrom and moveTo before the move.
    void saveLastMove(const BoardModel& model);
    // The game-start record, which cancels nothing.
    void saveGameStart(const BoardModel& model);

    // The same, written on a thread of its own: `then` runs on this thread
    // once the record is on disk or could not be written, from its event loop
    // or from finishWriting(). Until then the file holds the record before.
    void saveLastMove(const BoardModel& model, std::function<void()> then);
    void saveGameStart(const BoardModel& model, std::function<void()> then);
    // Whether a record is being written on the journal's thread.
    bool writing() const;
    // Waits for that record and runs what follows it.
    void finishWriting();
    // The same, waiting no later than `deadline`; false when the write goes on.
    bool finishWritingBy(std::chrono::steady_clock::time_point deadline);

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
    void writeInBackground(std::string bytes, std::function<void()> then);
    // What a write of `bytes` gave: the record to cancel, and one warning.
    void settle(std::string bytes, const std::optional<std::string>& error);

    JournalLocation location_;
    std::optional<std::string> written_;
    bool writeFailed_ = false;
    bool failureReported_ = false;
    std::unique_ptr<BackgroundWriter> writer_;
};

} // namespace kelvor
