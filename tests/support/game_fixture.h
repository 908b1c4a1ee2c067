#pragma once

#include "board_text.h"
#include "fakes.h"
#include "game/board_model.h"
#include "game/game.h"
#include "journal/last_move_journal.h"
#include "recording_view.h"
#include "temp_program_dir.h"

#include <gtest/gtest.h>

namespace kelvor::test {

// A game on a temporary program directory with a fixed clock ("12:00:00":
// no numbers drawn) and a recording view. started() gives the start position.
class GameFixture : public ::testing::Test {
  protected:
    void startGame() {
        game.startGame(view);
        view.calls.clear();
    }
    std::string journalBytes() const { return dir.read("LastMove.dat"); }

    TempProgramDir dir;
    BoardModel model;
    LastMoveJournal journal{AppFilePath(dir.path())};
    FixedTime time{"12:00:00"};
    ScriptedRandom random;
    Game game{model, journal, time, random};
    RecordingView view;
};

} // namespace kelvor::test
