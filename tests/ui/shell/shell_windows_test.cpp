/*
 * Exercises the program's windows as a player meets them: the frame, its child pages, menus,
 * shortcuts, links and the ways to leave. A typical test builds a Shell, which shows the frame
 * over a temporary program directory, then triggers menu items or sends keys and reads the result
 * through the Shell's lookups. Links end up in Shell::opened and the frame's System Info starter
 * reports failure, so neither starts anything outside the process. A closed child can stay in the
 * area's list until Qt deletes it, which is why page lookups skip hidden windows and many checks
 * retry.
 */
#include "active_window.h"
#include "shell_fixture.h"

#include "board_window_fixture.h"

#include "files/program_folder.h"
#include "game_session.h"
#include "sysinfo/read_key_value.h"
#include "ui/board/board_window.h"
#include "ui/common/twips.h"
#include "ui/shell/about_box.h"
#include "ui/shell/directions_page.h"
#include "ui/shell/general_information_page.h"
#include "ui/shell/line_shape.h"
#include "ui/shell/link_label.h"
#include "ui/shell/link_opener.h"
#include "ui/shell/main_frame.h"
#include "ui/shell/welcome_screen.h"

#include <QAccessible>
#include <QAction>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QPushButton>
#include <QScopeGuard>
#include <QScrollArea>
#include <QScrollBar>
#include <QSignalSpy>
#include <QStyle>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include <filesystem>
#include <memory>
#include <stdexcept>
#include <utility>
#include <vector>

using namespace kelvor;
using kelvor::test::MessageWatcher;
using kelvor::test::ProgramDirectory;
using kelvor::test::UnavailableMessage;

namespace {

// Compared character for character with the label on the Directions page, so spacing and the \r\n
// pairs are part of the expected text.
const QString Rules = QStringLiteral(
    "1. The object of the game is to get one playing piece to the other side of the playing "
    "board.\r\n\r\n"
    "2. Pieces may move forward or side way to an un-occupied square.\r\n\r\n"
    "3. Capture of an opponents piece is mandatory. Capture may be done only on a diagonal "
    "move.To capture, move your piece into the space occupied by your opponent.\r\n\r\n"
    "4. By using the Cancel Last Move button, the last move may be canceled.");

// Object names in the order the menu bar shows them. Shell::menu() returns the same form, so a
// comparison checks the order as well as the names.
const QStringList FrameMenu = {"mnuHelp", "mnuStart", "mnuabout", "mnuExit"};
const QStringList BoardMenu = {"mnuDir", "mnuExit"};
// mnuExit stands in all three lists but is a different action in each: the frame's ends the
// program, while that of the board or a page closes just that window.
const QStringList PageMenu = {"mnuExit"};

// The frame over a program directory of its own, shown and active. Links
// opened from its pages are kept in `opened`; System Info starts nothing.
struct Shell {
    // At 1024 by 768 the welcome screen fits without a scroll bar. If the frame does not become
    // active in time there is only a warning, so tests that need no keyboard can go on; several
    // tests that send keys repeat the wait as a check of their own.
    Shell()
        : session(directory.stdPath()), frame(
                                            session.game, session.folder,
                                            [this](const QUrl& url) {
                                                opened.append(url);
                                                return true;
                                            },
                                            [] { return false; }) {
        frame.resize(1024, 768);
        frame.show();
        test::activate(&frame);
        // Activation is the platform's answer from Qt 6.5 on: keys go to it after.
        if (!QTest::qWaitForWindowActive(&frame)) {
            qWarning("the frame did not become the active window");
        }
    }

    QMdiArea* area() const { return frame.mdiArea(); }

    // A child is hidden as soon as it closes but is deleted later, so hidden windows are left out.
    // Without this a page just closed would still be found.
    template <typename Page> QList<QMdiSubWindow*> windowsOf() const {
        QList<QMdiSubWindow*> found;
        for (QMdiSubWindow* window : area()->subWindowList()) {
            if (!window->isHidden() && qobject_cast<Page*>(window->widget())) {
                found.append(window);
            }
        }
        return found;
    }

    // Gives null when no such page is open and also when there are several, so a result that is
    // not null proves there is exactly one.
    template <typename Page> Page* page() const {
        const QList<QMdiSubWindow*> windows = windowsOf<Page>();
        return windows.size() == 1 ? qobject_cast<Page*>(windows.front()->widget()) : nullptr;
    }

    // Returns the page inside the active child window, not the QMdiSubWindow around it, so it can
    // be compared directly with the result of page().
    QWidget* activePage() const {
        QMdiSubWindow* active = area()->activeSubWindow();
        return active ? active->widget() : nullptr;
    }

    QStringList menu() const {
        QStringList names;
        for (const QAction* item : frame.menuBar()->actions()) {
            names.append(item->objectName());
        }
        return names;
    }

    // The frame's own item, whatever the menu bar shows at the moment.
    QAction* frameItem(const QString& name) const {
        // Only direct children are searched, because pages inside the frame have actions of the
        // same name, such as mnuExit, and a search through all levels could return one of those.
        return frame.findChild<QAction*>(name, Qt::FindDirectChildrenOnly);
    }

    // Chooses the items named, one after the other: the frame's own, or else
    // the one the menu bar shows.
    void chooseItems(const QString& names) const {
        // An empty string chooses nothing. With "mnuStart mnuDir" the first name is the frame's
        // own and opens the board; the frame has no mnuDir, so the second is taken from the menu
        // bar, which by then shows the board's items. Each name must exist in one of the two
        // places when its turn comes.
        for (const QString& name : names.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
            QAction* item = frameItem(name);
            (item ? item : menuItem(name))->trigger();
        }
    }

    // The same name can give another action once a different child is active, because only the
    // items shown at this moment are searched. Null means the bar has no such item.
    QAction* menuItem(const QString& name) const {
        for (QAction* item : frame.menuBar()->actions()) {
            if (item->objectName() == name) {
                return item;
            }
        }
        return nullptr;
    }

    // The Directions page opens from the board window's menu.
    void openDirections() {
        frameItem(QStringLiteral("mnuStart"))->trigger();
        // The item is taken from the board itself rather than from the menu bar. page() needs
        // exactly one open board here, which the trigger before provides.
        page<BoardWindow>()->findChild<QAction*>(QStringLiteral("mnuDir"))->trigger();
    }

    // The order matters, since members are built from top to bottom and destroyed from bottom to
    // top. The session takes the directory's path, the frame takes the session's game and folder,
    // and the frame's link opener writes to opened. The frame therefore has to be built last and
    // destroyed first.
    ProgramDirectory directory;
    QList<QUrl> opened;
    GameSession session;
    MainFrame frame;
};

// Holds every key the frame's window gets, as Qt's AT-SPI bridge does while
// a screen reader looks at it, until handBack() posts copies to the window.
class ScreenReaderHold : public QObject {
  public:
    // A filter on the application object sees an event before the object it is meant for does. Qt
    // drops the filter by itself when this object is destroyed.
    ScreenReaderHold() { QCoreApplication::instance()->installEventFilter(this); }

