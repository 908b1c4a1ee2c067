/*
 * Keeps the last record in two places, the journal file and written_, so that a move can still be
 * cancelled when the file could not be written. Each save encodes the model at once and then
 * writes either on the calling thread or through writer_. Both ways end in settle(), which notes
 * the record and the outcome; the reading methods choose between memory and file from what it
 * noted.
 */
#include "last_move_journal.h"

#include "background_writer.h"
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

LastMoveJournal::~LastMoveJournal() {
    finishWriting();
}

// What follows a write under way refers to the journal it was started on:
// it runs before the journal takes another's place.
LastMoveJournal& LastMoveJournal::operator=(LastMoveJournal&& other) noexcept {
    finishWriting();
    other.finishWriting();
    // writer_ stays behind on purpose: both journals have been waited for, and each goes on with
    // its own writer.
    location_ = std::move(other.location_);
    written_ = std::move(other.written_);
    writeFailed_ = other.writeFailed_;
    failureReported_ = other.failureReported_;
    return *this;
}

void LastMoveJournal::saveLastMove(const BoardModel& model) {
    write(encodeMoveRecord(model));
}

void LastMoveJournal::saveGameStart(const BoardModel& model) {
    write(encodeGameStartRecord(model));
}

void LastMoveJournal::saveLastMove(const BoardModel& model, std::function<void()> then) {
    writeInBackground(encodeMoveRecord(model), std::move(then));
}

void LastMoveJournal::saveGameStart(const BoardModel& model, std::function<void()> then) {
    writeInBackground(encodeGameStartRecord(model), std::move(then));
}

bool LastMoveJournal::writing() const {
    return writer_ && writer_->busy();
}

void LastMoveJournal::finishWriting() {
    if (writer_) {
        writer_->finish();
    }
}

bool LastMoveJournal::finishWritingBy(std::chrono::steady_clock::time_point deadline) {
    return !writer_ || writer_->finishBy(deadline);
}

void LastMoveJournal::write(std::string bytes) {
    // A background write still under way has to end first, or its older record could land on top
    // of this one and settle after it.
    finishWriting();
    const auto error = location_.writable()
                           ? writeJournalFile(filePath(), bytes, location_.newFileMode())
                           : std::nullopt;
    settle(std::move(bytes), error);
}

void LastMoveJournal::writeInBackground(std::string bytes, std::function<void()> then) {
    // With no place to write, `then` runs before this call returns, so a caller must have its own
    // state ready beforehand.
    if (!location_.writable()) {
        settle(std::move(bytes), std::nullopt);
        then();
        return;
    }
    if (!writer_) {
        writer_ = std::make_unique<BackgroundWriter>();
    }
    // The first function works on copies alone and touches no member from the other thread. The
    // second uses `this`, which is why the destructor waits for it.
    writer_->start([path = filePath(), bytes,
                    mode = location_.newFileMode()] { return writeJournalFile(path, bytes, mode); },
                   [this, bytes, then = std::move(then)](const std::optional<std::string>& error) {
                       settle(bytes, error);
                       then();
                   });
}

void LastMoveJournal::settle(std::string bytes, const std::optional<std::string>& error) {
    if (!location_.writable()) {
        // Choosing the place said why there is none.
        written_ = std::move(bytes);
        // Counts as a failed write, so that readValues() answers from memory rather than from a
        // file that was never written.
        writeFailed_ = true;
        return;
    }
    written_ = std::move(bytes);
    writeFailed_ = error.has_value();
    // A success arms the warning again: fail, fail, success, fail gives two warnings, not three.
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

// written_ changes only in settle(), so while a background write is under way this still gives the
// record before it.
std::optional<JournalValues> LastMoveJournal::recordToCancel() const {
    return written_ ? decode(written_) : readValues();
}

} // namespace kelvor
