#pragma once

#include <QString>

#include <string>

namespace kelvor {

// A text the game gives in English (who moves first, the winner line), in
// the player's language.
QString gameText(const std::string& english);

} // namespace kelvor
