#pragma once

#include "model/codes.h"
#include "model/move.h"

#include <string>
#include <string_view>

namespace kelvor {

// What one drop did, as the rules decided it: the board window shows and
// says this, and works nothing out again.
enum class DropKind {
    Step,        // the piece moved onto an empty square of the other colour
    Capture,     // the piece took the opposing piece on a square of its own colour
    PaletteCopy, // a hidden palette entry copied itself onto a square of its colour
    Refused,     // nothing moved; `refusal` says why
};

enum class Refusal {
    None,                   // the drop was not refused
    NotASquare,             // an entry without a square view
    GameWon,                // this drop found a winner and declares it
    GameOver,               // a winner was declared already and stands on the board
    NothingToMove,          // the source square holds no piece
    StepOntoSameColour,     // an empty square of the piece's own colour
    CaptureOnOtherColour,   // an opposing piece on a square of the other colour
    OwnPiece,               // one's own piece on a square of the same colour
    PaletteOntoOtherColour, // a palette entry onto a square of the other colour
    NoColour,               // the source square's colour was never written
};

struct DropOutcome {
    Move move;
    DropKind kind = DropKind::Refused;
    Refusal refusal = Refusal::None;
    Occupant piece = Occupant::None;  // the piece that moved or was copied
    Occupant taken = Occupant::None;  // the piece a capture took
    std::string_view copiedPicture{}; // the picture a palette copy shows on both squares
    // The winner line this drop shows (and the winner's sound with it);
    // empty when the drop found no winner.
    std::string winner{};

    bool moved() const { return kind == DropKind::Step || kind == DropKind::Capture; }
};

} // namespace kelvor
