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

// Why the rules turn down a drop, from what the two squares showed.
QString refusalReason(const SquarePicture* from, const SquarePicture* to) {
    if (from == nullptr || to == nullptr) {
        return {};
    }
    if (from->occupant == Occupant::None) {
        return QStringLiteral("there was no piece to move.");
    }
    const bool sameColor = from->color == to->color;
    if (to->occupant == Occupant::None) {
        return sameColor ? QStringLiteral("a piece steps onto a square of the other colour.")
                         : QString();
    }
    if (!sameColor) {
        return QStringLiteral("a piece captures diagonally, on a square of its own colour.");
    }
    if (to->occupant == from->occupant) {
        return QStringLiteral("your own piece stands there.");
    }
    return {};
}

} // namespace

QString squarePlace(int square) {
    if (!isBoardSquare(square)) {
        return QStringLiteral("palette slot %1").arg(square);
    }
    return QStringLiteral("row %1, column %2").arg(rowOf(square) + 1).arg(columnOf(square) + 1);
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

QString liftText(int square, const SquarePicture* picture) {
    if (occupantOf(picture) == Occupant::None) {
        return QStringLiteral("Lifted the %1 on %2.")
            .arg(squareContents(picture), squarePlace(square));
    }
    return QStringLiteral("Lifted %1 from %2.")
        .arg(pieceName(occupantOf(picture)), squarePlace(square));
}

QString putBackText(int square) {
    return QStringLiteral("Put back on %1.").arg(squarePlace(square));
}

QString dropText(const ShownPictures& before, const ShownPictures& after, int source, int target,
                 const QString& winnerBefore, const QString& winnerAfter) {
    if (!winnerAfter.isEmpty()) {
        // The winner is told once, when the line appears; later drops are refused.
        return winnerBefore.isEmpty()
                   ? winnerAfter
                   : QStringLiteral("Refused: the game is over. %1").arg(winnerAfter);
    }
    if (source == target) {
        return putBackText(source);
    }
    if (before == after) {
        const QString reason = refusalReason(before[source], before[target]);
        return reason.isEmpty() ? QStringLiteral("Refused.")
                                : QStringLiteral("Refused: %1").arg(reason);
    }
    const Occupant moved = occupantOf(after[target]);
    const Occupant captured = occupantOf(before[target]);
    if (occupantOf(after[source]) == Occupant::None && moved != Occupant::None &&
        captured != Occupant::None) {
        return QStringLiteral("%1 from %2 captures the %3 on %4.")
            .arg(capitalised(pieceName(moved)), squarePlace(source), pieceName(captured),
                 squarePlace(target));
    }
    if (occupantOf(after[source]) == Occupant::None && moved != Occupant::None) {
        return QStringLiteral("%1 moves from %2 to %3.")
            .arg(capitalised(pieceName(moved)), squarePlace(source), squarePlace(target));
    }
    // Anything else (a palette slot's doing): what the two squares show now.
    return QStringLiteral("%1 now %2; %3 now %4.")
        .arg(capitalised(squarePlace(source)), squareContents(after[source]), squarePlace(target),
             squareContents(after[target]));
}

QString cancelText(const ShownPictures& before, const ShownPictures& after) {
    QStringList restored;
    for (int square = 0; square < BoardSquares; ++square) {
        if (before[square] != after[square]) {
            restored.append(
                QStringLiteral("%1: %2").arg(squarePlace(square), squareContents(after[square])));
        }
    }
    if (restored.isEmpty()) {
        return QStringLiteral("Cancel Last Move: nothing to restore.");
    }
    return QStringLiteral("Cancel Last Move restored %1.").arg(restored.join(QStringLiteral("; ")));
}

} // namespace kelvor
