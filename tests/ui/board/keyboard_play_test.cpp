/*
 * Plays the board through key events and checks what the player sees, what the game records and
 * what assistive tools hear. type() turns words into key clicks on whichever widget has the focus,
 * while an accessibility handler appends each event to a shared list that told() and
 * announcements() search. The list is cleared before the step to be judged. Spoken texts are
 * gathered and sent later from the event loop, so they are awaited rather than read at once. Moves
 * by key are measured against the same moves by mouse in a second program.
 */
#include "announced_text.h"
#include "board_text.h"
#include "board_window_fixture.h"
#include "drop_cases.h"
#include "model/codes.h"
#include "ui/board/board_keyboard.h"
#include "ui/common/twips.h"

#include <QAccessible>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>

#include <QtGui/private/qguiapplication_p.h>
#include <QtGui/qpa/qplatformaccessibility.h>
#include <QtGui/qpa/qplatformintegration.h>

#include <algorithm>
#include <array>
#include <optional>
#include <vector>

using namespace kelvor;
using namespace kelvor::test;

namespace {

// What assistive tools were told: the event type, the object and its name
// then, and what it gave screen readers to say at once, if anything.
struct AccessibleNote {
    QAccessible::Event type;
    QObject* object;
    // Copied while the event is handled; the interface would later give the name of that later
    // moment.
    QString name;
    QString description;
    QAccessible::Role role;
    std::optional<QString> announced;
};
// A global because Qt's update handler is a plain function with no user data. init() empties it
// for each test, and tests empty it again where earlier events could satisfy a check.
std::vector<AccessibleNote> notes;

void recordAccessibleEvent(QAccessibleEvent* event) {
    QAccessibleInterface* face = event->accessibleInterface();
    notes.push_back({event->type(), event->object(), face ? face->text(QAccessible::Name) : "",
                     face ? face->text(QAccessible::Description) : "",
                     face ? face->role() : QAccessible::NoRole, announcedText(event)});
}

// The announcements screen readers were given, in order.
QStringList announcements() {
    // One entry for each announcement event, so the size of the list counts events and not
    // sentences: several texts sent together are one entry.
    QStringList texts;
    for (const AccessibleNote& note : notes) {
        if (note.announced) {
            texts.append(*note.announced);
        }
    }
    return texts;
}

// An empty name matches whatever the name was. Neither order nor number of events is looked at, so
// an old note counts as well unless the list was cleared first.
bool told(QAccessible::Event type, QObject* object, const QString& name = {}) {
    for (const AccessibleNote& note : notes) {
        if (note.type == type && note.object == object && (name.isEmpty() || note.name == name)) {
            return true;
        }
    }
    return false;
}

// Keys as a person types them: "up", "right", "space", "enter", "esc", "tab", "backtab".
void type(const QString& keys) {
    // Words are parted by spaces and must be in the table below; an unknown one would be sent as
    // key code 0.
    for (const QString& key : keys.split(' ', Qt::SkipEmptyParts)) {
        static const QHash<QString, Qt::Key> codes = {
            {"up", Qt::Key_Up},       {"down", Qt::Key_Down},   {"left", Qt::Key_Left},
            {"right", Qt::Key_Right}, {"space", Qt::Key_Space}, {"enter", Qt::Key_Return},
            {"esc", Qt::Key_Escape},  {"tab", Qt::Key_Tab},     {"backtab", Qt::Key_Backtab}};
        QWidget* focus = QApplication::focusWidget();
        QVERIFY2(focus != nullptr, qPrintable("no focus for the key " + key));
        QTest::keyClick(focus, codes.value(key));
        waitForTheGames();
    }
}

// What is painted on the widget, marks included, whereas shownImage() gives the picture without
// them. The common format lets the two be compared pixel by pixel.
QImage grabbed(SquareView* view) {
    return view->grab(QRect(0, 0, 32, 32)).toImage().convertToFormat(QImage::Format_RGB32);
}

} // namespace

// Each test gets a fresh window and program from init(). Start Game is left to the tests, as some
// check the state before it.
class KeyboardPlayTest : public QObject, BoardWindowCase {
    Q_OBJECT

  private:
    QWidget* control(const char* name) const { return form->findChild<QWidget*>(name); }

