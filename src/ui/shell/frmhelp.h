#pragma once

#include <QWidget>

namespace kelvor {

class AppFilePath;

// The general information page: notes on the program and a link to the page
// with the rules and notes, with an "Exit" menu.
class frmhelp : public QWidget {
    Q_OBJECT
  public:
    explicit frmhelp(const AppFilePath& files, QWidget* parent = nullptr);
};

} // namespace kelvor
