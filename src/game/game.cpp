#include "game.h"

#include "board_view.h"
#include "cancel_last_move.h"
#include "clock.h"
#include "journal/last_move_journal.h"
#include "model/board_model.h"
#include "model/palette.h"
#include "model/square_pictures.h"
#include "uniform_random.h"

#include <cctype>
#include <cmath>
#include <string>

namespace kelvor {

namespace {

constexpr int YellowGoalRow = BoardSide - 1;
constexpr int WhiteGoalRow = 0;

int startOccupant(int square) {
    const int row = rowOf(square);
    if (row < 2) {
        return YellowPiece;
    }
    return row >= BoardSide - 2 ? WhitePiece : NoPiece;
}

bool rowHolds(const BoardModel& model, int row, int occupant) {
    for (int column = 0; column < BoardSide; ++column) {
        if (model.occupant(row * BoardSide + column) == occupant) {
            return true;
        }
    }
    return false;
}

void setSquare(BoardModel& model, int i, const std::string& image, int color, int occupant) {
    model.squareImage[i] = image;
    model.squareColor[i] = color;
    model.squareOccupant[i] = occupant;
}

// Colours, occupants and pictures of the start position; the pre-set leaves
// the image names unrecorded.
void setUpBoard(BoardModel& model, BoardView& view, bool recordImages) {
    for (int i = 0; i < BoardSquares; ++i) {
        const int color = checkerboardColor(i);
        const int occupant = startOccupant(i);
        model.squareColor[i] = color;
        model.squareOccupant[i] = occupant;
        const std::string image(imageFor(occupant, color));
        view.showPicture(i, image);
        if (recordImages) {
            model.squareImage[i] = image;
        }
    }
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
        const float doubled = 2.0f * random.next() + 1.0f; // single precision on purpose
        kept = static_cast<int>(std::floor(doubled));
    }
    return kept == 1 ? "YELLOW moves first." : "WHITE moves first.";
}

Game::Game(BoardModel& model, LastMoveJournal& journal, const Clock& clock, UniformSource& random)
    : model_(model), journal_(journal), clock_(clock), random_(random) {}

void Game::presetOnLoad(BoardView& view) {
    for (int i = 0; i < BoardSquares; ++i) {
        model_.squareId[i] = i;
        view.setSquareVisible(i, false);
        model_.squareOccupant[i] = NoPiece;
    }
    setUpBoard(model_, view, false);
}

std::string Game::beginNewGame() {
    journal_.saveGameStart(model_);
    return firstPlayerMessage(clock_, random_);
}

void Game::setUpNewGame(BoardView& view) {
    view.setWinnerLine("");
    for (int i = 0; i < BoardSquares; ++i) {
        view.setSquareVisible(i, true);
        model_.squareId[i] = i;
        model_.squareOccupant[i] = NoPiece;
    }
    setUpBoard(model_, view, true);
    for (int slot = FirstPaletteSlot; slot <= LastPaletteSlot; ++slot) {
        model_.squareOccupant[slot] = paletteSlot(slot).occupant;
        model_.squareColor[slot] = paletteSlot(slot).color;
        model_.squareId[slot] = slot;
    }
}

bool Game::announceWinner(BoardView& view) {
    // Tested on the board as it stands before the drop; Yellow first.
    const char* winner = nullptr;
    if (rowHolds(model_, YellowGoalRow, YellowPiece)) {
        winner = "The Winner is YELLOW.";
    } else if (rowHolds(model_, WhiteGoalRow, WhitePiece)) {
        winner = "The Winner is WHITE.";
    }
    if (winner == nullptr) {
        return false;
    }
    view.setWinnerLine(winner);
    view.beep();
    return true;
}

bool Game::paletteStep(BoardView& view, int from, int to) {
    if (model_.color(to) != model_.color(from)) {
        return false;
    }
    const PaletteSlot& slot = paletteSlot(from);
    model_.squareOccupant[to] = slot.occupant;
    model_.squareOccupant[from] = slot.occupant;
    const std::string image(slot.image);
    view.showPicture(from, image);
    view.showPicture(to, image);
    return true;
}

void Game::dropPiece(BoardView& view, int source, int target) {
    if (!hasView(source) || !hasView(target)) {
        return;
    }
    if (announceWinner(view)) {
        return;
    }
    model_.moveFrom = source;
    model_.moveTo = target;
    const int from = source;
    const int to = target;
    // The samples hold for the whole drop, even where the palette step changes the model.
    const int a = model_.occupant(from);
    const int ac = model_.color(from);
    const int b = model_.occupant(to);
    const int bc = model_.color(to);

    if (isPaletteSlot(from) && !paletteStep(view, from, to)) {
        return;
    }
    if (a == NoPiece) {
        return; // nothing was dragged
    }
    if (b != NoPiece && bc != ac) {
        return; // an occupied square of the other colour
    }
    if (b == NoPiece && bc == ac) {
        return; // an empty square of the same colour
    }
    if (a == b && bc == ac) {
        return; // one's own piece
    }
    if (bc == ac) {
        capture(view, from, to, a);
    } else {
        step(view, from, to, a, ac);
    }
}

void Game::capture(BoardView& view, int from, int to, int a) {
    const int color = model_.color(from);
    if (!isColor(color)) {
        return; // only a never-initialised palette slot has no colour; nothing to draw it with
    }
    journal_.saveLastMove(model_);
    const std::string sourceImage(imageFor(NoPiece, color));
    const std::string targetImage(imageFor(a, color));

    setSquare(model_, from, sourceImage, color, NoPiece);
    setSquare(model_, to, targetImage, color, a);

    view.showPicture(from, sourceImage);
    view.showPicture(to, targetImage);
}

void Game::step(BoardView& view, int from, int to, int a, int ac) {
    if (!isColor(ac)) {
        return; // see capture()
    }
    // The piece lands on the other colour.
    const int landing = ac == ColorRed ? ColorBlack : ColorRed;
    journal_.saveLastMove(model_);
    const std::string sourceImage(imageFor(NoPiece, ac));
    const std::string targetImage(imageFor(a, landing));

    view.showPicture(from, sourceImage);
    view.showPicture(to, targetImage);

    setSquare(model_, from, sourceImage, ac, NoPiece);
    setSquare(model_, to, targetImage, landing, a);
}

void Game::cancelLastMove(BoardView& view) {
    kelvor::cancelLastMove(model_, journal_, view);
}

} // namespace kelvor