    // Tab from Start Game into the board.
    void enterTheBoard() {
        control("Command1")->setFocus(Qt::TabFocusReason);
        type("tab");
    }

  private slots:
    void initTestCase() {
        // Offscreen, Qt tells assistive tools nothing until accessibility is on.
        QPlatformAccessibility* accessibility =
            QGuiApplicationPrivate::platformIntegration()->accessibility();
        QVERIFY(accessibility != nullptr);
        accessibility->setActive(true);
        // From now on accessibility events come to the recorder. One installation serves all
        // tests, because the handler belongs to the process and not to a window.
        QAccessible::installUpdateHandler(recordAccessibleEvent);
    }

    void init() {
        openWindowOnANewProgram();
        // After opening, so that events from building the window are not taken for the test's own.
        notes.clear();
    }
    void cleanup() { closeAll(); }

    void boardIsOneTabStopBetweenStartGameAndCancel() {
        // Before Start Game the hidden board is no stop at all.
        control("Command1")->setFocus(Qt::TabFocusReason);
        type("tab");
        QCOMPARE(QApplication::focusWidget(), control("Command5"));

        pressStartGame(*form);
        enterTheBoard();
        QCOMPARE(focusedSquare(), 0);
        type("tab");
        QCOMPARE(QApplication::focusWidget(), control("Command5"));
        type("tab");
        QCOMPARE(QApplication::focusWidget(), control("Command2"));
        // Back into the board lands where the focus left it.
        control("Command5")->setFocus(Qt::TabFocusReason);
        type("backtab");
        QCOMPARE(focusedSquare(), 0);
        // 0, 8, 9, then out backwards. Tab must come back to 9, which shows that the board
        // remembers its square and is not entered at a fixed one.
        type("up right backtab");
        QCOMPARE(QApplication::focusWidget(), control("Command1"));
        type("tab");
        QCOMPARE(focusedSquare(), 9);
        // Out of the board from anywhere on it, to the next control.
        type("up right right tab");
        QCOMPARE(QApplication::focusWidget(), control("Command5"));
    }

    void arrowsMoveAsTheSquaresLieOnScreen_data() {
        QTest::addColumn<QString>("keys");
        QTest::addColumn<int>("square");
        // A square's number is 8 times its row plus its column, with row 0 at the bottom of the
        // screen, so Up adds 8 and Right adds 1.
        QTest::newRow("up is towards the top row") << "up" << 8;
        QTest::newRow("right") << "right" << 1;
        QTest::newRow("up up right") << "up up right" << 17;
        QTest::newRow("down at the bottom row stays") << "down" << 0;
        QTest::newRow("left at the left edge stays") << "left" << 0;
        // Seven presses each way reach 56 and then 63; the eighth must stay at the edge instead of
        // wrapping round or leaving the board.
        QTest::newRow("to the top right corner")
            << "up up up up up up up up right right right right right right right right" << 63;
        QTest::newRow("and back") << "up up up right left down down" << 8;
    }
    void arrowsMoveAsTheSquaresLieOnScreen() {
        QFETCH(QString, keys);
        QFETCH(int, square);
        pressStartGame(*form);
        enterTheBoard();
        type(keys);
        QCOMPARE(focusedSquare(), square);
        // The palette below the board never takes the focus.
        type("down down down down down down down down");
        // Eight presses are more than any row needs, so the focus ends in row 0 of its column:
        // from 17 that is 1, from 63 it is 7.
        QCOMPARE(focusedSquare(), square % 8);
    }

