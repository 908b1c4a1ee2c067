#include "game_text.h"

#include <QCoreApplication>

namespace kelvor {

QString gameText(const std::string& english) {
    // The game marks its texts for translation under the context "Game".
    return QCoreApplication::translate("Game", english.c_str());
}

} // namespace kelvor
