#pragma once

#include "cancel_outcome.h"
#include "drop_outcome.h"
#include "journal/journal_value.h"
#include "model/codes.h"
#include "model/move.h"

#include <chrono>
#include <deque>
#include <functional>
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
//
// The board window asks for each operation with what to do once it is done:
// the journal's record is on disk before the model and the screen change,
// and the record is written on a thread of its own, so a slow or hung disk
// holds up the game's moves, never the window. The caller waits a moment for
// the disk (MomentForTheDisk), so that on a sound one the operation is done
// when the call returns. An operation asked for while a record is being
// written waits for it, in the order asked.
class Game {
  public:
    // Long enough for a record's flush on a sound disk, too short to be seen.
    static constexpr std::chrono::milliseconds MomentForTheDisk{50};

    using MessageDone = std::function<void(const std::string& message)>;
    using DropDone = std::function<void(const DropOutcome& outcome)>;
    using CancelDone = std::function<void(const CancelOutcome& outcome)>;

    Game(BoardModel& model, LastMoveJournal& journal, const Clock& clock, UniformSource& random);
    // Waits for what was asked for: nothing is lost at exit.
    ~Game();
    Game(const Game&) = delete;
    Game& operator=(const Game&) = delete;

    // When the board window loads: start position prepared, board hidden.
    void presetOnLoad(BoardView& view);
    // Start Game, first half: marks the journal and gives the message that
    // says who moves first. The board is set up by setUpNewGame() once the
    // player has read it.
    void beginNewGame(MessageDone done);
    // Start Game, second half: the start position on a visible board.
    void setUpNewGame(BoardView& view, std::function<void()> done);
    // A move asked for by a drop or from the keyboard, between square views
    // 0..69. The pictures change through `view`; the outcome says what the
    // drop did, and the winner line it shows, if any.
    void dropPiece(BoardView& view, Move move, DropDone done);
    // The pictures change through `view`; the outcome lists what changed.
    void cancelLastMove(BoardView& view, CancelDone done);
    // Whether an operation waits for the journal's record.
    bool busy() const;
    // Waits for the journal and carries out every operation asked for.
    void finishPending();
    // The same, waiting no longer than `limit`.
    void finishPendingWithin(std::chrono::milliseconds limit);

    // The same operations carried out at once, waiting for the journal's disk.
    std::string beginNewGame();
    void setUpNewGame(BoardView& view);
    DropOutcome dropPiece(BoardView& view, Move move);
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
    // Runs `operation` now, or once the journal's record before it is written.
    void whenRecordWritten(std::function<void()> operation);
    void runWaiting();
    // Writes the move's record; `then` makes the move once it is on disk.
    void recordMoveThen(std::function<void()> then);

    void drop(BoardView& view, Move move, const DropDone& done);
    void setUp(BoardView& view);
    std::optional<std::string> winnerOnBoard() const;
    bool paletteStep(BoardView& view, Move move);
    void capture(BoardView& view, Move move, Occupant piece, SquareColor color);
    void step(BoardView& view, Move move, Occupant piece, SquareColor fromColor);

    BoardModel& model_;
    LastMoveJournal& journal_;
    const Clock& clock_;
    UniformSource& random_;
    // The winner line shows a winner: from the first drop that found one
    // until Start Game or a new board window.
    bool winnerDeclared_ = false;
    std::deque<std::function<void()>> waiting_;
    bool running_ = false;
};

// The first player for a time of day: the seconds give how many numbers to draw.
const char* firstPlayerMessage(const Clock& clock, UniformSource& random);

} // namespace kelvor
