#pragma once

#include <QWidget>

namespace kelvor {

// The Directions page ("frmHelp1"): the rules of the game, with an "Exit" menu.
class DirectionsPage : public QWidget {
    Q_OBJECT
  public:
    explicit DirectionsPage(QWidget* parent = nullptr);
};

} // namespace kelvor
