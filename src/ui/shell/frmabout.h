#pragma once

#include "sys_info.h"

#include <QWidget>

class QPushButton;

namespace kelvor {

class AppFilePath;

// The About box: title, version, credits, a link to the notes page, and a
// button that starts the system's information tool.
class frmAbout : public QWidget {
    Q_OBJECT
  public:
    frmAbout(const AppFilePath& files, SysInfoStarter sysInfo, QWidget* parent = nullptr);

    // Starts the information tool, or tells the user that there is none.
    void StartSysInfo();

  signals:
    // OK was pressed and the box has been closed.
    void dismissed();

  protected:
    void keyPressEvent(QKeyEvent* event) override;

  private:
    void cmdOK_Click();

    SysInfoStarter sysInfo_;
    QPushButton* cmdOK_;
};

} // namespace kelvor
