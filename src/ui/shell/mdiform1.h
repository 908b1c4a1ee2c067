#pragma once

#include <QList>
#include <QMainWindow>

class QAction;
class QMdiArea;
class QMdiSubWindow;

namespace kelvor {

class Module1;

// The program's main window: holds every other window as a child and offers
// the top-level menu. The menu bar shows the active child's menu while it has one.
class MDIForm1 : public QMainWindow {
    Q_OBJECT
  public:
    explicit MDIForm1(Module1& module, QWidget* parent = nullptr);
    ~MDIForm1() override;

    QMdiArea* mdiArea() const { return mdiArea_; }

    // Each opens its window unless it is already open, in which case nothing happens.
    void openWelcome();
    void openBoard();
    void openGeneralInformation();
    void openDirections();
    void openAbout();

  protected:
    void closeEvent(QCloseEvent* event) override;

  private:
    template <typename Page> QMdiSubWindow* openWindow(const Page* = nullptr) const;
    QMdiSubWindow* addChild(QWidget* page, Qt::WindowFlags flags);
    void showMaximisedChild(QWidget* page);
    void updateMenus();

    Module1& module_;
    QMdiArea* mdiArea_;
    QList<QAction*> frameMenu_;
};

} // namespace kelvor