    void keyboardMovesAreTheMouseMoves_data() {
        QTest::addColumn<QString>("keys");
        QTest::addColumn<QList<int>>("drops"); // source, target pairs, as dragged with the mouse
        QTest::newRow("a step") << "up right space up space" << QList<int>{9, 17};
        QTest::newRow("a step with Enter") << "up right enter up enter" << QList<int>{9, 17};
        // Lifts 9, drops on 17, lifts 17 again and goes up four rows, 17 + 4 * 8 = 49. The drop
        // leaves the focus on the target, so the next space lifts there.
        QTest::newRow("a step and a far capture")
            << "up right space up space space up up up up space" << QList<int>{9, 17, 17, 49};
        QTest::newRow("a refused move: onto its own piece") << "space up space" << QList<int>{0, 8};
        QTest::newRow("a refused move: an empty square lifted")
            << "up up space up space" << QList<int>{16, 24};
    }
    void keyboardMovesAreTheMouseMoves() {
        QFETCH(QString, keys);
        QFETCH(QList<int>, drops);

        // A second program with a folder and session of its own, so that the two journals can be
        // compared whole.
        ProgramUnderTest byMouse;
        std::unique_ptr<BoardWindow> mouseForm = byMouse.openBoardWindow();
        mouseForm->show();
        pressStartGame(*mouseForm);
        for (qsizetype i = 0; i + 1 < drops.size(); i += 2) {
            dragSquare(*mouseForm, drops[i], drops[i + 1]);
        }

        pressStartGame(*form);
        enterTheBoard();
        type(keys);

        // Refused moves are compared as well: whatever a mouse drop leaves in the journal and in
        // the last move, the keys must leave too.
        QCOMPARE(program->journal(), byMouse.journal());
        QCOMPARE(program->session->model.moveFrom(), byMouse.session->model.moveFrom());
        QCOMPARE(program->session->model.moveTo(), byMouse.session->model.moveTo());
        for (int i = 0; i < BoardSquares; ++i) {
            QCOMPARE(shownImage(squareView(*form, i)), shownImage(squareView(*mouseForm, i)));
            QCOMPARE(squareView(*form, i)->accessibleName(),
                     squareView(*mouseForm, i)->accessibleName());
            QVERIFY(!squareView(*form, i)->isLifted());
        }
    }

    void escapeOrASecondPressPutsThePieceBack_data() {
        QTest::addColumn<QString>("keys");
        QTest::newRow("Esc") << "up right space esc";
        QTest::newRow("Esc after moving on") << "up right space up up esc";
        QTest::newRow("Space again") << "up right space space";
        QTest::newRow("Enter again") << "up right enter enter";
        // Dropping on the square of origin counts as putting back, even after moving away and
        // returning.
        QTest::newRow("there and back") << "up right space up down space";
    }
    void escapeOrASecondPressPutsThePieceBack() {
        QFETCH(QString, keys);
        pressStartGame(*form);
        // Read after Start Game, so a difference can only come from the keys.
        const std::string journal = program->journal();
        enterTheBoard();
        type(keys);
        QVERIFY(!squareView(*form, 9)->isLifted());
        QCOMPARE(squareView(*form, 9)->accessibleDescription(), QStringLiteral("square 9"));
        QCOMPARE(program->journal(), journal);
        QVERIFY(!program->session->model.moveFrom().has_value());
        QCOMPARE(program->session->model.occupant(9), Occupant::Yellow);
        // And the next press lifts anew.
        type("space");
        // Esc may have come away from 9, so this asks about the square that has the focus now.
        QVERIFY(squareView(*form, focusedSquare())->isLifted());
    }

    void nothingIsLiftedBeforeStartGame() {
        SquareView* square = squareView(*form, 9);
        QVERIFY(!square->isVisible());
        // Sent to the squares directly: they are hidden and can't get the focus that type() relies
        // on.
        QTest::keyClick(square, Qt::Key_Space);
        QTest::keyClick(squareView(*form, 17), Qt::Key_Space);
        QVERIFY(!square->isLifted());
        QVERIFY(!program->session->model.moveFrom().has_value());
        QVERIFY(!program->dir.exists("LastMove.dat"));
    }

    void hiddenSquaresAndPaletteSlotsTakeNoFocus() {
        pressStartGame(*form);
        for (int i = FirstPaletteSlot; i <= LastPaletteSlot; ++i) {
            QCOMPARE(squareView(*form, i)->focusPolicy(), Qt::NoFocus);
        }
        enterTheBoard();
        type("up right");
        // 17 lies straight above 9, so Up has to pass over it to 25.
        form->setSquareVisible(17, false);
        type("up");
        QCOMPARE(focusedSquare(), 25); // over the hidden square
        // With 33, 41, 49 and 57 gone, column 1 has no visible square above 25.
        form->setSquareVisible(33, false);
        form->setSquareVisible(41, false);
        form->setSquareVisible(49, false);
        form->setSquareVisible(57, false);
        type("up");
        QCOMPARE(focusedSquare(), 25); // nothing visible above: it stays
    }

