#pragma once

#include "game/board_view.h"

#include <functional>
#include <string>
#include <vector>

namespace kelvor::test {

// Remembers every call the core makes on the screen, in order.
class RecordingView : public BoardView {
  public:
    void showPicture(int square, const std::string& fileName) override {
        calls.push_back("show " + std::to_string(square) + " " + fileName);
    }
    void setSquareVisible(int square, bool visible) override {
        calls.push_back((visible ? "visible " : "hidden ") + std::to_string(square));
    }
    void setWinnerLine(const std::string& text) override { calls.push_back("winner " + text); }
    void beep() override { calls.push_back("beep"); }
    void showMessage(const std::string& text) override {
        calls.push_back("message " + text);
        if (onMessage) {
            onMessage(text);
        }
    }

    std::vector<std::string> calls;
    std::function<void(const std::string&)> onMessage;
};

} // namespace kelvor::test
