#pragma once

#include <string>

namespace kelvor {

struct BoardModel;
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
    // A drag of square view `source` dropped on square view `target` (both 0..69).
    void dropPiece(BoardView& view, int source, int target);
    void cancelLastMove(BoardView& view);

    // What the inspection aids look at.
    BoardModel& model() { return model_; }
    const LastMoveJournal& journal() const { return journal_; }
    const Clock& clock() const { return clock_; }

  private:
    bool announceWinner(BoardView& view);
    bool paletteStep(BoardView& view, int from, int to);
    void capture(BoardView& view, int from, int to, int a);
    void step(BoardView& view, int from, int to, int a, int ac);

    BoardModel& model_;
    LastMoveJournal& journal_;
    const Clock& clock_;
    UniformSource& random_;
};

// The first player for a time of day: the seconds give how many numbers to draw.
const char* firstPlayerMessage(const Clock& clock, UniformSource& random);

} // namespace kelvor
