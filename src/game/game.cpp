#include "game.h"

#include "board_view.h"
#include "cancel_last_move.h"
#include "clock.h"
#include "journal/last_move_journal.h"
#include "journal_into_model.h"
#include "model/board_model.h"
#include "model/palette.h"
#include "model/square_pictures.h"
#include "uniform_random.h"

#include <QtGlobal>

#include <cctype>
#include <cmath>
#include <string>

namespace kelvor {

namespace {

constexpr int YellowGoalRow = BoardSide - 1;
constexpr int WhiteGoalRow = 0;

//: The winner line, over the board, and told to screen readers.
const char* const YellowWins = QT_TRANSLATE_NOOP("Game", "The Winner is YELLOW.");
const char* const WhiteWins = QT_TRANSLATE_NOOP("Game", "The Winner is WHITE.");

Occupant startOccupant(Position square) {
    const int row = square.row();
    if (row < 2) {
        return Occupant::Yellow;
    }
    return row >= BoardSide - 2 ? Occupant::White : Occupant::None;
}

bool rowHolds(const BoardModel& model, int row, Occupant occupant) {
    for (int column = 0; column < BoardSide; ++column) {
        if (model.occupant(Position::boardSquare(row, column)) == occupant) {
            return true;
        }
    }
    return false;
}

// Colours, occupants and pictures of the start position; the pre-set leaves
// the picture names unrecorded.
void setUpBoard(BoardModel& model, BoardView& view, bool recordPictures) {
    for (int i = 0; i < BoardSquares; ++i) {
        const SquareColor color = checkerboardColor(i);
        const Occupant occupant = startOccupant(i);
        model.setSquareColor(i, color);
        model.setSquareOccupant(i, occupant);
        const std::string picture(pictureNameFor(occupant, color));
        view.showPicture(i, picture);
        if (recordPictures) {
            model.setSquarePicture(i, picture);
        }
    }
}

SquareColor otherColor(SquareColor color) {
    return color == SquareColor::Red ? SquareColor::Black : SquareColor::Red;
}

} // namespace

const char* firstPlayerMessage(const Clock& clock, UniformSource& random) {
    const std::string now = clock.timeOfDay();
    int draws = 0;
    if (now.size() >= 2 && std::isdigit(static_cast<unsigned char>(now[now.size() - 2])) &&
        std::isdigit(static_cast<unsigned char>(now.back()))) {
        draws = (now[now.size() - 2] - '0') * 10 + (now.back() - '0');
    }
    int kept = 0;
    for (int n = 0; n < draws; ++n) {
        // Single precision and the never reseeded sequence: kept on purpose (README).
        const float doubled = 2.0f * random.next() + 1.0f;
        kept = static_cast<int>(std::floor(doubled));
    }
    //: Start Game's message; the colours are written in capitals.
    return kept == 1 ? QT_TRANSLATE_NOOP("Game", "YELLOW moves first.")
                     : QT_TRANSLATE_NOOP("Game", "WHITE moves first.");
}

Game::Game(BoardModel& model, LastMoveJournal& journal, const Clock& clock, UniformSource& random)
    : model_(model), journal_(journal), clock_(clock), random_(random) {}

void Game::presetOnLoad(BoardView& view) {
    winnerDeclared_ = false;
    for (int i = 0; i < BoardSquares; ++i) {
        model_.identifySquare(i);
        view.setSquareVisible(i, false);
        model_.setSquareOccupant(i, Occupant::None);
    }
    setUpBoard(model_, view, false);
}

std::string Game::beginNewGame() {
    journal_.saveGameStart(model_);
    return firstPlayerMessage(clock_, random_);
}

void Game::setUpNewGame(BoardView& view) {
    winnerDeclared_ = false;
    for (int i = 0; i < BoardSquares; ++i) {
        view.setSquareVisible(i, true);
        model_.identifySquare(i);
        model_.setSquareOccupant(i, Occupant::None);
    }
    setUpBoard(model_, view, true);
    for (int slot = FirstPaletteSlot; slot <= LastPaletteSlot; ++slot) {
        model_.setSquareOccupant(slot, paletteSlot(slot).occupant);
        model_.setSquareColor(slot, paletteSlot(slot).color);
        model_.identifySquare(slot);
    }
}

std::optional<std::string> Game::winnerOnBoard() const {
    // Tested on the board as it stands before the drop, so the winner is
    // told at the drop after the winning move; Yellow first (README, "Kept
    // on purpose").
    if (rowHolds(model_, YellowGoalRow, Occupant::Yellow)) {
        return YellowWins;
    }
    if (rowHolds(model_, WhiteGoalRow, Occupant::White)) {
        return WhiteWins;
    }
    return std::nullopt;
}

std::vector<std::string> Game::winnerLines() {
    return {YellowWins, WhiteWins};
}

bool Game::paletteStep(BoardView& view, Move move) {
    if (model_.squareColor(move.to) != model_.squareColor(move.from)) {
        return false;
    }
    const PaletteSlot& slot = paletteSlot(move.from);
    model_.setSquareOccupant(move.to, slot.occupant);
    model_.setSquareOccupant(move.from, slot.occupant);
    const std::string picture(slot.picture);
    view.showPicture(move.from, picture);
    view.showPicture(move.to, picture);
    return true;
}

// Whose turn it is is not checked: the players keep the turns (see README,
// "Kept on purpose").
DropOutcome Game::dropPiece(BoardView& view, Move move) {
    DropOutcome outcome{.move = move};
    // Once a palette entry has copied itself, the copy is what the drop did.
    const auto refuse = [&outcome](Refusal why) {
        if (outcome.kind != DropKind::PaletteCopy) {
            outcome.refusal = why;
        }
        return outcome;
    };
    if (!move.from.hasView() || !move.to.hasView()) {
        return refuse(Refusal::NotASquare);
    }
    if (const auto winner = winnerOnBoard()) {
        // The line stays until Start Game (see README, "Kept on purpose"):
        // a later drop that finds a winner again is told the game is over.
        outcome.winner = *winner;
        const bool declaredBefore = winnerDeclared_;
        winnerDeclared_ = true;
        return refuse(declaredBefore ? Refusal::GameOver : Refusal::GameWon);
    }
    model_.setMoveFrom(move.from);
    model_.setMoveTo(move.to);
    // The samples hold for the whole drop, even where the palette step changes the model.
    const Occupant fromPiece = model_.occupant(move.from);
    const std::optional<SquareColor> fromColor = model_.squareColor(move.from);
    const Occupant toPiece = model_.occupant(move.to);
    const std::optional<SquareColor> toColor = model_.squareColor(move.to);

    if (move.from.isPaletteEntry()) {
        if (!paletteStep(view, move)) {
            return refuse(Refusal::PaletteOntoOtherColour);
        }
        // What follows either refuses, leaving the copy as the drop's doing,
        // or goes on to a capture.
        outcome.kind = DropKind::PaletteCopy;
        outcome.piece = paletteSlot(move.from).occupant;
        outcome.copiedPicture = paletteSlot(move.from).picture;
    }
    if (fromPiece == Occupant::None) {
        return refuse(Refusal::NothingToMove);
    }
    if (toPiece != Occupant::None && toColor != fromColor) {
        return refuse(Refusal::CaptureOnOtherColour);
    }
    if (toPiece == Occupant::None && toColor == fromColor) {
        return refuse(Refusal::StepOntoSameColour);
    }
    if (fromPiece == toPiece && toColor == fromColor) {
        return refuse(Refusal::OwnPiece);
    }
    const bool moved = toColor == fromColor ? capture(view, move, fromPiece)
                                            : step(view, move, fromPiece, fromColor);
    if (!moved) {
        return refuse(Refusal::NoColour);
    }
    outcome.kind = toColor == fromColor ? DropKind::Capture : DropKind::Step;
    outcome.piece = fromPiece;
    outcome.taken = toColor == fromColor ? toPiece : Occupant::None;
    outcome.copiedPicture = {};
    return outcome;
}

bool Game::capture(BoardView& view, Move move, Occupant piece) {
    const std::optional<SquareColor> color = model_.squareColor(move.from);
    if (!color) {
        return false; // a square whose colour was never written: nothing to draw it with
    }
    journal_.saveLastMove(model_);
    const std::string sourcePicture(pictureNameFor(Occupant::None, *color));
    const std::string targetPicture(pictureNameFor(piece, *color));

    model_.setSquare(move.from, sourcePicture, *color, Occupant::None);
    model_.setSquare(move.to, targetPicture, *color, piece);

    view.showPicture(move.from, sourcePicture);
    view.showPicture(move.to, targetPicture);
    return true;
}

bool Game::step(BoardView& view, Move move, Occupant piece, std::optional<SquareColor> fromColor) {
    if (!fromColor) {
        return false; // see capture()
    }
    // The piece lands on the other colour.
    const SquareColor landing = otherColor(*fromColor);
    journal_.saveLastMove(model_);
    const std::string sourcePicture(pictureNameFor(Occupant::None, *fromColor));
    const std::string targetPicture(pictureNameFor(piece, landing));

    view.showPicture(move.from, sourcePicture);
    view.showPicture(move.to, targetPicture);

    model_.setSquare(move.from, sourcePicture, *fromColor, Occupant::None);
    model_.setSquare(move.to, targetPicture, landing, piece);
    return true;
}

CancelOutcome Game::cancelLastMove(BoardView& view) {
    return kelvor::cancelLastMove(model_, journal_, view);
}

std::optional<JournalValues> Game::loadJournalRecord() {
    return loadJournalIntoModel(model_, journal_);
}

} // namespace kelvor
