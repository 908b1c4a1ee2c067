#pragma once

#include "board_text.h"
#include "game/drop_outcome.h"
#include "model/codes.h"
#include "model/move.h"

#include <algorithm>
#include <array>
#include <optional>
#include <ostream>
#include <string_view>
#include <vector>

namespace kelvor::test {

// Before the drop: a drop, or Cancel Last Move where there is none.
using Prelude = std::optional<Move>;
inline constexpr Prelude PressCancel = std::nullopt;

// The board as setBoard() takes it; no rows: the start position.
using Rows = std::vector<std::string_view>;

// One drop after Start Game, what the game says it did, and what a screen
// reader hears of it. The game tests check the outcome, the board window
// tests the words.
struct DropCase {
    const char* name;
    Rows board;
    std::vector<Prelude> before;
    Move drop;
    DropKind kind;
    Refusal refusal;
    Occupant piece;
    Occupant taken;
    std::string_view winner;
    const char* heard;
    // What the board window's winner line shows afterwards: it stays after Cancel.
    std::string_view winnerLine = "";
};

// Puts the case's board, if it has one, into `model`.
inline void setCaseBoard(BoardModel& model, const DropCase& c) {
    if (!c.board.empty()) {
        std::array<std::string_view, 8> rows;
        std::ranges::copy(c.board, rows.begin());
        setBoard(model, rows);
    }
}

inline void PrintTo(const DropCase& c, std::ostream* os) {
    *os << c.name;
}

inline constexpr auto Y = Occupant::Yellow;
inline constexpr auto W = Occupant::White;
inline constexpr auto NoPiece = Occupant::None;

// A Yellow piece on square 60 (top row), one on square 0.
inline const Rows YellowHasWon = {"....Y...", "........", "........", "........",
                                  "........", "........", "........", "Y......."};
// Yellow on 51 takes White on 60 to win; a Yellow piece on 8 to play on with.
inline const Rows YellowCanWin = {"....W...", "...Y....", "........", "........",
                                  "........", "........", "Y.......", "........"};

// A White piece on square 3 (bottom row), one on square 63.
inline const Rows WhiteHasWon = {".......W", "........", "........", "........",
                                 "........", "........", "........", "...W...."};

// Laid out by hand, one case to a few lines: a table reads down its columns.
// clang-format off
inline const std::vector<DropCase>& dropCases() {
    static const std::vector<DropCase> cases = {
        {"Step", {}, {}, {9, 17},
         DropKind::Step, Refusal::None, Y, NoPiece, "",
         "Yellow piece moves from row 2, column 2 to row 3, column 2."},
        {"Capture", {}, {}, {0, 54},
         DropKind::Capture, Refusal::None, Y, W, "",
         "Yellow piece from row 1, column 1 captures the white piece on row 7, column 7."},
        {"PaletteCopy", {}, {}, {64, 17},
         DropKind::PaletteCopy, Refusal::None, Y, NoPiece, "",
         "Palette slot 64 now yellow piece on a red square; "
         "row 3, column 2 now yellow piece on a red square."},
        {"PaletteCopyThenCapture", {}, {}, {64, 49},
         DropKind::Capture, Refusal::None, Y, W, "",
         "Yellow piece from palette slot 64 captures the white piece on row 7, column 2."},
        {"NothingToMove", {}, {}, {20, 29},
         DropKind::Refused, Refusal::NothingToMove, NoPiece, NoPiece, "",
         "Refused: there was no piece to move."},
        {"StepOntoSameColour", {}, {}, {9, 18},
         DropKind::Refused, Refusal::StepOntoSameColour, NoPiece, NoPiece, "",
         "Refused: a piece steps only onto a square of the other colour."},
        {"CaptureOnOtherColour", {}, {}, {49, 0},
         DropKind::Refused, Refusal::CaptureOnOtherColour, NoPiece, NoPiece, "",
         "Refused: a piece captures only diagonally, onto a square of its own colour."},
        {"OwnPiece", {}, {}, {0, 9},
         DropKind::Refused, Refusal::OwnPiece, NoPiece, NoPiece, "",
         "Refused: your own piece stands there."},
        {"PaletteOntoOtherColour", {}, {}, {65, 17},
         DropKind::Refused, Refusal::PaletteOntoOtherColour, NoPiece, NoPiece, "",
         "Refused: a palette entry copies only onto a square of its own colour."},
        {"OntoItsOwnSquare", {}, {}, {9, 9},
         DropKind::Refused, Refusal::OwnPiece, NoPiece, NoPiece, "",
         "Put back on row 2, column 2."},
        {"DeclaresTheWinner", YellowHasWon, {}, {0, 8},
         DropKind::Refused, Refusal::GameWon, NoPiece, NoPiece, "The Winner is YELLOW.",
         "The Winner is YELLOW.", "The Winner is YELLOW."},
        {"AfterTheWinner", YellowHasWon, {Move{0, 8}}, {0, 8},
         DropKind::Refused, Refusal::GameOver, NoPiece, NoPiece, "The Winner is YELLOW.",
         "Refused: the game is over. The Winner is YELLOW.", "The Winner is YELLOW."},
        {"AfterTheWinningCaptureWasCancelled", YellowCanWin,
         {Move{51, 60}, Move{8, 16}, PressCancel}, {8, 16},
         DropKind::Step, Refusal::None, Y, NoPiece, "",
         "Yellow piece moves from row 2, column 1 to row 3, column 1.", "The Winner is YELLOW."},
        {"OntoItsOwnSquareFindsTheWinner", YellowHasWon, {}, {0, 0},
         DropKind::Refused, Refusal::GameWon, NoPiece, NoPiece, "The Winner is YELLOW.",
         "The Winner is YELLOW.", "The Winner is YELLOW."},
        // White's side of the same.
        {"WhiteStep", {}, {}, {54, 46},
         DropKind::Step, Refusal::None, W, NoPiece, "",
         "White piece moves from row 7, column 7 to row 6, column 7."},
        {"WhiteCapture", {}, {}, {54, 9},
         DropKind::Capture, Refusal::None, W, Y, "",
         "White piece from row 7, column 7 captures the yellow piece on row 2, column 2."},
        {"WhitePaletteCopy", {}, {}, {68, 17},
         DropKind::PaletteCopy, Refusal::None, W, NoPiece, "",
         "Palette slot 68 now white piece on a red square; "
         "row 3, column 2 now white piece on a red square."},
        {"WhitePaletteCopyThenCapture", {}, {}, {69, 9},
         DropKind::Capture, Refusal::None, W, Y, "",
         "White piece from palette slot 69 captures the yellow piece on row 2, column 2."},
        {"WhiteStepOntoSameColour", {}, {}, {54, 45},
         DropKind::Refused, Refusal::StepOntoSameColour, NoPiece, NoPiece, "",
         "Refused: a piece steps only onto a square of the other colour."},
        {"WhiteCaptureOnOtherColour", {}, {}, {54, 8},
         DropKind::Refused, Refusal::CaptureOnOtherColour, NoPiece, NoPiece, "",
         "Refused: a piece captures only diagonally, onto a square of its own colour."},
        {"WhiteOwnPiece", {}, {}, {54, 63},
         DropKind::Refused, Refusal::OwnPiece, NoPiece, NoPiece, "",
         "Refused: your own piece stands there."},
        {"WhitePaletteOntoOtherColour", {}, {}, {69, 17},
         DropKind::Refused, Refusal::PaletteOntoOtherColour, NoPiece, NoPiece, "",
         "Refused: a palette entry copies only onto a square of its own colour."},
        {"WhiteOntoItsOwnSquare", {}, {}, {54, 54},
         DropKind::Refused, Refusal::OwnPiece, NoPiece, NoPiece, "",
         "Put back on row 7, column 7."},
        {"WhiteDeclaresTheWinner", WhiteHasWon, {}, {63, 55},
         DropKind::Refused, Refusal::GameWon, NoPiece, NoPiece, "The Winner is WHITE.",
         "The Winner is WHITE.", "The Winner is WHITE."},
        {"AfterWhiteWon", WhiteHasWon, {Move{63, 55}}, {63, 55},
         DropKind::Refused, Refusal::GameOver, NoPiece, NoPiece, "The Winner is WHITE.",
         "Refused: the game is over. The Winner is WHITE.", "The Winner is WHITE."},
    };
    return cases;
}
// clang-format on

} // namespace kelvor::test
