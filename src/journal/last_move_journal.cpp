#include "last_move_journal.h"

#include "journal_file.h"
#include "journal_log.h"
#include "journal_record.h"

namespace kelvor {

namespace {

// A record is well under 100 bytes; more than this is not read into memory.
constexpr std::size_t MaxRecordBytes = 4096;

std::optional<JournalValues> decode(const std::optional<std::string>& bytes) {
    return bytes ? decodeRecord(*bytes) : std::nullopt;
}

} // namespace

LastMoveJournal::LastMoveJournal(JournalLocation location) : location_(std::move(location)) {
    if (location_.writable()) {
        removeStaleTemporaries(location_.file());
    }
}

LastMoveJournal::LastMoveJournal(const ProgramFolder& folder)
    : LastMoveJournal(JournalLocation::inFolder(folder)) {}

void LastMoveJournal::saveLastMove(const BoardModel& model) {
    write(encodeMoveRecord(model));
}

void LastMoveJournal::saveGameStart(const BoardModel& model) {
    write(encodeGameStartRecord(model));
}

void LastMoveJournal::write(std::string bytes) {
    if (!location_.writable()) {
        // Choosing the place said why there is none.
        written_ = std::move(bytes);
        writeFailed_ = true;
        return;
    }
    const auto error = writeJournalFile(filePath(), bytes, location_.newFileMode());
    written_ = std::move(bytes);
    writeFailed_ = error.has_value();
    if (!error) {
        failureReported_ = false;
        return;
    }
    if (!failureReported_) {
        // The cause may name the journal already; the warning names it once.
        std::string cause = *error;
        const std::string named = "cannot write " + filePath().string() + ": ";
        if (cause.starts_with(named)) {
            cause.erase(0, named.size());
        }
        qCWarning(lcJournal,
                  "cannot write %s: %s (the last move can still be cancelled until the "
                  "program ends)",
                  filePath().c_str(), cause.c_str());
        failureReported_ = true;
    }
}

std::optional<JournalValues> LastMoveJournal::readValues() const {
    if (writeFailed_) {
        return decode(written_);
    }
    return decode(readJournalFile(filePath(), MaxRecordBytes));
}

std::optional<JournalValues> LastMoveJournal::recordToCancel() const {
    return written_ ? decode(written_) : readValues();
}

} // namespace kelvor