    void squaresTakeTheFocusOnlyFromTheKeyboard() {
        pressStartGame(*form);
        QWidget* before = control("Command1");
        before->setFocus(Qt::TabFocusReason);
        for (int i : {0, 9, 63}) {
            // Either policy would let a click take the focus. The click below tests the same by
            // its effect.
            QVERIFY(squareView(*form, i)->focusPolicy() != Qt::StrongFocus);
            QVERIFY(squareView(*form, i)->focusPolicy() != Qt::ClickFocus);
            QTest::mouseClick(squareView(*form, i), Qt::LeftButton);
            QCOMPARE(QApplication::focusWidget(), before);
            QCOMPARE(grabbed(squareView(*form, i)), shownImage(squareView(*form, i)));
        }
    }

    void marksShowOnEveryColourAndLeaveThePieceWhole_data() {
        QTest::addColumn<int>("square");
        QTest::addColumn<bool>("lift");
        QTest::newRow("focus on yellow on black") << 9 << false;
        QTest::newRow("focus on yellow on red") << 8 << false;
        QTest::newRow("focus on empty black") << 18 << false;
        QTest::newRow("focus on empty red") << 17 << false;
        QTest::newRow("focus on white on black") << 54 << false;
        QTest::newRow("focus on white on red") << 55 << false;
        QTest::newRow("lifted yellow on black") << 9 << true;
        QTest::newRow("lifted white on red") << 55 << true;
    }
    void marksShowOnEveryColourAndLeaveThePieceWhole() {
        QFETCH(int, square);
        QFETCH(bool, lift);
        pressStartGame(*form);
        enterTheBoard();
        // 54 is 6 * 8 + 6: six times up, then six times right.
        for (int i = 0; i < square / 8; ++i) {
            type("up");
        }
        for (int i = 0; i < square % 8; ++i) {
            type("right");
        }
        QCOMPARE(focusedSquare(), square);
        if (lift) {
            type("space");
        }
        SquareView* view = squareView(*form, square);
        const QImage picture = shownImage(view);
        const QImage shown = grabbed(view);
        QSet<QRgb> band;
        for (int y = 0; y < 32; ++y) {
            for (int x = 0; x < 32; ++x) {
                // The marks may use a frame two pixels wide, columns and rows 0, 1, 30 and 31. The
                // inner 28 x 28 pixels must be those of the picture.
                const bool inBand = x < 2 || y < 2 || x >= 30 || y >= 30;
                if (inBand) {
                    band.insert(shown.pixel(x, y));
                } else {
                    QCOMPARE(shown.pixel(x, y), picture.pixel(x, y));
                }
            }
        }
        // Light and dark in the band: seen on red, black, yellow and white.
        QVERIFY(band.contains(qRgb(0, 0, 0)));
        // The lighter colour tells the two marks apart: cyan (0, 255, 255) for a lifted piece,
        // white for the focus alone.
        QVERIFY(band.contains(lift ? qRgb(0, 255, 255) : qRgb(255, 255, 255)));
        // The focus leaves with the keyboard, the mark with it.
        if (!lift) {
            type("tab");
            QCOMPARE(grabbed(view), picture);
        }
    }

    void squaresTellAssistiveToolsWhatChanged() {
        pressStartGame(*form);
        enterTheBoard();
        QVERIFY(told(QAccessible::Focus, squareView(*form, 0)));
        notes.clear();

        type("up right");
        QVERIFY(told(QAccessible::Focus, squareView(*form, 9)));
        QAccessibleInterface* face = QAccessible::queryAccessibleInterface(squareView(*form, 9));
        QVERIFY(face->state().focused);
        QVERIFY(face->state().focusable);
        QCOMPARE(face->text(QAccessible::Name), QStringLiteral("yellow piece on a black square"));

        type("space");
        QCOMPARE(face->text(QAccessible::Description), QStringLiteral("square 9, lifted"));
        QVERIFY(told(QAccessible::DescriptionChanged, squareView(*form, 9)));

        notes.clear();
        type("up space");
        // A drop renames two squares, the one left empty and the one reached. Each name tells both
        // occupant and square colour, so the piece becomes one on a red square.
        QVERIFY(told(QAccessible::NameChanged, squareView(*form, 9), "empty black square"));
        QVERIFY(
            told(QAccessible::NameChanged, squareView(*form, 17), "yellow piece on a red square"));
        QCOMPARE(face->text(QAccessible::Description), QStringLiteral("square 9"));

        notes.clear();
        control("Command5")->setFocus(Qt::TabFocusReason);
        type("space"); // Cancel Last Move
        QVERIFY(
            told(QAccessible::NameChanged, squareView(*form, 9), "yellow piece on a black square"));
        QVERIFY(told(QAccessible::NameChanged, squareView(*form, 17), "empty red square"));
    }

