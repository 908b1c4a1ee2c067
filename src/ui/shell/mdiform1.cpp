/*
 * Runs a frame window around a QMdiArea: menu actions open pages as child windows, and the menu
 * bar follows the current child. The open methods first ask openWindow() for a visible child with
 * the same page type and build a page only when there is none. Activation and destruction of
 * children both lead to updateMenus(), which swaps the bar between frameMenu_ and the child's own
 * actions. The constructor connects the activation signal before it opens the welcome page, so
 * that page's menu is picked up too.
 */
#include "mdiform1.h"

#include "app_title.h"
#include "freewelcome.h"
#include "frmabout.h"
#include "frmhelp.h"
#include "frmhelp1.h"
#include "game/module1.h"
#include "sys_info.h"
#include "ui/twips.h"

#include "ui/board/form1.h"

#include <QAction>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>

namespace kelvor {

namespace {

// Children have a caption but no buttons: they are closed from their own menus.
constexpr Qt::WindowFlags ChildFlags =
    Qt::SubWindow | Qt::CustomizeWindowHint | Qt::WindowTitleHint;

} // namespace

MDIForm1::MDIForm1(Module1& module, QWidget* parent)
    : QMainWindow(parent), module_(module), mdiArea_(new QMdiArea(this)) {
    setObjectName(QStringLiteral("MDIForm1"));
    QCoreApplication::setApplicationName(QString::fromLatin1(ApplicationTitle));
    setWindowTitle(QString::fromLatin1(ApplicationTitle));

    mdiArea_->setActivationOrder(QMdiArea::ActivationHistoryOrder);
    // The About box keeps its size when it becomes the active child.
    mdiArea_->setOption(QMdiArea::DontMaximizeSubWindowOnActivation);
    setCentralWidget(mdiArea_);

    const auto addMenuItem = [this](const char* name, const QString& caption, auto handler) {
        auto* item = new QAction(caption, this);
        item->setObjectName(QString::fromLatin1(name));
        connect(item, &QAction::triggered, this, handler);
        // The order of these calls is the order on the bar. The frame owns the actions, so they
        // survive being taken off the bar while a child's menu is shown.
        frameMenu_.append(item);
    };
    addMenuItem("mnuHelp", QStringLiteral("Help"), [this] { openGeneralInformation(); });
    addMenuItem("mnuStart", QStringLiteral("Start"), [this] { openBoard(); });
    addMenuItem("mnuabout", QStringLiteral("About"), [this] { openAbout(); });
    addMenuItem("mnuExit", QStringLiteral("Exit"), [] { QCoreApplication::exit(0); });

    connect(mdiArea_, &QMdiArea::subWindowActivated, this, &MDIForm1::updateMenus);
    // No child exists yet to send an activation, so this first call puts the frame's own menu on
    // the bar.
    updateMenus();

    openWelcome();
}

MDIForm1::~MDIForm1() {
    // The children go after this part of the frame; their departure must not
    // reach back into it.
    disconnect(mdiArea_, nullptr, this, nullptr);
    for (QMdiSubWindow* window : mdiArea_->subWindowList()) {
        disconnect(window, nullptr, this, nullptr);
    }
}

template <typename Page> QMdiSubWindow* MDIForm1::openWindow(const Page*) const {
    const QList<QMdiSubWindow*> windows = mdiArea_->subWindowList();
    for (QMdiSubWindow* window : windows) {
        // A closed window lingers until its deletion is processed.
        if (!window->isHidden() && qobject_cast<Page*>(window->widget())) {
            return window;
        }
    }
    return nullptr;
}

QMdiSubWindow* MDIForm1::addChild(QWidget* page, Qt::WindowFlags flags) {
    QMdiSubWindow* window = mdiArea_->addSubWindow(page, flags);
    // Closing a child destroys its page as well, so opening that page again starts with a fresh
    // one.
    window->setAttribute(Qt::WA_DeleteOnClose);
    // Nor a window menu behind the caption: nothing to restore, move or close.
    window->setSystemMenu(nullptr);
    // The menu bar may be showing the menu of the window that just went.
    connect(window, &QObject::destroyed, this, &MDIForm1::updateMenus, Qt::QueuedConnection);
    return window;
}

void MDIForm1::showMaximisedChild(QWidget* page) {
    addChild(page, ChildFlags)->showMaximized();
}

void MDIForm1::openWelcome() {
    if (openWindow<FreeWelcome>()) {
        return;
    }
    showMaximisedChild(new FreeWelcome);
}

void MDIForm1::openBoard() {
    if (openWindow<Form1>()) {
        return;
    }
    auto* board = new Form1(module_);
    connect(board, &Form1::directionsRequested, this, &MDIForm1::openDirections);
    showMaximisedChild(board);
}

void MDIForm1::openGeneralInformation() {
    if (openWindow<frmhelp>()) {
        return;
    }
    showMaximisedChild(new frmhelp(module_.files));
}

void MDIForm1::openDirections() {
    if (openWindow<frmHelp1>()) {
        return;
    }
    showMaximisedChild(new frmHelp1);
}

void MDIForm1::openAbout() {
    if (openWindow<frmAbout>()) {
        return;
    }
    // close() hides the welcome window at once but deletes it later; openWindow() skips hidden
    // windows, so openWelcome() can build a new one when the About box is dismissed.
    if (QMdiSubWindow* welcome = openWindow<FreeWelcome>()) {
        welcome->close();
    }
    auto* about = new frmAbout(module_.files, platformSysInfoStarter());
    connect(about, &frmAbout::dismissed, this, &MDIForm1::openWelcome);
    QMdiSubWindow* window = addChild(about, ChildFlags);
    window->setGeometry(twipsRect(45, 330, 5865, 4125));
    // Has to follow setGeometry(), since it freezes whatever size the window has at that moment.
    window->setFixedSize(window->size());
    window->show();
    about->setFocus();
}

void MDIForm1::updateMenus() {
    QList<QAction*> menu = frameMenu_;
    // currentSubWindow() still gives the child while the application is inactive, when
    // activeSubWindow() would be null, so switching to another program does not swap the menu.
    if (QMdiSubWindow* active = mdiArea_->currentSubWindow();
        active && !active->isHidden() && active->widget() &&
        !active->widget()->actions().isEmpty()) {
        menu = active->widget()->actions();
    }
    // Compares the same actions in the same order, so moving between children without menus leaves
    // the bar untouched.
    if (menuBar()->actions() != menu) {
        menuBar()->clear();
        menuBar()->addActions(menu);
    }
}

void MDIForm1::closeEvent(QCloseEvent* event) {
    event->accept();
    // Ends the event loop with code 0, just as the Exit item does.
    QCoreApplication::exit(0);
}

} // namespace kelvor
