#pragma once

#include <QWidget>

namespace kelvor {

// The welcome screen ("FreeWelcome"): the program's name, its version and its makers.
class WelcomeScreen : public QWidget {
    Q_OBJECT
  public:
    explicit WelcomeScreen(QWidget* parent = nullptr);
};

} // namespace kelvor