    void winnerLineIsAnnounced() {
        pressStartGame(*form);
        // Planted in the model without a move. With Yellow in the top row (60 is row 7, column 4
        // from 0), the step from 9 to 17 ends in the winner line.
        program->session->model.setSquareOccupant(60, Occupant::Yellow);
        notes.clear();
        enterTheBoard();
        type("up right space up space");
        QLabel* winner = form->findChild<QLabel*>("Label5");
        QCOMPARE(winner->text(), QStringLiteral("The Winner is YELLOW."));
        QVERIFY(told(QAccessible::NameChanged, winner, "The Winner is YELLOW."));
        // Once: a later drop is refused with the reason. Texts of one turn
        // of the event loop are spoken together.
        type("left down space up space");
        // From 17 the keys go to 16 and 8, lift there and drop on 16. The texts of both moves
        // arrive as one event, so the size stays 1.
        QTRY_COMPARE(announcements().size(), 1);
        QCOMPARE(announcements().last(),
                 QStringLiteral("Lifted yellow piece from row 2, column 2. The Winner is YELLOW. "
                                "Lifted yellow piece from row 2, column 1. "
                                "Refused: the game is over. The Winner is YELLOW."));
    }

    void movesAreAnnounced_data() {
        QTest::addColumn<QString>("keys");
        QTest::addColumn<QString>("heard");
        // From square 0 (row 1, column 1) after Start Game.
        QTest::newRow("lift") << "up right space"
                              << "Lifted yellow piece from row 2, column 2.";
        // Spoken rows and columns count from 1: square 16 is row 16 / 8 + 1 = 3, column 16 % 8 + 1
        // = 1.
        QTest::newRow("lift an empty square")
            << "up up space"
            << "Lifted the empty black square on row 3, column 1.";
        QTest::newRow("step") << "up right space up space"
                              << "Yellow piece moves from row 2, column 2 to row 3, column 2.";
        // Six rows up from 9 is 57, spoken as row 8, column 2; both squares are black.
        QTest::newRow("far capture")
            << "up right space up up up up up up space"
            << "Yellow piece from row 2, column 2 captures the white piece on row 8, column 2.";
        // 9 to 18: both black and 18 empty, where a step needs a change of colour.
        QTest::newRow("refused: same colour, empty")
            << "up right space up right space"
            << "Refused: a piece steps only onto a square of the other colour.";
        // 9 to 10: from black to red onto a taken square, where a capture needs the same colour.
        QTest::newRow("refused: other colour, taken")
            << "up right space right space"
            << "Refused: a piece captures only diagonally, onto a square of its own colour.";
        // 9 to 0: the colours would allow a capture, so the refusal is about the piece that stands
        // there.
        QTest::newRow("refused: own piece") << "up right space left down space"
                                            << "Refused: your own piece stands there.";
        QTest::newRow("refused: nothing lifted") << "up up space up space"
                                                 << "Refused: there was no piece to move.";
        QTest::newRow("put back with Esc") << "up right space esc"
                                           << "Put back on row 2, column 2.";
        QTest::newRow("put back on its square") << "up right space space"
                                                << "Put back on row 2, column 2.";
    }
    void movesAreAnnounced() {
        QFETCH(QString, keys);
        QFETCH(QString, heard);
        pressStartGame(*form);
        enterTheBoard();
        notes.clear();
        type(keys);
        // The keys came in one turn of the event loop: one announcement, the
        // lift's words first.
        QTRY_COMPARE(announcements().size(), 1);
        // Only the end is compared, because the words of the lift come before those of the drop in
        // the same announcement.
        QVERIFY2(announcements().last().endsWith(heard), qPrintable(announcements().last()));
    }

