#include "last_move_journal.h"

#include "journal_log.h"
#include "journal_record.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace kelvor {

namespace {

// A record is well under 100 bytes; more than this is not read into memory.
constexpr qint64 MaxRecordBytes = 4096;

QString qtPath(const std::filesystem::path& path) {
    return QString::fromStdString(path.string());
}

} // namespace

LastMoveJournal::LastMoveJournal(ProgramFolder folder) : folder_(std::move(folder)) {}

std::filesystem::path LastMoveJournal::filePath() const {
    return folder_.file(JournalFileName);
}

void LastMoveJournal::saveLastMove(const BoardModel& model) {
    write(encodeMoveRecord(model));
}

void LastMoveJournal::saveGameStart(const BoardModel& model) {
    write(encodeGameStartRecord(model));
}

void LastMoveJournal::write(std::string bytes) {
    // QSaveFile writes beside the old file and renames over it on commit:
    // a crash leaves the old record or the new one, never half of each.
    QSaveFile file(qtPath(filePath()));
    const bool written = file.open(QIODevice::WriteOnly) &&
                         file.write(bytes.data(), qint64(bytes.size())) == qint64(bytes.size()) &&
                         file.commit();
    if (written) {
        unwritten_.reset();
        failureReported_ = false;
        return;
    }
    if (!failureReported_) {
        qCWarning(lcJournal,
                  "cannot write %s: %s (the last move can still be cancelled until the "
                  "program ends)",
                  qUtf8Printable(qtPath(filePath())), qUtf8Printable(file.errorString()));
        failureReported_ = true;
    }
    unwritten_ = std::move(bytes);
}

std::optional<JournalValues> LastMoveJournal::readValues() const {
    if (unwritten_) {
        return decodeRecord(*unwritten_);
    }
    const QString path = qtPath(filePath());
    // Only a regular file: a pipe or device of that name would block or never end.
    if (!QFileInfo(path).isFile()) {
        return std::nullopt;
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        return std::nullopt;
    }
    const QByteArray bytes = file.read(MaxRecordBytes);
    return decodeRecord(std::string_view(bytes.constData(), std::size_t(bytes.size())));
}

} // namespace kelvor
