#pragma once

#include "model/position.h"

#include <string>

namespace kelvor {

// The pictures and squares the game changes on the screen. The core only
// addresses entries with a square view, never the spare entry. What a drop
// or a Cancel did comes back from the call as its outcome.
class BoardView {
  public:
    virtual ~BoardView() = default;

    // Shows the named picture, read from the program's folder, on a square view.
    virtual void showPicture(Position square, const std::string& picture) = 0;
    virtual void setSquareVisible(Position square, bool visible) = 0;
};

} // namespace kelvor