    void handBack() {
        for (auto& [window, key] : held_) {
            // release() hands the copy to Qt's event queue, which deletes it after delivery. The
            // keys go out in the order in which they were held.
            QCoreApplication::postEvent(window, key.release());
        }
        held_.clear();
        // Delivers the posted keys before returning, so the caller can check their effect at once.
        QCoreApplication::processEvents();
    }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        const bool key = event->type() == QEvent::KeyPress || event->type() == QEvent::KeyRelease;
        // Keys from the platform side are spontaneous, while the copies posted by handBack() are
        // not and so pass through instead of being held again. Events for widgets pass too; only
        // those addressed to a QWindow are held.
        if (!key || !event->spontaneous() || !watched->isWindowType()) {
            return false;
        }
        const auto* pressed = static_cast<QKeyEvent*>(event);
        // The event belongs to Qt and is gone after this call, so a copy is kept, native key codes
        // included.
        held_.emplace_back(watched, std::make_unique<QKeyEvent>(
                                        pressed->type(), pressed->key(), pressed->modifiers(),
                                        pressed->nativeScanCode(), pressed->nativeVirtualKey(),
                                        pressed->nativeModifiers(), pressed->text()));
        // True ends the delivery here, so the window learns of the key only from handBack().
        return true;
    }

  private:
    std::vector<std::pair<QObject*, std::unique_ptr<QKeyEvent>>> held_;
};

// Null comes back for a null page, for an unknown name and for a child of another type than T, so
// one check of the result covers all three.
template <typename T = QLabel> T* control(const QWidget* page, const char* name) {
    return page ? page->findChild<T*>(QLatin1String(name)) : nullptr;
}

QString text(const QWidget* page, const char* name) {
    const QLabel* label = control(page, name);
    // A missing label yields a text such as "<no Label3>", so a failed comparison names the label
    // instead of crashing on a null pointer.
    return label ? label->text() : QStringLiteral("<no %1>").arg(QLatin1String(name));
}

} // namespace

class ShellWindowsTest : public QObject {
    Q_OBJECT

  private slots:
    void startShowsTheWelcomeScreenAndTheFrameMenu() {
        Shell shell;

        // Just the six letters of the name are compared, because the title goes on with the
        // maximised child, as in "Kelvor - [Welcome]".
        QCOMPARE(shell.frame.windowTitle().left(6), QStringLiteral("Kelvor"));
        QCOMPARE(shell.area()->subWindowList().size(), 1);
        auto* welcome = shell.page<WelcomeScreen>();
        QVERIFY(welcome);
        // The parent of a page is the QMdiSubWindow around it, and that is the window which is
        // maximised.
        QVERIFY(welcome->parentWidget()->isMaximized());
        QCOMPARE(welcome->windowTitle(), QStringLiteral("Welcome"));
        QCOMPARE(text(welcome, "Label3"), QStringLiteral("Kelvor"));
        QCOMPARE(text(welcome, "Label5"), QStringLiteral("Version 4.0.0"));
        QCOMPARE(welcome->palette().color(QPalette::Window), QColor(192, 255, 255));
        // A plain child widget paints its palette's window colour only with this property set, so
        // the colour check alone would not show that it is seen.
        QVERIFY(welcome->autoFillBackground());

        QCOMPARE(shell.menu(), FrameMenu);
        QStringList captions;
        for (const QAction* item : shell.frame.menuBar()->actions()) {
            captions.append(item->text());
            // Each item acts at once when chosen and opens no drop-down menu.
            QVERIFY(item->menu() == nullptr);
        }
        // Each with its keyboard letter.
        QCOMPARE(captions, (QStringList{"&Help", "&Start", "&About", "E&xit"}));
    }

    // Rectangles are given in twips and converted by twipsRect(). The tops 1560, 4320, 5400 and
    // 6720 put the labels in the order Label3, Label5, Label4, Label1, the order in which Tab must
    // also visit them.
    void welcomeScreenLayout_data() {
        QTest::addColumn<QByteArray>("name");
        QTest::addColumn<QRect>("where");
        QTest::addColumn<qreal>("points");
        QTest::addColumn<bool>("centred");
        QTest::newRow("title") << QByteArray("Label3") << twipsRect(2520, 1560, 6495, 1215) << 48.0
                               << true;
        QTest::newRow("version") << QByteArray("Label5") << twipsRect(3720, 4320, 4455, 495) << 22.5
                                 << true;
        QTest::newRow("first credit")
            << QByteArray("Label4") << twipsRect(3840, 5400, 5175, 495) << 14.25 << false;
        QTest::newRow("second credit")
            << QByteArray("Label1") << twipsRect(4320, 6720, 3735, 495) << 14.25 << false;
    }

    void welcomeScreenLayout() {
        QFETCH(QByteArray, name);
        QFETCH(QRect, where);
        QFETCH(qreal, points);
        QFETCH(bool, centred);
        // Needs no frame and is never shown: geometry, fonts and colours must be in place once the
        // constructor has returned.
        WelcomeScreen welcome;

        const QLabel* label = control(&welcome, name.constData());

        QVERIFY(label);
        QVERIFY(!label->text().isEmpty());
        QCOMPARE(label->geometry(), where);
        QCOMPARE(label->font().family(), QStringLiteral("Times New Roman"));
        QCOMPARE(label->font().pointSizeF(), points);
        QVERIFY(label->font().bold());
        QVERIFY(label->font().italic());
        // The alignment is a set of flags. Testing the horizontal-centre bit alone keeps any
        // vertical alignment out of the result.
        QCOMPARE(bool(label->alignment() & Qt::AlignHCenter), centred);
        // A label may paint its background with a role other than Window, so the label is asked
        // which one it uses.
        QCOMPARE(label->palette().color(label->backgroundRole()), QColor(192, 255, 255));
    }

