#include "move_narration.h"

#include <QStringList>

namespace kelvor {

namespace {

QString pieceName(Occupant occupant) {
    switch (occupant) {
    case Occupant::Yellow:
        return QStringLiteral("yellow piece");
    case Occupant::White:
        return QStringLiteral("white piece");
    case Occupant::None:
        break;
    }
    return {};
}

QString colorName(SquareColor color) {
    return color == SquareColor::Black ? QStringLiteral("black") : QStringLiteral("red");
}

Occupant occupantOf(const SquarePicture* picture) {
    return picture != nullptr ? picture->occupant : Occupant::None;
}

QString capitalised(QString text) {
    if (!text.isEmpty()) {
        text[0] = text[0].toUpper();
    }
    return text;
}

// Why the rules turned a drop down, in words; empty where there are none.
QString refusalReason(Refusal refusal) {
    switch (refusal) {
    case Refusal::NothingToMove:
        return QStringLiteral("there was no piece to move.");
    case Refusal::StepOntoSameColour:
        return QStringLiteral("a piece steps onto a square of the other colour.");
    case Refusal::CaptureOnOtherColour:
        return QStringLiteral("a piece captures diagonally, on a square of its own colour.");
    case Refusal::OwnPiece:
        return QStringLiteral("your own piece stands there.");
    case Refusal::PaletteOntoOtherColour:
        return QStringLiteral("a palette entry copies only onto a square of its own colour.");
    case Refusal::None:
    case Refusal::NotASquare:
    case Refusal::GameWon:
    case Refusal::GameOver:
    case Refusal::NoColour:
        break;
    }
    return {};
}

} // namespace

QString squarePlace(Position square) {
    if (!square.isBoardSquare()) {
        return QStringLiteral("palette slot %1").arg(square.number());
    }
    return QStringLiteral("row %1, column %2").arg(square.row() + 1).arg(square.column() + 1);
}

QString squareContents(const SquarePicture* picture) {
    if (picture == nullptr) {
        return QStringLiteral("no picture");
    }
    if (picture->occupant == Occupant::None) {
        return QStringLiteral("empty %1 square").arg(colorName(picture->color));
    }
    return QStringLiteral("%1 on a %2 square")
        .arg(pieceName(picture->occupant), colorName(picture->color));
}

QString liftText(Position square, const SquarePicture* picture) {
    if (occupantOf(picture) == Occupant::None) {
        return QStringLiteral("Lifted the %1 on %2.")
            .arg(squareContents(picture), squarePlace(square));
    }
    return QStringLiteral("Lifted %1 from %2.")
        .arg(pieceName(occupantOf(picture)), squarePlace(square));
}

QString putBackText(Position square) {
    return QStringLiteral("Put back on %1.").arg(squarePlace(square));
}

QString dropText(const DropOutcome& outcome) {
    const QString winner = QString::fromStdString(outcome.winner);
    const Position source = outcome.move.from;
    const Position target = outcome.move.to;
    switch (outcome.kind) {
    case DropKind::Step:
        return QStringLiteral("%1 moves from %2 to %3.")
            .arg(capitalised(pieceName(outcome.piece)), squarePlace(source), squarePlace(target));
    case DropKind::Capture:
        return QStringLiteral("%1 from %2 captures the %3 on %4.")
            .arg(capitalised(pieceName(outcome.piece)), squarePlace(source),
                 pieceName(outcome.taken), squarePlace(target));
    case DropKind::PaletteCopy:
    case DropKind::Refused:
        break;
    }
    // The winner is told once, when the line appears; later drops are refused.
    if (outcome.refusal == Refusal::GameWon) {
        return winner;
    }
    if (outcome.refusal == Refusal::GameOver) {
        return QStringLiteral("Refused: the game is over. %1").arg(winner);
    }
    if (source == target) {
        return putBackText(source);
    }
    if (outcome.kind == DropKind::PaletteCopy) {
        const QString copy = squareContents(pictureNamed(outcome.copiedPicture));
        return QStringLiteral("%1 now %2; %3 now %4.")
            .arg(capitalised(squarePlace(source)), copy, squarePlace(target), copy);
    }
    const QString reason = refusalReason(outcome.refusal);
    return reason.isEmpty() ? QStringLiteral("Refused.")
                            : QStringLiteral("Refused: %1").arg(reason);
}

QString cancelText(const CancelOutcome& outcome) {
    QStringList restored;
    for (const RestoredSquare& square : outcome.restored) {
        // The hidden palette is never spoken of.
        if (square.square.isBoardSquare()) {
            restored.append(QStringLiteral("%1: %2").arg(
                squarePlace(square.square), squareContents(pictureNamed(square.picture))));
        }
    }
    if (restored.isEmpty()) {
        return QStringLiteral("Cancel Last Move: nothing to restore.");
    }
    return QStringLiteral("Cancel Last Move restored %1.").arg(restored.join(QStringLiteral("; ")));
}

} // namespace kelvor
