/*
 * Builds the parts in declaration order, so the journal's place is chosen from a ready folder.
 */
#include "game_session.h"

namespace kelvor {

GameSession::GameSession(const std::filesystem::path& programDirectory)
    : folder(programDirectory), journal(JournalLocation::choose(folder, userStateFolder())),
      game(model, journal, clock, random) {}

} // namespace kelvor
