#pragma once

#include "board_text.h"
#include "fakes.h"
#include "game/game.h"
#include "journal/last_move_journal.h"
#include "model/board_model.h"
#include "model_columns.h"
#include "recording_view.h"
#include "temp_program_dir.h"

#include <gtest/gtest.h>

namespace kelvor::test {

// A game on a temporary program directory with a fixed clock ("12:00:00":
// no numbers drawn) and a recording view. started() gives the start position.
class GameFixture : public ::testing::Test {
  protected:
    // Start Game as the board window runs it: the message, read at once, then
    // the board. Gives the message.
    std::string playStartGame() {
        std::string message = game.beginNewGame();
        game.setUpNewGame(view);
        return message;
    }
    void startGame() {
        playStartGame();
        view.calls.clear();
    }
    std::string journalBytes() const { return dir.read("LastMove.dat"); }
    // As in the next run of the program: the journal knows only what its
    // file holds, not the records this run wrote. The model stays as it is.
    void reopenJournal() { journal = LastMoveJournal(ProgramFolder(dir.path())); }

    TempProgramDir dir;
    BoardModel model;
    LastMoveJournal journal{ProgramFolder(dir.path())};
    FixedTime time{"12:00:00"};
    ScriptedRandom random;
    Game game{model, journal, time, random};
    RecordingView view;
};

} // namespace kelvor::test
