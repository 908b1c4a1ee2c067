#pragma once

#include <string>

namespace kelvor {

// The pictures and squares the game changes on the screen. Square indexes
// are 0..69: the core never addresses entry 70, which has no view. What a
// drop or a Cancel did comes back from the call as its outcome.
class BoardView {
  public:
    virtual ~BoardView() = default;

    // Loads the named picture from the program's directory into square view i.
    virtual void showPicture(int square, const std::string& fileName) = 0;
    virtual void setSquareVisible(int square, bool visible) = 0;
};

} // namespace kelvor
