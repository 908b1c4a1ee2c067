#pragma once

#include <QWidget>

namespace kelvor {

// The Directions page: the rules of the game, with an "Exit" menu.
class frmHelp1 : public QWidget {
    Q_OBJECT
  public:
    explicit frmHelp1(QWidget* parent = nullptr);
};

} // namespace kelvor