    // Each drop of the game's own table, made with the mouse: a legal move
    // is heard as a move, a refused one with its reason.
    void dropsAreAnnouncedAsTheGameTellsThem_data() {
        QTest::addColumn<int>("row");
        for (int row = 0; row < int(dropCases().size()); ++row) {
            QTest::newRow(dropCases()[row].name) << row;
        }
    }
    void dropsAreAnnouncedAsTheGameTellsThem() {
        QFETCH(int, row);
        const DropCase& c = dropCases()[row];
        pressStartGame(*form);
        // After Start Game, so that the case's position replaces the opening one.
        setCaseBoard(program->session->model, c);
        // A step is either a drop or, when empty, a press of Cancel Last Move.
        for (const Prelude& step : c.before) {
            notes.clear();
            if (step) {
                QVERIFY(dragSquare(*form, step->from, step->to).dropAccepted);
            } else {
                form->findChild<QPushButton*>("Command5")->click();
            }
            // Waiting here keeps the step's text from running together with that of the next one.
            QTRY_COMPARE(announcements().size(), 1);
        }
        notes.clear();

        // The window accepts the drop even where the game refuses the move; the refusal shows in
        // the words below.
        QVERIFY(dragSquare(*form, c.drop.from, c.drop.to).dropAccepted);

        QTRY_COMPARE(announcements(), QStringList(QString::fromUtf8(c.heard)));
        QCOMPARE(form->findChild<QLabel*>("Label5")->text(), QString::fromUtf8(c.winnerLine));
    }

    void cancelLastMoveTellsWhatItRestored() {
        pressStartGame(*form);
        enterTheBoard();
        type("up right space up space");
        notes.clear();
        control("Command5")->setFocus(Qt::TabFocusReason);
        type("enter");
        type("enter"); // the journal now holds no move
        // The texts of both presses come as one announcement; the move's own text may stand before
        // them, hence endsWith.
        QTRY_COMPARE(announcements().size(), 1);
        QVERIFY(announcements().last().endsWith(
            QStringLiteral("Cancel Last Move restored row 2, column 2: yellow piece on a black "
                           "square; row 3, column 2: empty red square. "
                           "Cancel Last Move: nothing to restore.")));
    }

    void winButtonsTellWhoseCountAndTheCount() {
        auto* white = form->findChild<QPushButton*>("Command2");
        auto* yellow = form->findChild<QPushButton*>("Command3");
        QCOMPARE(white->accessibleDescription(), QStringLiteral("White: 0 wins"));
        QCOMPARE(yellow->accessibleDescription(), QStringLiteral("Yellow: 0 wins"));
        white->setFocus(Qt::TabFocusReason);
        type("enter");
        QCOMPARE(white->accessibleDescription(), QStringLiteral("White: 1 win"));
        type("space");
        // Two presses within one turn of the event loop: each count is spoken, joined by a space,
        // while the description keeps just the latest.
        QTRY_COMPARE(announcements(), QStringList(QStringLiteral("White: 1 win White: 2 wins")));
        QCOMPARE(white->text(), QStringLiteral("Win"));
        QCOMPARE(form->findChild<QLabel*>("Label3")->text(), QStringLiteral("2"));
        QCOMPARE(white->accessibleDescription(), QStringLiteral("White: 2 wins"));
        QCOMPARE(yellow->accessibleDescription(), QStringLiteral("Yellow: 0 wins"));
    }

    void eachWinButtonTellsItsOwnCount() {
        auto* white = form->findChild<QPushButton*>("Command2");
        auto* yellow = form->findChild<QPushButton*>("Command3");
        white->click();
        yellow->click();
        yellow->click();
        yellow->click();
        QTRY_COMPARE(announcements(),
                     QStringList(QStringLiteral(
                         "White: 1 win Yellow: 1 win Yellow: 2 wins Yellow: 3 wins")));
        QCOMPARE(white->accessibleDescription(), QStringLiteral("White: 1 win"));
        QCOMPARE(yellow->accessibleDescription(), QStringLiteral("Yellow: 3 wins"));
        notes.clear();
        form->findChild<QPushButton*>("Command4")->click();
        QTRY_COMPARE(announcements(), QStringList(QStringLiteral("White: 0 wins, Yellow: 0 wins")));
    }

