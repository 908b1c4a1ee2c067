#pragma once

#include "cancel_outcome.h"
#include "drop_outcome.h"
#include "journal/journal_value.h"
#include "model/codes.h"
#include "model/move.h"

#include <optional>
#include <string>
#include <vector>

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
    // A move asked for by a drop or from the keyboard, between square views
    // 0..69. The pictures change through `view`; the outcome says what the
    // drop did, and the winner line it shows, if any.
    DropOutcome dropPiece(BoardView& view, Move move);
    // The pictures change through `view`; the outcome lists what changed.
    CancelOutcome cancelLastMove(BoardView& view);
    // For the hidden journal view: the journal's record written into the
    // model as far as it fits (see loadJournalIntoModel()), no view touched.
    // Gives the record; nothing when the file is missing or short.
    std::optional<JournalValues> loadJournalRecord();

    // What the inspection aids look at; only the game changes the model.
    const BoardModel& model() const { return model_; }
    const LastMoveJournal& journal() const { return journal_; }
    const Clock& clock() const { return clock_; }

    // Every winner line a drop may give, in English.
    static std::vector<std::string> winnerLines();

  private:
    std::optional<std::string> winnerOnBoard() const;
    bool paletteStep(BoardView& view, Move move);
    // Each gives false, changing nothing, where the source's colour is unknown.
    bool capture(BoardView& view, Move move, Occupant piece);
    bool step(BoardView& view, Move move, Occupant piece, std::optional<SquareColor> fromColor);

    BoardModel& model_;
    LastMoveJournal& journal_;
    const Clock& clock_;
    UniformSource& random_;
    // The winner line shows a winner: from the first drop that found one
    // until Start Game or a new board window.
    bool winnerDeclared_ = false;
};

// The first player for a time of day: the seconds give how many numbers to draw.
const char* firstPlayerMessage(const Clock& clock, UniformSource& random);

} // namespace kelvor
