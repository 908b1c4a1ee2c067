#pragma once

#include <optional>

namespace kelvor {

// Answers a command line that asks for something other than the game: prints
// the usage or the version (to standard output), or refuses what the program
// does not take (with the usage, to standard error), and returns the exit
// code. Returns nothing for a bare command line, on which the game starts.
// Needs no display, so it runs before the application object is made.
std::optional<int> answerCommandLine(int argc, char* argv[]);

} // namespace kelvor
