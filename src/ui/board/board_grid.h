#pragma once

#include <QWidget>

namespace kelvor {

class SquareView;

// Holds the 64 board squares and gives them to assistive tools as an 8 x 8
// table whose cells know their row and column (row 1 at the bottom, as the
// spoken texts count). It covers its parent, lies beneath every other
// control and draws nothing of its own. Palette slots stay outside it.
class BoardGrid : public QWidget {
  public:
    explicit BoardGrid(QWidget* canvas);

    SquareView* squareAt(int row, int column) const;
};

} // namespace kelvor
