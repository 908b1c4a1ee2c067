#pragma once

#include "link_opener.h"
#include "sys_info.h"

#include <QWidget>

class QPushButton;

namespace kelvor {

class ProgramFolder;

// The About box ("frmAbout"): title, version, credits, a link to the notes
// page, and a button that starts the system's information tool.
class AboutBox : public QWidget {
    Q_OBJECT
  public:
    AboutBox(const ProgramFolder& folder, const LinkOpener& opener, SysInfoStarter sysInfo,
             QWidget* parent = nullptr);

  signals:
    // OK was pressed and the box has been closed.
    void dismissed();

  protected:
    bool event(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

  private:
    // Starts the information tool, or tells the user that there is none.
    void startSystemInformation();
    void dismiss();

    SysInfoStarter sysInfo_;
    QPushButton* okButton_;
    QPushButton* sysInfoButton_ = nullptr;
};

} // namespace kelvor
