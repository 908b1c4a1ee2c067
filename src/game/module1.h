#pragma once

#include "board_model.h"
#include "game.h"
#include "journal/last_move_journal.h"
#include "time_source.h"
#include "uniform_random.h"

#include <filesystem>

namespace kelvor {

// The shared game state of the process: owned by the application, lent to the
// windows, alive until the program ends.
class Module1 {
  public:
    explicit Module1(const std::filesystem::path& programDirectory);
    Module1(const Module1&) = delete;
    Module1& operator=(const Module1&) = delete;

    BoardModel model;
    AppFilePath files;
    LastMoveJournal journal;
    SystemTimeSource time;
    UniformRandom random;
    Game game;
};

} // namespace kelvor
