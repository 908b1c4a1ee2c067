#pragma once

#include <QWidget>

namespace kelvor {

// The welcome screen: the program's name, its version and its makers.
class FreeWelcome : public QWidget {
    Q_OBJECT
  public:
    explicit FreeWelcome(QWidget* parent = nullptr);
};

} // namespace kelvor
