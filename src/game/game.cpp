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

Game::~Game() {
    finishPending();
}

void Game::whenRecordWritten(std::function<void()> operation) {
    waiting_.push_back(std::move(operation));
    runWaiting();
    finishPendingWithin(MomentForTheDisk);
}

void Game::runWaiting() {
    if (running_) {
        return; // an operation's record was written at once: the loop below goes on
    }
    running_ = true;
    while (!journal_.writing() && !waiting_.empty()) {
        const std::function<void()> operation = std::move(waiting_.front());
        waiting_.pop_front();
        operation();
    }
    running_ = false;
}

bool Game::busy() const {
    return journal_.writing() || !waiting_.empty();
}

void Game::finishPending() {
    while (busy()) {
        journal_.finishWriting();
        runWaiting();
    }
}

void Game::finishPendingWithin(std::chrono::milliseconds limit) {
    const auto deadline = std::chrono::steady_clock::now() + limit;
    while (busy() && !running_ && journal_.finishWritingBy(deadline)) {
        runWaiting();
    }
}

void Game::recordMoveThen(std::function<void()> then) {
    journal_.saveLastMove(model_, [this, then = std::move(then)] {
        then();
        runWaiting();
    });
}

void Game::presetOnLoad(BoardView& view) {
    winnerDeclared_ = false;
    for (int i = 0; i < BoardSquares; ++i) {
        model_.identifySquare(i);
        view.setSquareVisible(i, false);
        model_.setSquareOccupant(i, Occupant::None);
    }
    setUpBoard(model_, view, false);
}

void Game::beginNewGame(MessageDone done) {
    whenRecordWritten([this, done = std::move(done)] {
        // The message changes nothing on the board: it is shown while the
        // record is written, and the board waits for the record.
        journal_.saveGameStart(model_, [this] { runWaiting(); });
        done(firstPlayerMessage(clock_, random_));
    });
}

void Game::setUpNewGame(BoardView& view, std::function<void()> done) {
    whenRecordWritten([this, &view, done = std::move(done)] {
        setUp(view);
        done();
    });
}

void Game::dropPiece(BoardView& view, Move move, DropDone done) {
    whenRecordWritten([this, &view, move, done = std::move(done)] { drop(view, move, done); });
}

void Game::cancelLastMove(BoardView& view, CancelDone done) {
    whenRecordWritten([this, &view, done = std::move(done)] {
        done(kelvor::cancelLastMove(model_, journal_, view));
    });
}

std::string Game::beginNewGame() {
    std::string message;
    beginNewGame([&message](const std::string& given) { message = given; });
    finishPending();
    return message;
}

void Game::setUpNewGame(BoardView& view) {
    setUpNewGame(view, [] {});
    finishPending();
}

DropOutcome Game::dropPiece(BoardView& view, Move move) {
    DropOutcome outcome{.move = move};
    dropPiece(view, move, [&outcome](const DropOutcome& given) { outcome = given; });
    finishPending();
    return outcome;
}

CancelOutcome Game::cancelLastMove(BoardView& view) {
    CancelOutcome outcome;
    cancelLastMove(view, [&outcome](const CancelOutcome& given) { outcome = given; });
    finishPending();
    return outcome;
}

void Game::setUp(BoardView& view) {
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
void Game::drop(BoardView& view, Move move, const DropDone& done) {
    DropOutcome outcome{.move = move};
    // Once a palette entry has copied itself, the copy is what the drop did.
    const auto refuse = [&outcome, &done](Refusal why) {
        if (outcome.kind != DropKind::PaletteCopy) {
            outcome.refusal = why;
        }
        done(outcome);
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
    if (!fromColor) {
        // A square whose colour was never written: nothing to draw it with.
        return refuse(Refusal::NoColour);
    }
    const bool capturing = toColor == fromColor;
    outcome.kind = capturing ? DropKind::Capture : DropKind::Step;
    outcome.piece = fromPiece;
    outcome.taken = capturing ? toPiece : Occupant::None;
    outcome.copiedPicture = {};
    recordMoveThen([this, &view, move, fromPiece, color = *fromColor, capturing, outcome, done] {
        if (capturing) {
            capture(view, move, fromPiece, color);
        } else {
            step(view, move, fromPiece, color);
        }
        done(outcome);
    });
}

void Game::capture(BoardView& view, Move move, Occupant piece, SquareColor color) {
    const std::string sourcePicture(pictureNameFor(Occupant::None, color));
    const std::string targetPicture(pictureNameFor(piece, color));

    model_.setSquare(move.from, sourcePicture, color, Occupant::None);
    model_.setSquare(move.to, targetPicture, color, piece);

    view.showPicture(move.from, sourcePicture);
    view.showPicture(move.to, targetPicture);
}

void Game::step(BoardView& view, Move move, Occupant piece, SquareColor fromColor) {
    // The piece lands on the other colour.
    const SquareColor landing = otherColor(fromColor);
    const std::string sourcePicture(pictureNameFor(Occupant::None, fromColor));
    const std::string targetPicture(pictureNameFor(piece, landing));

    view.showPicture(move.from, sourcePicture);
    view.showPicture(move.to, targetPicture);

    model_.setSquare(move.from, sourcePicture, fromColor, Occupant::None);
    model_.setSquare(move.to, targetPicture, landing, piece);
}

std::optional<JournalValues> Game::loadJournalRecord() {
    finishPending();
    return loadJournalIntoModel(model_, journal_);
}

} // namespace kelvor
