#pragma once

#include "link_opener.h"
#include "sys_info.h"
#include "ui/board/alert_sound.h"
#include "ui/board/picture_loader.h"

#include <QList>
#include <QMainWindow>

class QAction;
class QMdiArea;
class QMdiSubWindow;

namespace kelvor {

class Game;
class ProgramFolder;

// The program's main window ("MDIForm1"): holds every other window as a
// child and offers the top-level menu. The menu bar shows the active child's
// menu while it has one.
class MainFrame : public QMainWindow {
    Q_OBJECT
  public:
    MainFrame(Game& game, const ProgramFolder& folder, LinkOpener linkOpener,
              SysInfoStarter sysInfo, QWidget* parent = nullptr);
    ~MainFrame() override;

    QMdiArea* mdiArea() const { return mdiArea_; }

  protected:
    void closeEvent(QCloseEvent* event) override;

  private:
    // Each opens its window, or brings it forward as it is when it is open
    // already (behind another child after Ctrl+Tab, say); all but the About
    // box through openMaximised().
    void openWelcome();
    void openBoard();
    void openGeneralInformation();
    void openDirections();
    void openAbout();

    // The child window showing a Page, when one is open.
    template <typename Page> QMdiSubWindow* findOpenWindow(const Page* = nullptr) const;
    QMdiSubWindow* addChild(QWidget* page, Qt::WindowFlags flags);
    // Makes an open child the active one, unchanged; false when there is none.
    bool bringForward(QMdiSubWindow* window);
    // A maximised child of the Page `make` gives, unless one is open already.
    template <typename Page, typename Make> void openMaximised(Make make);
    void updateMenus();
    // The frame's title names the active child when it fills the frame.
    void nameActiveChildInTitle();
    // The desktop's full-screen key takes the frame in and out of full screen.
    void addFullScreenKeys();

    Game& game_;
    const ProgramFolder& folder_;
    LinkOpener linkOpener_;
    SysInfoStarter sysInfo_;
    PictureLoader pictures_;
    AlertSound alertSound_;
    QMdiArea* mdiArea_;
    QList<QAction*> frameMenu_;
};

} // namespace kelvor
