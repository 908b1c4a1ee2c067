/*
 * Members initialise in declaration order, so the game is built last.
 */
#include "module1.h"

namespace kelvor {

Module1::Module1(const std::filesystem::path& programDirectory)
    : files(programDirectory), journal(files), game(model, journal, time, random) {}

} // namespace kelvor