    // On a small or highly scaled screen (1366 × 768 at a scale of 2) the
    // welcome screen scrolls, and Tab brings its last line into view; on a
    // screen of the usual size it shows everything at once.
    void welcomeScreenScrollsOnASmallScreen() {
        Shell shell;
        auto* welcome = shell.page<WelcomeScreen>();
        QVERIFY(welcome);
        auto* area = welcome->findChild<QScrollArea*>();
        QVERIFY(area);
        QLabel* last = control(welcome, "Label1");
        // In sight means that the whole widget, mapped to viewport coordinates, lies inside the
        // viewport; a line cut off at the edge does not count.
        const auto inSight = [area](const QWidget* widget) {
            const QRect place(widget->mapTo(area->viewport(), QPoint()), widget->size());
            return area->viewport()->rect().contains(place);
        };
        // Layout and scroll bars settle through events after the frame is shown or resized, so
        // these checks retry instead of looking once.
        QTRY_VERIFY(inSight(last));
        QTRY_VERIFY(!area->verticalScrollBar()->isVisible());

        // 1366 / 2 = 683 and 768 / 2 = 384, the size in device-independent pixels that such a
        // screen leaves.
        shell.frame.resize(683, 384);

        QTRY_VERIFY(area->verticalScrollBar()->isVisible());
        QVERIFY(!inSight(last));
        // The welcome screen has four Tab stops, so four presses are enough to reach the last one.
        // The limit ends the loop when focus never gets there, and each press goes to whichever
        // widget has the focus by then.
        for (int tab = 0; tab < 4 && QApplication::focusWidget() != last; ++tab) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        }
        QCOMPARE(QApplication::focusWidget(), last);
        QVERIFY(inSight(last));
        // Scrolled to its end, the last line keeps a margin below it.
        area->verticalScrollBar()->setValue(area->verticalScrollBar()->maximum());
        const int below = area->viewport()->height() - last->mapTo(area->viewport(), QPoint()).y() -
                          last->height();
        QVERIFY2(below >= fromTwips(240), qPrintable(QString::number(below)));
    }

    // The welcome screen's lines are its only Tab stops, top to bottom.
    void welcomeScreenTabsThroughItsLinesOnly() {
        Shell shell;
        auto* welcome = shell.page<WelcomeScreen>();
        QVERIFY(welcome);
        QWidget* first = control(welcome, "Label3");
        QStringList tabbed{first->objectName()};
        // The focus chain is a ring through the whole window, so the walk ends when it is back at
        // its start, and the start has to be put in the list beforehand. The ring also holds
        // widgets of the frame and widgets that refuse Tab; both are passed over.
        for (QWidget* next = first->nextInFocusChain(); next != first;
             next = next->nextInFocusChain()) {
            if (welcome->isAncestorOf(next) && (next->focusPolicy() & Qt::TabFocus)) {
                tabbed.append(next->objectName());
            }
        }
        QCOMPARE(tabbed, QStringList({"Label3", "Label5", "Label4", "Label1"}));
    }

    void directionsPageShowsTheRules() {
        DirectionsPage page;

        QCOMPARE(page.windowTitle(), QStringLiteral("Directions"));
        QCOMPARE(text(&page, "Label10"), QStringLiteral("The Rules"));
        QCOMPARE(text(&page, "Label3"), Rules);
        QCOMPARE(control(&page, "Label3")->geometry(), twipsRect(1440, 1440, 8535, 3615));
        QCOMPARE(control(&page, "Label10")->geometry(), twipsRect(3960, 480, 2895, 615));
        QCOMPARE(control(&page, "Label10")->font().pointSizeF(), 13.5);
        QCOMPARE(page.font().family(), QStringLiteral("MS Sans Serif"));
        QCOMPARE(page.font().pointSizeF(), 12.0);
        QCOMPARE(page.palette().color(QPalette::Window), QColor(Qt::white));
    }

    void generalInformationPageShowsItsNotes() {
        ProgramDirectory directory;
        const ProgramFolder folder(directory.stdPath());
        // No link is clicked in this test, so an empty opener is enough.
        GeneralInformationPage page(folder, {});

        QCOMPARE(page.windowTitle(), QStringLiteral("Help 1 -- General Information"));
        QCOMPARE(text(&page, "Label3"), QStringLiteral("2. Other software is available at:  "));
        QCOMPARE(text(&page, "Label5"), QStringLiteral("4. Direct all questions to:"));
        QCOMPARE(text(&page, "lblLink"), directory.notesAddress());
        for (const char* name : {"Label1", "Label4", "Label6", "Label7", "Label8", "Label9"}) {
            // The name doubles as the failure message, so a blank label is reported by its name.
            QVERIFY2(!text(&page, name).isEmpty(), name);
        }
        QCOMPARE(control(&page, "Label6")->geometry(), twipsRect(3720, 3480, 4215, 255));
        QVERIFY(control(&page, "Label6")->font().italic());
        // Only the position is fixed. The link's size follows its address, which contains the name
        // of a temporary folder.
        QCOMPARE(control(&page, "lblLink")->pos(), twipsPoint(4920, 1200));
        QCOMPARE(page.palette().color(QPalette::Window), QColor(Qt::white));
    }

    void linksOpenTheNotesPage_data() {
        QTest::addColumn<QString>("item");
        QTest::newRow("help page") << "mnuHelp";
        QTest::newRow("about box") << "mnuabout";
    }

    void linksOpenTheNotesPage() {
        QFETCH(QString, item);
        Shell shell;
        shell.frameItem(item)->trigger();
        auto* link = control(shell.activePage(), "lblLink");
        QVERIFY(link);
        // The address must lead to a file that is really there, so this also covers the copy made
        // by ProgramDirectory.
        QVERIFY(QFile::exists(QUrl(link->text()).toLocalFile()));

        QTest::mouseClick(link, Qt::LeftButton, {}, QPoint(3, 3));

        QCOMPARE(shell.opened, QList<QUrl>{QUrl(shell.directory.notesAddress())});

        // From the keyboard: a Tab stop that Enter or Space opens, known as a link.
        QVERIFY(link->focusPolicy() & Qt::TabFocus);
        // Tab reaches the link, but a mouse click on it does not move the keyboard focus.
        QVERIFY(!(link->focusPolicy() & Qt::ClickFocus));
        QTest::keyClick(link, Qt::Key_Return);
        QTest::keyClick(link, Qt::Key_Space);
        QTest::keyClick(link, Qt::Key_A);
        // One from the mouse click, one from Return and one from Space make three; the letter A
        // adds nothing.
        QCOMPARE(shell.opened.size(), 3);
        QAccessibleInterface* face = QAccessible::queryAccessibleInterface(link);
        QCOMPARE(face->role(), QAccessible::Link);
        QCOMPARE(face->text(QAccessible::Name), link->text());
    }

    void menuLettersAreUnderlinedOnlyWhileAltIsHeld() {
        Shell shell;
        QVERIFY(QTest::qWaitForWindowActive(&shell.frame));
        QMenuBar* bar = shell.frame.menuBar();
        // Asks the style whether shortcut letters are underlined at present. The pictures of the
        // bar are compared as well, so both the setting and what is painted are checked.
        const auto underlined = [bar] {
            return bar->style()->styleHint(QStyle::SH_UnderlineShortcut, nullptr, bar) != 0;
        };
        // This picture serves twice: the bar must differ from it while Alt is held and match it
        // exactly after the release.
        const QImage plain = bar->grab().toImage();
        QVERIFY(!underlined());
        // Sent to the QWindow rather than to a widget, so the key passes through Qt's window and
        // shortcut handling as a real one does.
        QTest::keyPress(shell.frame.windowHandle(), Qt::Key_Alt, Qt::AltModifier);
        QVERIFY(underlined());
        QVERIFY(bar->grab().toImage() != plain);
        QTest::keyRelease(shell.frame.windowHandle(), Qt::Key_Alt);
        QVERIFY(!underlined());
        QCOMPARE(bar->grab().toImage(), plain);
        // Alt+S opens the board.
        QTest::keyClick(shell.frame.windowHandle(), Qt::Key_S, Qt::AltModifier);
        QTRY_VERIFY(shell.page<BoardWindow>() != nullptr);
    }

    // A screen reader hands each key back late; the menu bar still counts
    // one Alt press, made when the player made it.
    void altHandedBackLateCountsOnce_data() {
        QTest::addColumn<bool>("withLetter");
        QTest::addColumn<bool>("inMenuBar");
        QTest::newRow("Alt+S opens the board on Start Game") << true << false;
        QTest::newRow("Alt alone enters the menu bar") << false << true;
    }

    void altHandedBackLateCountsOnce() {
        QFETCH(bool, withLetter);
        QFETCH(bool, inMenuBar);
        Shell shell;
        QVERIFY(QTest::qWaitForWindowActive(&shell.frame));
        QWindow* window = shell.frame.windowHandle();
        // From here on the frame's window gets no key until handBack() is called.
        ScreenReaderHold screenReader;
        QTest::keyPress(window, Qt::Key_Alt, Qt::AltModifier);
        if (withLetter) {
            QTest::keyPress(window, Qt::Key_S, Qt::AltModifier);
        }
        // Alt goes up before S, so with the letter the copies arrive as Alt down, S down, Alt up,
        // S up. Without it they are just Alt down and Alt up.
        QTest::keyRelease(window, Qt::Key_Alt);
        if (withLetter) {
            QTest::keyRelease(window, Qt::Key_S);
        }
        screenReader.handBack();

        QMenuBar* bar = shell.frame.menuBar();
        // Alt alone must leave the focus in the menu bar, on its first item. With the letter the
        // focus must be on the board's Start Game button, so the late release of Alt may not draw
        // it back to the bar.
        QCOMPARE(bar->hasFocus(), inMenuBar);
        if (withLetter) {
            QVERIFY(shell.page<BoardWindow>());
            QCOMPARE(QApplication::focusWidget(),
                     control<QPushButton>(shell.activePage(), "Command1"));
        } else {
            QCOMPARE(bar->activeAction(), shell.menuItem("mnuHelp"));
        }
    }

    void menuBarFollowsTheActiveChild() {
        Shell shell;
        // Kept so that the welcome screen can be activated again later, once the board covers it.
        QMdiSubWindow* welcome = shell.windowsOf<WelcomeScreen>().value(0);

        shell.menuItem("mnuStart")->trigger();
        auto* board = shell.page<BoardWindow>();
        QVERIFY(board);
        QCOMPARE(shell.activePage(), board);
        QCOMPARE(shell.menu(), BoardMenu);

        shell.menuItem("mnuDir")->trigger();
        auto* directions = shell.page<DirectionsPage>();
        QVERIFY(directions);
        QCOMPARE(shell.activePage(), directions);
        QCOMPARE(shell.menu(), PageMenu);
        // Comparing the actions themselves, not just their names, shows that the bar holds the
        // page's own mnuExit and not the frame's.
        QCOMPARE(shell.frame.menuBar()->actions(), directions->actions());

        shell.menuItem("mnuExit")->trigger();
        QVERIFY(!shell.page<DirectionsPage>());
        QCOMPARE(shell.activePage(), board);
        // The next child is active as soon as the page has closed, but the menu bar may follow a
        // little later, so only the menu is retried.
        QTRY_COMPARE(shell.menu(), BoardMenu);

        shell.area()->setActiveSubWindow(welcome);
        QCOMPARE(shell.menu(), FrameMenu);

        shell.menuItem("mnuHelp")->trigger();
        auto* help = shell.page<GeneralInformationPage>();
        QVERIFY(help);
        QCOMPARE(shell.menu(), PageMenu);
        QCOMPARE(shell.frame.menuBar()->actions(), help->actions());

        shell.menuItem("mnuExit")->trigger();
        QVERIFY(!shell.page<GeneralInformationPage>());
        QCOMPARE(shell.activePage(), welcome->widget());
        QTRY_COMPARE(shell.menu(), FrameMenu);

        shell.menuItem("mnuabout")->trigger();
        QVERIFY(qobject_cast<AboutBox*>(shell.activePage()));
        // The About box brings no menu of its own, so the bar shows the frame's.
        QCOMPARE(shell.menu(), FrameMenu);

        shell.area()->setActiveSubWindow(shell.windowsOf<BoardWindow>().value(0));
        QCOMPARE(shell.menu(), BoardMenu);

        shell.menuItem("mnuExit")->trigger();
        QVERIFY(!shell.page<BoardWindow>());
        QTRY_COMPARE(shell.menu(), FrameMenu);
    }

    // Each standard shortcut, pressed in the window in front, does what its
    // menu item or button does there, and nothing where it does not apply.
    void standardShortcuts_data() {
        QTest::addColumn<QString>("opened"); // menu items chosen first
        QTest::addColumn<QKeySequence>("keys");
        // Must be written in the order openPages() sorts by, which puts capital letters before
        // small ones: "Form1", then "FreeWelcome", then "frmAbout", then "frmhelp".
        QTest::addColumn<QStringList>("pages"); // the windows open afterwards
        QTest::addColumn<int>("messages");
        const QKeySequence help(Qt::Key_F1);
        const QKeySequence close(Qt::CTRL | Qt::Key_W);
        const QKeySequence newGame(Qt::CTRL | Qt::Key_N);
        const QKeySequence undo(Qt::CTRL | Qt::Key_Z);
        const QStringList welcome = {"FreeWelcome"};
        const QStringList withBoard = {"Form1", "FreeWelcome"};
        QTest::newRow("F1, welcome") << "" << help << QStringList{"FreeWelcome", "frmhelp"} << 0;
        // The welcome screen is absent here because the About box takes its place.
        QTest::newRow("F1, About box")
            << "mnuabout" << help << QStringList{"frmAbout", "frmhelp"} << 0;
        // Where F1 leads depends on the window in front: the board and the Directions page lead to
        // frmHelp1, the Directions, and the other windows to frmhelp, the general information.
        QTest::newRow("F1, board")
            << "mnuStart" << help << QStringList{"Form1", "FreeWelcome", "frmHelp1"} << 0;
        QTest::newRow("F1, help page")
            << "mnuHelp" << help << QStringList{"FreeWelcome", "frmhelp"} << 0;
        QTest::newRow("F1, Directions")
            << "mnuStart mnuDir" << help << QStringList{"Form1", "FreeWelcome", "frmHelp1"} << 0;
        // Ctrl+W closes only windows that have an Exit of their own. The welcome screen and the
        // About box have none and stay open.
        QTest::newRow("Ctrl+W, welcome") << "" << close << welcome << 0;
        QTest::newRow("Ctrl+W, About box") << "mnuabout" << close << QStringList{"frmAbout"} << 0;
        QTest::newRow("Ctrl+W, board") << "mnuStart" << close << welcome << 0;
        QTest::newRow("Ctrl+W, help page") << "mnuHelp" << close << welcome << 0;
        QTest::newRow("Ctrl+W, Directions") << "mnuStart mnuDir" << close << withBoard << 0;
        QTest::newRow("Ctrl+N, welcome") << "" << newGame << welcome << 0;
        // The one row with a message: a new game shows a box that says who moves first.
        QTest::newRow("Ctrl+N, board") << "mnuStart" << newGame << withBoard << 1;
        // The board is open but not in front, so no game starts and no message appears. The same
        // holds with the About box over it.
        QTest::newRow("Ctrl+N, Directions")
            << "mnuStart mnuDir" << newGame << QStringList{"Form1", "FreeWelcome", "frmHelp1"} << 0;
        QTest::newRow("Ctrl+N, About box over the board")
            << "mnuStart mnuabout" << newGame << QStringList{"Form1", "frmAbout"} << 0;
        QTest::newRow("Ctrl+W, About box over the board")
            << "mnuStart mnuabout" << close << QStringList{"Form1", "frmAbout"} << 0;
        QTest::newRow("Ctrl+Z, welcome") << "" << undo << welcome << 0;
        QTest::newRow("Ctrl+Z, help page")
            << "mnuHelp" << undo << QStringList{"FreeWelcome", "frmhelp"} << 0;
    }

    void standardShortcuts() {
        QFETCH(QString, opened);
        QFETCH(QKeySequence, keys);
        QFETCH(QStringList, pages);
        QFETCH(int, messages);
        Shell shell;
        QVERIFY(QTest::qWaitForWindowActive(&shell.frame));
        // Has to exist before the keys are pressed, because a modal message box waits for an
        // answer and the watcher gives it.
        MessageWatcher watcher;
        shell.chooseItems(opened);

        pressInFocus(keys, &shell.frame);

        QTRY_COMPARE(openPages(shell), pages);
        // Where nothing should change, the comparison before this passes at once. Another 20 ms,
        // two rounds of the watcher's 10 ms timer, give a wrongly opened window or message the
        // time to appear.
        QTest::qWait(20);
        QCOMPARE(openPages(shell), pages);
        QCOMPARE(watcher.texts.size(), messages);
        if (messages > 0) {
            QVERIFY(watcher.texts.front().endsWith(QStringLiteral(" moves first.")));
        }
        QVERIFY(!shell.frame.isFullScreen());
    }

    void fullScreenKeyWorksInEveryWindow_data() {
        QTest::addColumn<QString>("opened");
        QTest::newRow("welcome") << "";
        QTest::newRow("board") << "mnuStart";
        QTest::newRow("Directions") << "mnuStart mnuDir";
        QTest::newRow("About box") << "mnuabout";
    }

    void fullScreenKeyWorksInEveryWindow() {
        QFETCH(QString, opened);
        Shell shell;
        QVERIFY(QTest::qWaitForWindowActive(&shell.frame));
        shell.chooseItems(opened);
        // Noted before the switch, so the last comparison shows that going to full screen and back
        // neither opened nor closed a window.
        const QStringList pages = openPages(shell);

        pressInFocus(QKeySequence(Qt::Key_F11), &shell.frame);
        QTRY_VERIFY(shell.frame.isFullScreen());
        pressInFocus(QKeySequence(Qt::Key_F11), &shell.frame);
        QTRY_VERIFY(!shell.frame.isFullScreen());
        QCOMPARE(openPages(shell), pages);
    }

    // F11, and the desktop's own full-screen key where it has another
    // (GNOME and Xfce: Ctrl+F11).
    void fullScreenKeysOfTheDesktopWork() {
        QList<QKeySequence> keys = QKeySequence::keyBindings(QKeySequence::FullScreen);
        // The variable marks a run under a desktop theme with a full-screen key of its own. If the
        // list were empty or held F11 there, the loop would prove nothing about that other key.
        if (qEnvironmentVariableIsSet("KELVOR_DESKTOP_THEME")) {
            QVERIFY2(!keys.isEmpty() && !keys.contains(QKeySequence(Qt::Key_F11)),
                     "this desktop's full-screen key should be another than F11");
        }
        // The desktop's list may contain F11 already, in which case it is simply tried twice. Each
        // key gets a new Shell, so each starts from a frame that is not in full screen.
        keys.append(QKeySequence(Qt::Key_F11));
        for (const QKeySequence& key : keys) {
            Shell shell;
            // On a display without a window manager nothing else activates it.
            QVERIFY(QTest::qWaitForWindowExposed(&shell.frame));
            test::activate(&shell.frame);
            QTRY_VERIFY(shell.frame.isActiveWindow());
            pressInFocus(key, &shell.frame);
            QTRY_VERIFY2(shell.frame.isFullScreen(), qPrintable(key.toString()));
            pressInFocus(key, &shell.frame);
            QTRY_VERIFY2(!shell.frame.isFullScreen(), qPrintable(key.toString()));
        }
    }

    void quitKeyEndsTheProgramFromTheBoard() {
        Shell shell;
        shell.frameItem("mnuStart")->trigger();
        // exec() blocks, so the key press must be queued beforehand; a timer of zero fires once
        // the event loop is running. With the frame as context, the call is dropped if the frame
        // no longer exists.
        QTimer::singleShot(0, &shell.frame, [&shell] {
            pressInFocus(QKeySequence(Qt::CTRL | Qt::Key_Q), &shell.frame);
        });

        // 0 means the key ended the program, while the time limit in runApplication() would give
        // 7.
        QCOMPARE(runApplication(), 0);
    }

    void boardButtonsNameTheirShortcuts_data() {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("keys");
        QTest::newRow("Start Game") << "Command1"
                                    << "Start Game"
                                    << "Ctrl+N";
        QTest::newRow("Cancel Last Move") << "Command5"
                                          << "Cancel Last Move"
                                          << "Ctrl+Z";
    }

    void boardButtonsNameTheirShortcuts() {
        QFETCH(QString, button);
        QFETCH(QString, caption);
        QFETCH(QString, keys);
        Shell shell;
        shell.frameItem("mnuStart")->trigger();
        auto* pressed = control<QPushButton>(shell.page<BoardWindow>(), qPrintable(button));
        QVERIFY(pressed);

        // The first row expects the tooltip "Start Game (Ctrl+N)" and the description "Shortcut:
        // Ctrl+N". The accessible name stays the bare caption, so the shortcut is not read out as
        // part of it.
        QCOMPARE(pressed->toolTip(), QStringLiteral("%1 (%2)").arg(caption, keys));
        QCOMPARE(pressed->accessibleDescription(), QStringLiteral("Shortcut: ") + keys);
        QCOMPARE(QAccessible::queryAccessibleInterface(pressed)->text(QAccessible::Name), caption);
    }

    void directionsCoverTheBoardAndExitReturnsToIt() {
        Shell shell;
        shell.frameItem("mnuStart")->trigger();
        auto* board = shell.page<BoardWindow>();
        // This click makes Label4 read "1". Finding that text again at the end shows that the
        // board was merely covered, not built anew.
        control<QPushButton>(board, "Command3")->click();

        shell.menuItem("mnuDir")->trigger();
        QMdiSubWindow* directions = shell.windowsOf<DirectionsPage>().value(0);
        QVERIFY(directions);
        QVERIFY(directions->isMaximized());
        // Stacking order runs from the bottom to the top, so the last window is the one in front.
        QCOMPARE(shell.area()->subWindowList(QMdiArea::StackingOrder).last(), directions);

        shell.menuItem("mnuExit")->trigger();

        QCOMPARE(shell.activePage(), board);
        QCOMPARE(text(board, "Label4"), QStringLiteral("1"));
    }

    void titleNamesTheChildBehindAClosedPage_data() {
        QTest::addColumn<QString>("items");
        QTest::addColumn<QString>("covering");
        QTest::addColumn<QString>("behind");
        QTest::newRow("help page over the welcome screen") << "mnuHelp"
                                                           << "Help 1 -- General Information"
                                                           << "Welcome";
        QTest::newRow("board over the welcome screen") << "mnuStart"
                                                       << "Playing Board"
                                                       << "Welcome";
        QTest::newRow("directions over the board") << "mnuStart mnuDir"
                                                   << "Directions"
                                                   << "Playing Board";
        // Three windows are open in this row. Closing the help page must lead back to the board,
        // opened just before it, and not to the welcome screen.
        QTest::newRow("help page over the board") << "mnuStart mnuHelp"
                                                  << "Help 1 -- General Information"
                                                  << "Playing Board";
    }

    void titleNamesTheChildBehindAClosedPage() {
        QFETCH(QString, items);
        QFETCH(QString, covering);
        QFETCH(QString, behind);
        Shell shell;
        shell.chooseItems(items);
        QCOMPARE(shell.frame.windowTitle(), QStringLiteral("Kelvor - [%1]").arg(covering));

        // The page's own Exit, not the frame's.
        shell.menuItem(QStringLiteral("mnuExit"))->trigger();

        QTRY_COMPARE(shell.frame.windowTitle(), QStringLiteral("Kelvor - [%1]").arg(behind));
        QCOMPARE(shell.activePage()->windowTitle(), behind);
    }

    void openingAnOpenWindowBringsItForward_data() {
        QTest::addColumn<QString>("item");
        QTest::newRow("Help") << "mnuHelp";
        QTest::newRow("Start") << "mnuStart";
        QTest::newRow("About") << "mnuabout";
    }

    void openingAnOpenWindowBringsItForward() {
        QFETCH(QString, item);
        Shell shell;
        shell.frameItem(item)->trigger();
        QWidget* first = shell.activePage();
        QVERIFY(first);
        // The place and, further down, the number of windows are noted so that the second trigger
        // can be shown to reuse the window without moving it or adding another.
        const QRect place = first->parentWidget()->geometry();
        // Puts a different window in front, so that the item has something to bring its own window
        // out from behind.
        shell.openDirections();
        QWidget* covering = shell.activePage();
        QVERIFY(covering != first);
        const int windows = shell.area()->subWindowList().size();

        shell.frameItem(item)->trigger();

        QCOMPARE(shell.activePage(), first);
        QCOMPARE(shell.area()->subWindowList().size(), windows);
        QCOMPARE(first->parentWidget()->geometry(), place);
    }

    // Ctrl+Tab puts the welcome screen in front of a game in progress; Start
    // gives the game back as it was, counts and winner line with it.
    void startBringsBackTheGameBehindTheWelcomeScreen() {
        Shell shell;
        shell.frameItem("mnuStart")->trigger();
        auto* board = shell.page<BoardWindow>();
        QVERIFY(board);
        // Two clicks make Label4 read "2". Together with the winner line in Label5 this is state
        // that a newly built board would not have.
        control<QPushButton>(board, "Command3")->click();
        control<QPushButton>(board, "Command3")->click();
        test::pressStartGame(*board);
        test::declareYellowTheWinner(*board, shell.session.model);
        const QString winner = text(board, "Label5");
        QVERIFY(!winner.isEmpty());

        // The board and the welcome screen are the only children, so Ctrl+Tab has just one place
        // to go.
        QTest::keyClick(shell.area()->activeSubWindow(), Qt::Key_Tab, Qt::ControlModifier);
        QTRY_VERIFY(qobject_cast<WelcomeScreen*>(shell.activePage()));
        QCOMPARE(shell.menu(), FrameMenu);

        shell.menuItem("mnuStart")->trigger();

        QCOMPARE(shell.activePage(), board);
        QVERIFY(shell.area()->activeSubWindow()->isMaximized());
        QCOMPARE(shell.menu(), BoardMenu);
        QCOMPARE(text(board, "Label4"), QStringLiteral("2"));
        QCOMPARE(text(board, "Label5"), winner);
        QCOMPARE(shell.windowsOf<BoardWindow>().size(), 1);
    }

    void childrenHaveNoControlBox() {
        Shell shell;
        shell.frameItem("mnuStart")->trigger();
        shell.menuItem("mnuDir")->trigger();
        shell.frameItem("mnuHelp")->trigger();
        const QList<QMdiSubWindow*> maximised = shell.area()->subWindowList();
        // The welcome screen, the board, the Directions and the help page.
        QCOMPARE(maximised.size(), 4);

        for (QMdiSubWindow* window : maximised) {
            const QString name = window->widget()->windowTitle();
            QVERIFY2(hasNoControlBox(window), qPrintable(name));
            QVERIFY2(window->isMaximized(), qPrintable(name));
            // Qt can move the buttons of a maximised child into the corners of the menu bar, and
            // which child does so depends on the active one. Each is therefore activated in turn
            // before both corners are looked at.
            shell.area()->setActiveSubWindow(window);
            QCOMPARE(shell.activePage(), window->widget());
            for (Qt::Corner corner : {Qt::TopLeftCorner, Qt::TopRightCorner}) {
                const QWidget* extra = shell.frame.menuBar()->cornerWidget(corner);
                QVERIFY2(!extra || extra->isHidden(), qPrintable(name));
            }
        }

        // Opened last, because it takes the welcome screen's place and would upset the count of
        // four. It is also the one child that is not maximised.
        shell.frameItem("mnuabout")->trigger();
        QMdiSubWindow* about = shell.windowsOf<AboutBox>().value(0);
        QVERIFY(about);
        QVERIFY(hasNoControlBox(about));
        QVERIFY(!about->isMaximized());
    }

    void childrenCannotBeClosedFromTheKeyboard() {
        Shell shell;
        QVERIFY(QTest::qWaitForWindowActive(&shell.frame));
        shell.frameItem("mnuHelp")->trigger();
        shell.frameItem("mnuabout")->trigger();
        // The help page and the About box; the welcome screen has given way to the box.
        QCOMPARE(shell.area()->subWindowList().size(), 2);

        for (QMdiSubWindow* window : shell.area()->subWindowList()) {
            shell.area()->setActiveSubWindow(window);
            // The key is tried on the widget with the focus and then on the child window itself,
            // so it is covered whichever of the two would react.
            QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : window,
                            Qt::Key_F4, Qt::ControlModifier);
            QTest::keyClick(window, Qt::Key_F4, Qt::ControlModifier);
        }

        // A close could take effect only when events are handled, so they run for a moment first.
        // The test for hidden windows then catches a child that is closed but still listed.
        QTest::qWait(20);
        QCOMPARE(shell.area()->subWindowList().size(), 2);
        for (QMdiSubWindow* window : shell.area()->subWindowList()) {
            QVERIFY(!window->isHidden());
        }
    }

    void aboutBoxShowsItsControls() {
        Shell shell;
        shell.frameItem("mnuabout")->trigger();
        QMdiSubWindow* window = shell.windowsOf<AboutBox>().value(0);
        QVERIFY(window);
        auto* about = window->widget();

        QCOMPARE(about->windowTitle(), QStringLiteral("About Kelvor"));
        QCOMPARE(window->geometry(), twipsRect(45, 330, 5865, 4125));
        // Equal limits mean that the box cannot be resized.
        QCOMPARE(window->minimumSize(), window->maximumSize());
        QVERIFY(!window->isMaximized());
        QCOMPARE(text(about, "lblTitle"), QStringLiteral("Kelvor"));
        QCOMPARE(text(about, "lblVersion"), QStringLiteral("Version 4.0.0"));
        QVERIFY(text(about, "lblDescription").contains(QStringLiteral("\r\n")));
        QVERIFY(!text(about, "lblDisclaimer").isEmpty());
        QCOMPARE(text(about, "lblLink"), shell.directory.notesAddress());
        QCOMPARE(control(about, "lblLink")->pos(), twipsPoint(1560, 2400));

        const QLabel* icon = control(about, "picIcon");
        QCOMPARE(icon->pos(), twipsPoint(120, 240));
        // The logo is read from the program directory. A picture that failed to load would have
        // the size 0 by 0.
        QCOMPARE(icon->pixmap().size(), QSize(83, 71));
        QCOMPARE(icon->size(), QSize(83, 71));
        QCOMPARE(icon->palette().color(QPalette::Window), QColor(192, 192, 192));

        const auto* white = control<LineShape>(about, "Line1(0)");
        const auto* grey = control<LineShape>(about, "Line1(1)");
        QVERIFY(white && grey);
        QCOMPARE(white->colour(), QColor(Qt::white));
        // The two lines share their top edge and form one divider, white being 2 pixels high and
        // grey 1. Grey begins 15 twips further left and is 15 twips longer, so both end at the
        // same place: 240 + 5417 = 225 + 5432 = 5657.
        QCOMPARE(white->geometry(), QRect(fromTwips(240), fromTwips(2760), fromTwips(5417), 2));
        QCOMPARE(grey->colour(), QColor(128, 128, 128));
        QCOMPARE(grey->geometry(), QRect(fromTwips(225), fromTwips(2760), fromTwips(5432), 1));

        const auto* ok = control<QPushButton>(about, "cmdOK");
        const auto* sysInfo = control<QPushButton>(about, "cmdSysInfo");
        QCOMPARE(ok->text(), QStringLiteral("OK"));
        QVERIFY(ok->isDefault());
        QCOMPARE(ok->geometry(), twipsRect(4245, 2880, 1467, 345));
        QCOMPARE(sysInfo->text(), QStringLiteral("&System Info..."));
        QCOMPARE(sysInfo->geometry(), twipsRect(4260, 3315, 1452, 345));
        // Everything fits inside the box.
        QVERIFY(about->rect().contains(sysInfo->geometry()));
    }

    // Read out, and reached with Tab from OK, top to bottom, then left to right.
    void aboutBoxIsReadTopToBottom() {
        Shell shell;
        shell.frameItem("mnuabout")->trigger();
        QMdiSubWindow* window = shell.windowsOf<AboutBox>().value(0);
        QVERIFY(window);
        auto* about = window->widget();
        const QStringList order = {"lblTitle", "lblVersion", "lblDescription", "lblLink",
                                   "lblDisclaimer"};
        QStringList texts;
        for (const QString& name : order) {
            // simplified() turns line breaks and runs of spaces into single spaces, so the
            // description, which contains \r\n, fits the one-line text compared below.
            texts.append(text(about, qPrintable(name)).simplified());
        }
        // OK carries the text of the whole box as its description, in the order listed above and
        // joined by single spaces.
        QCOMPARE(control<QPushButton>(about, "cmdOK")->accessibleDescription(), texts.join(' '));

        QStringList tabbed;
        // Starts behind OK and follows the ring of focus until OK comes round again. The prefix
        // "lbl" keeps the System Info button and any unnamed widgets out of the list.
        for (QWidget* next = control<QWidget>(about, "cmdOK")->nextInFocusChain();
             next->objectName() != "cmdOK"; next = next->nextInFocusChain()) {
            if (next->objectName().startsWith("lbl") && (next->focusPolicy() & Qt::TabFocus)) {
                tabbed.append(next->objectName());
            }
        }
        QCOMPARE(tabbed, order);
    }

    void systemInfoShortcutWorksHoweverTheBoxWasOpened_data() {
        QTest::addColumn<bool>("byKeyboard");
        QTest::newRow("menu clicked") << false;
        QTest::newRow("menu by keyboard") << true;
    }

    void systemInfoShortcutWorksHoweverTheBoxWasOpened() {
        QFETCH(bool, byKeyboard);
        Shell shell;
        QVERIFY(QTest::qWaitForWindowActive(&shell.frame));
        QWindow* window = shell.frame.windowHandle();

        if (byKeyboard) {
            // Alt alone enters the menu bar at "Help"; "About" is two to the right.
            QTest::keyClick(window, Qt::Key_Alt);
            QTest::keyClick(window, Qt::Key_Right);
            QTest::keyClick(window, Qt::Key_Right);
            QTest::keyClick(window, Qt::Key_Return);
        } else {
            QMenuBar* bar = shell.frame.menuBar();
            QTest::mouseClick(bar, Qt::LeftButton, {},
                              bar->actionGeometry(shell.menuItem("mnuabout")).center());
        }
        QTRY_VERIFY(shell.page<AboutBox>() != nullptr);
        // Lets what is still pending from opening the box finish before the shortcut is pressed.
        QCoreApplication::processEvents();
        MessageWatcher messages;

        // While the About box is in front, Alt+S fits both the frame's "&Start" and the box's
        // "&System Info...". The message shows that the button got it: the Shell's starter returns
        // false, which leads to the text expected here.
        QTest::keyClick(window, Qt::Key_S, Qt::AltModifier);

        // A mnemonic presses its button after a short animation.
        QTRY_COMPARE(messages.texts, QStringList{UnavailableMessage});
    }

    void aboutReplacesTheWelcomeScreenUntilDismissed_data() {
        QTest::addColumn<int>("key");
        // 0 is no Qt key and marks the row that uses the mouse.
        QTest::newRow("OK clicked") << 0;
        QTest::newRow("Return") << int(Qt::Key_Return);
        // Qt tells Return on the main keyboard from Enter on the keypad, so both need a row.
        QTest::newRow("Enter") << int(Qt::Key_Enter);
        QTest::newRow("Escape") << int(Qt::Key_Escape);
    }

    void aboutReplacesTheWelcomeScreenUntilDismissed() {
        QFETCH(int, key);
        Shell shell;
        QVERIFY(QTest::qWaitForWindowActive(&shell.frame));

        shell.frameItem("mnuabout")->trigger();
        auto* about = shell.page<AboutBox>();
        QVERIFY(about);
        QVERIFY(shell.windowsOf<WelcomeScreen>().isEmpty());
        auto* ok = control<QPushButton>(about, "cmdOK");

        if (key == 0) {
            QTest::mouseClick(ok, Qt::LeftButton);
        } else {
            // The keys are sent to the focused widget, so this also shows that OK has the focus as
            // soon as the box opens.
            QCOMPARE(QApplication::focusWidget(), ok);
            QTest::keyClick(QApplication::focusWidget(), Qt::Key(key));
        }

        QVERIFY(shell.windowsOf<AboutBox>().isEmpty());
        auto* welcome = shell.page<WelcomeScreen>();
        QVERIFY(welcome);
        // The box is hidden at once, but the return to the welcome screen and the deletion of the
        // closed window may need events, so these two checks retry.
        QTRY_COMPARE(shell.activePage(), welcome);
        QVERIFY(welcome->parentWidget()->isMaximized());
        QTRY_COMPARE(shell.area()->subWindowList().size(), 1);
        QCOMPARE(shell.menu(), FrameMenu);
    }

    // Old archives unpack folder names in Latin-1, which is no valid UTF-8.
    void pagesWorkInAFolderWhoseNameIsNotUtf8() {
        QTemporaryDir parent;
        const std::filesystem::path folder =
            std::filesystem::path(QFile::encodeName(parent.path()).toStdString()) / "lat\xfcn";
        std::filesystem::create_directory(folder);
        // QTemporaryDir cannot name what lies in a folder whose name is no
        // valid UTF-8, so it would leave the folder behind.
        const auto removeFolder = qScopeGuard([&folder] {
            // The form that takes an error code reports failure without throwing, which matters
            // because the guard runs in a destructor.
            std::error_code ignored;
            std::filesystem::remove_all(folder, ignored);
        });
        // The logo is all that has to exist on disk; the notes page is not opened, only its
        // address is compared.
        std::filesystem::copy_file(std::filesystem::path(KELVOR_ASSETS_DIR) / "logo.bmp",
                                   folder / "logo.bmp");
        const ProgramFolder programFolder(folder);
        QList<QUrl> opened;
        const LinkOpener opener = [&opened](const QUrl& url) {
            opened.append(url);
            return true;
        };

        AboutBox about(programFolder, opener, [] { return false; });
        GeneralInformationPage page(programFolder, opener);

        QCOMPARE(control(&about, "picIcon")->pixmap().size(), QSize(83, 71));
        // The casts give both elements the one type that the list needs.
        for (QWidget* shown : {static_cast<QWidget*>(&about), static_cast<QWidget*>(&page)}) {
            auto* link = control<LinkLabel>(shown, "lblLink");
            link->show();
            QTest::mouseClick(link, Qt::LeftButton, {}, QPoint(2, 2));
        }
        QCOMPARE(opened.size(), 2);
        for (const QUrl& url : opened) {
            // The odd byte must arrive as %FC. Had the name been converted to UTF-8 on the way, ü
            // would be %C3%BC. The slash is exempt from encoding so that the separators in the
            // parent's path remain.
            QCOMPARE(url.toEncoded(), "file://" +
                                          QFile::encodeName(parent.path()).toPercentEncoding("/") +
                                          "/lat%FCn/kelvor.html");
        }
    }

    void escapeWithSystemInfoFocusedStillDismisses() {
        ProgramDirectory directory;
        int starts = 0;
        // The count is above 0 after the increment, so this starter reports success every time and
        // no message box gets in the way.
        AboutBox about(ProgramFolder(directory.stdPath()), {}, [&starts] { return ++starts > 0; });
        QSignalSpy dismissed(&about, &AboutBox::dismissed);
        auto* sysInfo = control<QPushButton>(&about, "cmdSysInfo");

        QTest::keyClick(sysInfo, Qt::Key_Escape);
        QCOMPARE(dismissed.count(), 1);
        // The key went to the System Info button, yet it must only dismiss the box and start
        // nothing.
        QCOMPARE(starts, 0);

        // Enter presses the focused button, as in any dialog.
        QTest::keyClick(sysInfo, Qt::Key_Return);
        QCOMPARE(starts, 1);
        // Still one: Return pressed the focused button and did not fall through to OK, the default
        // one.
        QCOMPARE(dismissed.count(), 1);
    }

    void systemInformationFailuresShowOneMessage_data() {
        // Chooses how the starter fails: 0 returns false, 1 throws RegistryValueError and 2 throws
        // another exception. All three must end in the same message.
        QTest::addColumn<int>("failure");
        QTest::newRow("nothing to start") << 0;
        QTest::newRow("unreadable registry value") << 1;
        QTest::newRow("any other error") << 2;
    }

    void systemInformationFailuresShowOneMessage() {
        QFETCH(int, failure);
        Shell shell;
        shell.frameItem("mnuabout")->trigger();
        QMdiSubWindow* window = shell.windowsOf<AboutBox>().value(0);
        QVERIFY(window);
        AboutBox tested(ProgramFolder(shell.directory.stdPath()), {}, [failure]() -> bool {
            if (failure == 1) {
                throw RegistryValueError("no end");
            }
            if (failure == 2) {
                throw std::runtime_error("broken");
            }
            return false;
        });
        // The box inside the frame runs the platform's search; this one fails on purpose.
        // setWidget() orphans the frame's own box, so it is ours to delete.
        std::unique_ptr<QWidget> replaced(window->widget());
        window->setWidget(&tested);
        MessageWatcher messages;

        control<QPushButton>(&tested, "cmdSysInfo")->click();

        // No retry is needed, because click() comes back only after the watcher has answered the
        // message box.
        QCOMPARE(messages.texts, QStringList{UnavailableMessage});
        QCOMPARE(messages.titles, QStringList{QStringLiteral("Kelvor")});
        // The failure must not dismiss the box: its window stays visible and remains the only one
        // of its kind.
        QVERIFY(!window->isHidden());
        QCOMPARE(shell.windowsOf<AboutBox>().size(), 1);
        // The box lives on the stack, so it is taken off the window before it goes out of scope;
        // the window would otherwise hold a widget about to be destroyed.
        window->setWidget(nullptr);
    }

    void startedSystemInformationShowsNoMessage() {
        ProgramDirectory directory;
        int starts = 0;
        AboutBox about(ProgramFolder(directory.stdPath()), {}, [&starts] { return ++starts > 0; });
        MessageWatcher messages;

        control<QPushButton>(&about, "cmdSysInfo")->click();
        // There is no event to wait for when nothing should appear. 50 ms give the watcher's 10 ms
        // timer several chances to notice a message.
        QTest::qWait(50);

        QCOMPARE(starts, 1);
        QVERIFY(messages.texts.isEmpty());
    }

    void pageExitClosesOnlyThatPage_data() {
        QTest::addColumn<QString>("item");
        QTest::newRow("help page") << "mnuHelp";
        QTest::newRow("board") << "mnuStart";
    }

    void pageExitClosesOnlyThatPage() {
        QFETCH(QString, item);
        Shell shell;
        shell.frameItem(item)->trigger();
        QCOMPARE(shell.area()->subWindowList().size(), 2);

        // The page just opened is active, so the menu bar shows its own Exit and not the frame's,
        // which would end the program.
        shell.menuItem("mnuExit")->trigger();

        // The closed window stays in the list until Qt deletes it, hence the retry.
        QTRY_COMPARE(shell.area()->subWindowList().size(), 1);
        QVERIFY(shell.page<WelcomeScreen>());
        QTRY_COMPARE(shell.menu(), FrameMenu);
    }

    // These two run the application's own event loop, as the program does.
    void exitEndsTheProgram() {
        Shell shell;
        shell.frameItem("mnuStart")->trigger();
        // With the welcome screen in front, the bar shows the frame's menu. The board's Exit would
        // close the board and leave the program running until the time limit.
        shell.area()->setActiveSubWindow(shell.windowsOf<WelcomeScreen>().value(0));
        QTimer::singleShot(0, &shell.frame, [&shell] { shell.menuItem("mnuExit")->trigger(); });

        QCOMPARE(runApplication(), 0);
    }

    void closingTheFrameEndsTheProgram() {
        Shell shell;
        // Nothing asks the application to quit here; closing the frame has to be enough to end the
        // event loop.
        QTimer::singleShot(0, &shell.frame, [&shell] { shell.frame.close(); });

        QCOMPARE(runApplication(), 0);
    }

  private:
    static bool hasNoControlBox(const QMdiSubWindow* window) {
        const Qt::WindowFlags flags = window->windowFlags();
        // The four hints are combined, so any one of them makes the result false. The attribute is
        // required as well, so that a closed child is deleted and leaves the area's list.
        return !(flags & (Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint |
                          Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint)) &&
               window->systemMenu() == nullptr && window->testAttribute(Qt::WA_DeleteOnClose);
    }

    // The keys as a keyboard gives them: to the widget with the focus.
    static void pressInFocus(const QKeySequence& keys, QWidget* window) {
        QWidget* focus = QApplication::focusWidget();
        // Only the first key combination of a sequence is sent, so the sequence must not be empty
        // and one of several strokes would be cut short.
        const QKeyCombination key = keys[0];
        QTest::keyClick(focus ? focus : window, key.key(), key.keyboardModifiers());
    }

    static QStringList openPages(const Shell& shell) {
        QStringList names;
        for (QMdiSubWindow* window : shell.area()->subWindowList()) {
            if (!window->isHidden()) {
                names.append(window->widget()->objectName());
            }
        }
        // Sorting makes the result independent of the order in which the area lists its windows,
        // so callers can compare it with a fixed list.
        names.sort();
        return names;
    }

    // Runs the application until something ends it; 7 when nothing did in time.
    static int runApplication() {
        // Without this timer a test whose exit does not work would hang in exec(). After five
        // seconds it ends the loop with 7, and the caller's comparison with 0 fails instead.
        QTimer giveUp;
        giveUp.setSingleShot(true);
        QObject::connect(&giveUp, &QTimer::timeout, [] { QCoreApplication::exit(7); });
        giveUp.start(5000);
        const int result = QApplication::exec();
        giveUp.stop();
        return result;
    }
};

// Creates the QApplication that widgets need. The .moc file is included after it because the
// Q_OBJECT class is defined in this source file and not in a header.
QTEST_MAIN(ShellWindowsTest)
#include "shell_windows_test.moc"
