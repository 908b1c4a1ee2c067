#pragma once

#include "game/board_view.h"

#include <string>

namespace kelvor::test {

// A screen that shows nothing, for measuring or exercising the core alone.
class NullView final : public BoardView {
  public:
    void showPicture(Position, const std::string&) override {}
    void setSquareVisible(Position, bool) override {}
};

} // namespace kelvor::test
