#pragma once

#include <string>

namespace kelvor {

// Everything the game does to the screen. Square indexes are 0..69: the
// core never addresses entry 70, which has no view.
class BoardView {
  public:
    virtual ~BoardView() = default;

    // Loads the named picture from the program's directory into square view i.
    virtual void showPicture(int square, const std::string& fileName) = 0;
    virtual void setSquareVisible(int square, bool visible) = 0;
    virtual void setWinnerLine(const std::string& text) = 0;
    virtual void beep() = 0;
};

} // namespace kelvor