    void boardIsATableOfItsSquares() {
        pressStartGame(*form);
        QAccessibleInterface* cell = QAccessible::queryAccessibleInterface(squareView(*form, 17));
        QCOMPARE(cell->role(), QAccessible::Cell);
        QAccessibleTableCellInterface* place = cell->tableCellInterface();
        QVERIFY(place != nullptr);
        // Table indexes count from 0 with row 0 at the bottom of the screen: 17 / 8 = 2, 17 % 8 =
        // 1. The spoken row and column are one higher.
        QCOMPARE(place->rowIndex(), 2);
        QCOMPARE(place->columnIndex(), 1);
        QAccessibleInterface* table = place->table();
        QCOMPARE(table->role(), QAccessible::Table);
        QCOMPARE(table->tableInterface()->rowCount(), 8);
        QCOMPARE(table->tableInterface()->columnCount(), 8);
        QCOMPARE(table->childCount(), 64);
        for (int square : {0, 9, 17, 63}) {
            QCOMPARE(table->tableInterface()->cellAt(square / 8, square % 8)->object(),
                     squareView(*form, square));
        }
        // Palette slots are not in the table.
        QAccessibleInterface* slot = QAccessible::queryAccessibleInterface(squareView(*form, 64));
        QVERIFY(slot->role() != QAccessible::Cell);
        QVERIFY(slot->parent()->object() != table->object());
    }

    void captionsStayTheNamesOfButtonsAndLabels() {
        for (const char* name : {"Command1", "Command5", "Command2", "Command4", "Label1"}) {
            QAccessibleInterface* face = QAccessible::queryAccessibleInterface(control(name));
            QString caption = control(name)->property("text").toString();
            // The ampersand marks the shortcut letter in a caption and is not part of the spoken
            // name.
            QCOMPARE(face->text(QAccessible::Name), caption.remove('&'));
        }
    }

    void smallWindowScrollsToEveryControl() {
        auto* area = form->findChild<QScrollArea*>();
        QVERIFY(area != nullptr);
        QVERIFY(!area->horizontalScrollBar()->isVisible());
        QVERIFY(!area->verticalScrollBar()->isVisible());
        QCOMPARE(area->viewport()->size(), twipsSize(11160, 7440));

        form->resize(640, 480);
        QTRY_VERIFY(area->horizontalScrollBar()->isVisible());
        QVERIFY(area->verticalScrollBar()->isVisible());
        QWidget* reset = control("Command4");
        // The whole button has to lie inside the viewport; one cut off at the edge doesn't count.
        // The position is worked out anew at each call, so the same check serves before and after
        // scrolling.
        const auto inView = [&] {
            const QRect place(reset->mapTo(area->viewport(), QPoint(0, 0)), reset->size());
            return area->viewport()->rect().contains(place);
        };
        QVERIFY(!inView());

        area->horizontalScrollBar()->setValue(area->horizontalScrollBar()->maximum());
        area->verticalScrollBar()->setValue(area->verticalScrollBar()->maximum());
        QVERIFY(inView());
        // A click where the button now shows reaches it.
        form->findChild<QPushButton*>("Command3")->click();
        // Computed after scrolling. childAt() then confirms that nothing else lies over the button
        // at that point.
        const QPoint centre = reset->mapTo(area->viewport(), reset->rect().center());
        QCOMPARE(area->viewport()->childAt(centre), reset);
        QTest::mouseClick(area->viewport()->childAt(centre), Qt::LeftButton);
        // The click on Command3 had counted a win, so 0 shows that the reset button got its click.
        QCOMPARE(form->findChild<QLabel*>("Label4")->text(), QStringLiteral("0"));
    }

    void keyboardFocusScrollsIntoView() {
        form->resize(400, 300);
        pressStartGame(*form);
        auto* area = form->findChild<QScrollArea*>();
        enterTheBoard();
        type("up up up up up up up right right right right right right right");
        QCOMPARE(focusedSquare(), 63);
        SquareView* corner = squareView(*form, 63);
        // The test moves no scroll bar itself, so a corner wholly in view means that the focus
        // brought the scrolling.
        const QRect place(corner->mapTo(area->viewport(), QPoint(0, 0)), corner->size());
        QVERIFY(area->viewport()->rect().contains(place));
    }
};

QTEST_MAIN(KeyboardPlayTest)
#include "keyboard_play_test.moc"
