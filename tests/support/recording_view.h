#pragma once

#include "game/board_view.h"

#include <string>
#include <vector>

namespace kelvor::test {

// Remembers every call the core makes on the screen, in order.
class RecordingView : public BoardView {
  public:
    void showPicture(Position square, const std::string& fileName) override {
        calls.push_back("show " + std::to_string(square.number()) + " " + fileName);
    }
    void setSquareVisible(Position square, bool visible) override {
        calls.push_back((visible ? "visible " : "hidden ") + std::to_string(square.number()));
    }

    std::vector<std::string> calls;
};

} // namespace kelvor::test
