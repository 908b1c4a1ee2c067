#pragma once

#include "files/program_folder.h"
#include "game/clock.h"
#include "game/game.h"
#include "game/uniform_random.h"
#include "journal/last_move_journal.h"
#include "model/board_model.h"

#include <filesystem>

namespace kelvor {

// The one game state of the process and what serves it, put together once by
// the program and lent to the windows until it ends.
class GameSession {
  public:
    explicit GameSession(const std::filesystem::path& programDirectory);
    GameSession(const GameSession&) = delete;
    GameSession& operator=(const GameSession&) = delete;

    BoardModel model;
    ProgramFolder folder;
    LastMoveJournal journal;
    SystemClock clock;
    UniformRandom random;
    Game game;
};

} // namespace kelvor
