#pragma once

namespace kelvor {

struct BoardModel;
class BoardView;
class LastMoveJournal;
class TimeSource;
class UniformSource;

// The game operations on the shared model, each acting on the screen through `view`.
class Game {
  public:
    Game(BoardModel& model, LastMoveJournal& journal, const TimeSource& time,
         UniformSource& random);

    // When the board window loads: start position prepared, board hidden.
    void presetOnLoad(BoardView& view);
    // Marks the journal, announces who moves first, then sets up and shows the board.
    void startGame(BoardView& view);
    // A drag of square view `source` dropped on square view `target` (both 0..69).
    void dropPiece(BoardView& view, int source, int target);
    void cancelLastMove(BoardView& view);

  private:
    bool announceWinner(BoardView& view);
    bool paletteStep(BoardView& view, int from, int to);
    void capture(BoardView& view, int from, int to, int a);
    void step(BoardView& view, int from, int to, int a, int ac);

    BoardModel& model_;
    LastMoveJournal& journal_;
    const TimeSource& time_;
    UniformSource& random_;
};

// The first player for a time of day: the seconds give how many numbers to draw.
const char* firstPlayerMessage(const TimeSource& time, UniformSource& random);

} // namespace kelvor
