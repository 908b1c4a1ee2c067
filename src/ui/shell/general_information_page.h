#pragma once

#include "link_opener.h"

#include <QWidget>

namespace kelvor {

class ProgramFolder;

// The general information page ("frmhelp"): notes on the program and a link
// to the page with the rules and notes, with an "Exit" menu.
class GeneralInformationPage : public QWidget {
    Q_OBJECT
  public:
    GeneralInformationPage(const ProgramFolder& folder, const LinkOpener& opener,
                           QWidget* parent = nullptr);
};

} // namespace kelvor
