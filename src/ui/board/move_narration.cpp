/*
 * Turns lifts, drops and cancels into sentences in the player's language. The place and contents
 * of a square are worded first and then filled into whole phrases looked up under "MoveNarration",
 * while the winner line is translated through gameText. A drop is told by its kind if it was a
 * step or a capture. Otherwise the checks for a won game, a finished game, a put-back and a
 * palette copy follow in that order, and the refusal's reason comes last. Nothing is remembered
 * between calls.
 */
#include "move_narration.h"

#include "game_text.h"

#include <QCoreApplication>
#include <QStringList>

namespace kelvor {

// Whole phrases rather than pieces of them, so that each language can make
// its words agree.

namespace {

bool isWhite(Occupant occupant) {
    return occupant == Occupant::White;
}

bool isBlack(SquareColor color) {
    return color == SquareColor::Black;
}

// Why the rules turned a drop down, in words; empty where there are none.
QString refusalReason(Refusal refusal) {
    switch (refusal) {
    case Refusal::NothingToMove:
        return QCoreApplication::translate("MoveNarration", "Refused: there was no piece to move.");
    case Refusal::StepOntoSameColour:
        return QCoreApplication::translate(
            "MoveNarration", "Refused: a piece steps only onto a square of the other colour.");
    case Refusal::CaptureOnOtherColour:
        return QCoreApplication::translate(
            "MoveNarration",
            "Refused: a piece captures only diagonally, onto a square of its own colour.");
    case Refusal::OwnPiece:
        return QCoreApplication::translate("MoveNarration",
                                           "Refused: your own piece stands there.");
    case Refusal::PaletteOntoOtherColour:
        return QCoreApplication::translate(
            "MoveNarration",
            "Refused: a palette entry copies only onto a square of its own colour.",
            "A hidden helper square nobody sees.");
    // These share the bare "Refused." below. dropText deals with GameWon and GameOver before it
    // asks for a reason, so from there only the other three arrive here. They are named rather
    // than left to a default, so that a compiler which checks switches over enums can point out a
    // value added later.
    case Refusal::None:
    case Refusal::NotASquare:
    case Refusal::GameWon:
    case Refusal::GameOver:
    case Refusal::NoColour:
        break;
    }
    return QCoreApplication::translate("MoveNarration", "Refused.");
}

} // namespace

QString squarePlace(Position square) {
    // Anything off the board is named by its number, and no row or column is asked of it.
    if (!square.isBoardSquare()) {
        return QCoreApplication::translate("MoveNarration", "palette slot %1",
                                           "A hidden helper square nobody sees; %1 is its number.")
            .arg(square.number());
    }
    // row() and column() count from 0 and the spoken place from 1, so row 2 and column 1 are told
    // as "row 3, column 2".
    return QCoreApplication::translate("MoveNarration", "row %1, column %2",
                                       "A square's place; rows count from Yellow's side.")
        .arg(square.row() + 1)
        .arg(square.column() + 1);
}

QString squareContents(const SquarePicture* picture) {
    // dropText and cancelText pass on what pictureNamed gives without testing it, so a null has to
    // become words here.
    if (picture == nullptr) {
        return QCoreApplication::translate("MoveNarration", "no picture");
    }
    // Only Black is tested, so any other colour value is spoken of as red.
    const bool black = isBlack(picture->color);
    switch (picture->occupant) {
    case Occupant::None:
        return black ? QCoreApplication::translate("MoveNarration", "empty black square")
                     : QCoreApplication::translate("MoveNarration", "empty red square");
    case Occupant::Yellow:
        return black
                   ? QCoreApplication::translate("MoveNarration", "yellow piece on a black square")
                   : QCoreApplication::translate("MoveNarration", "yellow piece on a red square");
    case Occupant::White:
        return black ? QCoreApplication::translate("MoveNarration", "white piece on a black square")
                     : QCoreApplication::translate("MoveNarration", "white piece on a red square");
    }
    // An occupant value outside the three cases gives an empty text.
    return {};
}

QString liftText(Position square, const SquarePicture* picture) {
    const QString place = squarePlace(square);
    // A square without a picture is treated as one without a piece and takes the general sentence
    // at the end.
    const Occupant piece = picture != nullptr ? picture->occupant : Occupant::None;
    switch (piece) {
    case Occupant::Yellow:
        return QCoreApplication::translate("MoveNarration", "Lifted yellow piece from %1.",
                                           "%1 is a square's place.")
            .arg(place);
    case Occupant::White:
        return QCoreApplication::translate("MoveNarration", "Lifted white piece from %1.",
                                           "%1 is a square's place.")
            .arg(place);
    case Occupant::None:
        break;
    }
    // Both texts go in through one arg call, which fills %1 and %2 in a single pass, so nothing
    // inside the first text can be taken for a marker.
    return QCoreApplication::translate(
               "MoveNarration", "Lifted the %1 on %2.",
               "%1 is what the square shows, as \"empty black square\"; %2 is its place.")
        .arg(squareContents(picture), place);
}

QString putBackText(Position square) {
    return QCoreApplication::translate("MoveNarration", "Put back on %1.",
                                       "%1 is a square's place.")
        .arg(squarePlace(square));
}

QString dropText(const DropOutcome& outcome) {
    const QString winner = gameText(outcome.winner);
    const QString source = squarePlace(outcome.move.from);
    const QString target = squarePlace(outcome.move.to);
    switch (outcome.kind) {
    case DropKind::Step:
        // Only White is tested: any other piece value gets Yellow's sentence, here and in the
        // captures below.
        return (isWhite(outcome.piece)
                    ? QCoreApplication::translate("MoveNarration",
                                                  "White piece moves from %1 to %2.",
                                                  "%1 and %2 are squares' places.")
                    : QCoreApplication::translate("MoveNarration",
                                                  "Yellow piece moves from %1 to %2.",
                                                  "%1 and %2 are squares' places."))
            .arg(source, target);
    case DropKind::Capture: {
        struct Phrase {
            const char* source;
            const char* comment;
        };
        // The first index is the capturing piece and the second the one taken, 0 for Yellow and 1
        // for White: a white piece taking a yellow one reads captures[1][0]. The macro only marks
        // the texts for the catalogue and translates nothing, so this table, built once, holds
        // English and the lookup at each call follows the language then in use.
        static const Phrase captures[2][2] = {
            {QT_TRANSLATE_NOOP3("MoveNarration",
                                "Yellow piece from %1 captures the yellow piece on %2.",
                                "%1 and %2 are squares' places."),
             QT_TRANSLATE_NOOP3("MoveNarration",
                                "Yellow piece from %1 captures the white piece on %2.",
                                "%1 and %2 are squares' places.")},
            {QT_TRANSLATE_NOOP3("MoveNarration",
                                "White piece from %1 captures the yellow piece on %2.",
                                "%1 and %2 are squares' places."),
             QT_TRANSLATE_NOOP3("MoveNarration",
                                "White piece from %1 captures the white piece on %2.",
                                "%1 and %2 are squares' places.")},
        };
        const Phrase& capture = captures[isWhite(outcome.piece)][isWhite(outcome.taken)];
        // The comment has to be the one marked in the table, because Qt uses it together with the
        // source text to find the entry.
        return QCoreApplication::translate("MoveNarration", capture.source, capture.comment)
            .arg(source, target);
    }
    // Neither kind settles the wording by itself; the refusal and the two squares are looked at
    // first.
    case DropKind::PaletteCopy:
    case DropKind::Refused:
        break;
    }
    // The winner is told once, when the line appears; later drops are refused.
    if (outcome.refusal == Refusal::GameWon) {
        return winner;
    }
    if (outcome.refusal == Refusal::GameOver) {
        return QCoreApplication::translate("MoveNarration", "Refused: the game is over. %1",
                                           "%1 is the winner line.")
            .arg(winner);
    }
    // This comes before the palette copy and the plain refusals, so a drop on the square it
    // started from is told as a put-back whatever else it carries, apart from the two refusals
    // above.
    if (outcome.move.from == outcome.move.to) {
        return putBackText(outcome.move.from);
    }
    if (outcome.kind == DropKind::PaletteCopy) {
        const QString copy = squareContents(pictureNamed(outcome.copiedPicture));
        QString from = source;
        // The sentence opens with the source's place, so its first letter is raised: "palette
        // slot" becomes "Palette slot". The copy is changed rather than the source itself, and the
        // place must have at least one character.
        from[0] = from[0].toUpper();
        return QCoreApplication::translate(
                   "MoveNarration", "%1 now %2; %3 now %4.",
                   "A hidden helper square copied onto a board square: %1 and %3 are places, "
                   "%2 and %4 what both now show.")
            .arg(from, copy, target, copy);
    }
    // Only refused drops between two different squares are left by now.
    return refusalReason(outcome.refusal);
}

// Lists the squares in the order the outcome holds them. Two squares read "Cancel Last Move
// restored row 3, column 2: empty red square; row 4, column 2: yellow piece on a black square."
QString cancelText(const CancelOutcome& outcome) {
    QStringList restored;
    for (const RestoredSquare& square : outcome.restored) {
        // The hidden palette is never spoken of.
        if (square.square.isBoardSquare()) {
            restored.append(
                QCoreApplication::translate("MoveNarration", "%1: %2",
                                            "A square's place, then what it shows now.")
                    .arg(squarePlace(square.square), squareContents(pictureNamed(square.picture))));
        }
    }
    // Tested after the palette slots are left out, so an outcome that restored nothing but those
    // also reads as nothing to restore.
    if (restored.isEmpty()) {
        return QCoreApplication::translate("MoveNarration",
                                           "Cancel Last Move: nothing to restore.");
    }
    // The list's separator is the translator's too: French spaces it, Japanese uses 、.
    const QString separator = QCoreApplication::translate(
        "MoveNarration", "; ",
        "Between two squares put back, as in \"row 3, column 2: empty red "
        "square; row 4, column 2: yellow piece on a black square\".");
    return QCoreApplication::translate(
               "MoveNarration", "Cancel Last Move restored %1.",
               "%1 lists each square put back, as \"row 3, column 2: empty red square\", "
               "joined by the separator above.")
        .arg(restored.join(separator));
}

} // namespace kelvor
