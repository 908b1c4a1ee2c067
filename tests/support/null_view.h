#pragma once

#include "game/board_view.h"

#include <string>

namespace kelvor::test {

// A screen that shows nothing, for measuring or exercising the core alone.
class NullView final : public BoardView {
  public:
    void showPicture(int, const std::string&) override {}
    void setSquareVisible(int, bool) override {}
};

} // namespace kelvor::test
