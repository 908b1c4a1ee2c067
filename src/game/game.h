#pragma once

#include "journal/journal_value.h"
#include "model/codes.h"
#include "model/move.h"

#include <optional>
#include <string>

namespace kelvor {

class BoardModel;
class BoardView;
class LastMoveJournal;
class Clock;
class UniformSource;

// The game operations on the shared model, each acting on the screen through `view`.
class Game {
  public:
    Game(BoardModel& model, LastMoveJournal& journal, const Clock& clock, UniformSource& random);

    // When the board window loads: start position prepared, board hidden.
    void presetOnLoad(BoardView& view);
    // Start Game, first half: marks the journal and gives the message that
    // says who moves first. The board is set up by setUpNewGame() once the
    // player has read it.
    std::string beginNewGame();
    // Start Game, second half: the start position on a visible board.
    void setUpNewGame(BoardView& view);
    // A move asked for by a drop or from the keyboard, between square views 0..69.
    void dropPiece(BoardView& view, Move move);
    void cancelLastMove(BoardView& view);
    // For the hidden journal view: the journal's record written into the
    // model as far as it fits (see loadJournalIntoModel()), no view touched.
    // Gives the record; nothing when the file is missing or short.
    std::optional<JournalValues> loadJournalRecord();

    // What the inspection aids look at; only the game changes the model.
    const BoardModel& model() const { return model_; }
    const LastMoveJournal& journal() const { return journal_; }
    const Clock& clock() const { return clock_; }

  private:
    bool announceWinner(BoardView& view);
    bool paletteStep(BoardView& view, Move move);
    void capture(BoardView& view, Move move, Occupant piece);
    void step(BoardView& view, Move move, Occupant piece, std::optional<SquareColor> fromColor);

    BoardModel& model_;
    LastMoveJournal& journal_;
    const Clock& clock_;
    UniformSource& random_;
};

// The first player for a time of day: the seconds give how many numbers to draw.
const char* firstPlayerMessage(const Clock& clock, UniformSource& random);

} // namespace kelvor
