#include "main_frame.h"

#include "about_box.h"
#include "directions_page.h"
#include "general_information_page.h"
#include "mnemonic_style.h"
#include "replayed_alt_press.h"
#include "ui/board/board_window.h"
#include "ui/common/application_title.h"
#include "ui/common/standard_shortcut.h"
#include "ui/common/twips.h"
#include "welcome_screen.h"

#include <QAction>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>

#include <utility>

namespace kelvor {

namespace {

// Children have a caption but no buttons: they are closed from their own menus.
constexpr Qt::WindowFlags ChildFlags =
    Qt::SubWindow | Qt::CustomizeWindowHint | Qt::WindowTitleHint;

} // namespace

MainFrame::MainFrame(Game& game, const ProgramFolder& folder, LinkOpener linkOpener,
                     SysInfoStarter sysInfo, QWidget* parent)
    : QMainWindow(parent), game_(game), folder_(folder), linkOpener_(std::move(linkOpener)),
      sysInfo_(std::move(sysInfo)), pictures_(folder), mdiArea_(new QMdiArea(this)) {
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
        frameMenu_.append(item);
        return item;
    };
    // Help's key works while the menu bar shows this menu; a child with a
    // menu of its own gives the key its own meaning or none.
    addMenuItem("mnuHelp",
                //: Menu item: opens the page of general information.
                tr("&Help"), [this] { openGeneralInformation(); })
        ->setShortcuts(standardKeys(QKeySequence::HelpContents, Qt::Key_F1));
    //: Menu item: opens the Playing Board.
    addMenuItem("mnuStart", tr("&Start"), [this] { openBoard(); });
    addMenuItem("mnuabout", tr("&About"), [this] { openAbout(); });
    QAction* exit = addMenuItem("mnuExit",
                                //: Menu item: ends the game.
                                tr("E&xit"), [] { QCoreApplication::exit(0); });
    // Quit and full screen work whichever menu the bar shows.
    exit->setShortcuts(standardKeys(QKeySequence::Quit, QKeySequence(Qt::CTRL | Qt::Key_Q)));
    addAction(exit);
    addFullScreenKeys();

    // Installed first, so that the underlines still follow the late Alt press.
    ignoreReplayedAltPresses(this);
    new MnemonicStyle(menuBar());
    connect(mdiArea_, &QMdiArea::subWindowActivated, this, &MainFrame::updateMenus);
    updateMenus();

    openWelcome();
}

MainFrame::~MainFrame() {
    // The children go after this part of the frame; their departure must not
    // reach back into it.
    disconnect(mdiArea_, nullptr, this, nullptr);
    for (QMdiSubWindow* window : mdiArea_->subWindowList()) {
        disconnect(window, nullptr, this, nullptr);
    }
}

template <typename Page> QMdiSubWindow* MainFrame::findOpenWindow(const Page*) const {
    const QList<QMdiSubWindow*> windows = mdiArea_->subWindowList();
    for (QMdiSubWindow* window : windows) {
        // A closed window lingers until its deletion is processed.
        if (!window->isHidden() && qobject_cast<Page*>(window->widget())) {
            return window;
        }
    }
    return nullptr;
}

QMdiSubWindow* MainFrame::addChild(QWidget* page, Qt::WindowFlags flags) {
    QMdiSubWindow* window = mdiArea_->addSubWindow(page, flags);
    window->setAttribute(Qt::WA_DeleteOnClose);
    // Nor a window menu behind the caption: nothing to restore, move or close.
    window->setSystemMenu(nullptr);
    // Tab goes round the child's controls with no stop on its frame.
    window->setFocusPolicy(Qt::ClickFocus);
    // The menu bar may be showing the menu of the window that just went.
    connect(window, &QObject::destroyed, this, &MainFrame::updateMenus, Qt::QueuedConnection);
    return window;
}

bool MainFrame::bringForward(QMdiSubWindow* window) {
    if (window == nullptr) {
        return false;
    }
    mdiArea_->setActiveSubWindow(window);
    return true;
}

template <typename Page, typename Make> void MainFrame::openMaximised(Make make) {
    if (bringForward(findOpenWindow<Page>())) {
        return;
    }
    Page* page = make();
    addChild(page, ChildFlags)->showMaximized();
}

void MainFrame::openWelcome() {
    openMaximised<WelcomeScreen>([] { return new WelcomeScreen; });
}

void MainFrame::openBoard() {
    openMaximised<BoardWindow>([this] {
        auto* board = new BoardWindow(game_, pictures_, alertSound_);
        connect(board, &BoardWindow::directionsRequested, this, &MainFrame::openDirections);
        return board;
    });
}

void MainFrame::openGeneralInformation() {
    openMaximised<GeneralInformationPage>(
        [this] { return new GeneralInformationPage(folder_, linkOpener_); });
}

void MainFrame::openDirections() {
    openMaximised<DirectionsPage>([] { return new DirectionsPage; });
}

void MainFrame::openAbout() {
    if (bringForward(findOpenWindow<AboutBox>())) {
        return;
    }
    if (QMdiSubWindow* welcome = findOpenWindow<WelcomeScreen>()) {
        welcome->close();
    }
    auto* about = new AboutBox(folder_, linkOpener_, sysInfo_);
    connect(about, &AboutBox::dismissed, this, &MainFrame::openWelcome);
    QMdiSubWindow* window = addChild(about, ChildFlags);
    window->setGeometry(twipsRect(45, 330, 5865, 4125));
    window->setFixedSize(window->size());
    window->show();
    about->setFocus();
}

void MainFrame::addFullScreenKeys() {
    auto* fullScreen = new QAction(this);
    fullScreen->setObjectName(QStringLiteral("fullScreen"));
    fullScreen->setShortcuts(standardKeys(QKeySequence::FullScreen, Qt::Key_F11));
    connect(fullScreen, &QAction::triggered, this,
            [this] { setWindowState(windowState() ^ Qt::WindowFullScreen); });
    addAction(fullScreen);
}

void MainFrame::updateMenus() {
    QList<QAction*> menu = frameMenu_;
    if (QMdiSubWindow* active = mdiArea_->currentSubWindow();
        active && !active->isHidden() && active->widget() &&
        !active->widget()->actions().isEmpty()) {
        menu = active->widget()->actions();
    }
    if (menuBar()->actions() != menu) {
        menuBar()->clear();
        menuBar()->addActions(menu);
    }
    nameActiveChildInTitle();
}

void MainFrame::nameActiveChildInTitle() {
    // QMdiSubWindow names a child in the frame's title when the child is
    // maximised, and puts the bare title back when a maximised child closes,
    // even though another maximised child is active behind it.
    QMdiSubWindow* active = mdiArea_->currentSubWindow();
    if (active && !active->isHidden() && active->isMaximized() &&
        !active->windowTitle().isEmpty()) {
        // Qt's own wording, from Qt's catalogues (not a text of the game's).
        static constexpr char QtTitleFormat[] = "%1 - [%2]";
        setWindowTitle(QCoreApplication::translate("QMdiSubWindow", QtTitleFormat)
                           .arg(QString::fromLatin1(ApplicationTitle), active->windowTitle()));
    }
}

void MainFrame::closeEvent(QCloseEvent* event) {
    event->accept();
    QCoreApplication::exit(0);
}

} // namespace kelvor
