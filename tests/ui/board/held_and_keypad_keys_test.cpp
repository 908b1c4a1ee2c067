// Keys on the board as keyboards send them besides a single press: held down
// (repeated), from the numeric keypad; and a lifted piece when the window
// goes out of sight.

#include "active_window.h"
#include "board_window_fixture.h"
#include "model/codes.h"

#include <QTest>

using namespace kelvor;
using namespace kelvor::test;

namespace {

// QTest's key clicks carry no auto-repeat flag, so the event is built by hand. It goes straight to
// the widget with the focus, looked up anew for each press, so there must be one; no release
// follows.
void press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier, bool repeated = false) {
    QKeyEvent event(QEvent::KeyPress, key, modifiers, QString(), repeated);
    QApplication::sendEvent(QApplication::focusWidget(), &event);
    waitForTheGames();
}

} // namespace

// QTest runs init() and cleanup() around each data row, so each row gets a window, a program and a
// game of its own.
class HeldAndKeypadKeysTest : public QObject, BoardWindowCase {
    Q_OBJECT

  private slots:
    // A started game with the focus on square 9.
    void init() {
        openWindowOnANewProgram();
        pressStartGame(*form);
        form->findChild<QWidget*>("Command1")->setFocus(Qt::TabFocusReason);
        press(Qt::Key_Tab);
        // Square numbers grow by 8 upwards and by 1 to the right: Tab lands on 0, Up gives 8,
        // Right gives 9.
        press(Qt::Key_Up);
        press(Qt::Key_Right);
        QCOMPARE(focusedSquare(), 9);
    }
    void cleanup() { closeAll(); }

    void keypadKeysAreTheMainKeys_data() {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("focused");
        QTest::addColumn<bool>("lifted");
        QTest::newRow("up") << int(Qt::Key_Up) << 17 << false;
        QTest::newRow("down") << int(Qt::Key_Down) << 1 << false;
        QTest::newRow("left") << int(Qt::Key_Left) << 8 << false;
        QTest::newRow("right") << int(Qt::Key_Right) << 10 << false;
        QTest::newRow("enter") << int(Qt::Key_Enter) << 9 << true;
    }
    void keypadKeysAreTheMainKeys() {
        QFETCH(int, key);
        QFETCH(int, focused);
        QFETCH(bool, lifted);
        // Qt sets this modifier on keypad keys; a handler that accepted only unmodified keys would
        // miss them.
        press(Qt::Key(key), Qt::KeypadModifier);
        QCOMPARE(focusedSquare(), focused);
        QCOMPARE(squareView(*form, 9)->isLifted(), lifted);
    }

    void aHeldKeyLiftsOrDropsOnlyOnce_data() {
        QTest::addColumn<int>("key");
        QTest::newRow("space") << int(Qt::Key_Space);
        QTest::newRow("enter") << int(Qt::Key_Return);
    }
    void aHeldKeyLiftsOrDropsOnlyOnce() {
        QFETCH(int, key);
        press(Qt::Key(key));
        // Taken for a second press, the repeat would put the piece back on 9.
        press(Qt::Key(key), Qt::NoModifier, true);
        QVERIFY(squareView(*form, 9)->isLifted());

        press(Qt::Key_Up);
        press(Qt::Key(key));
        // Here a repeat taken for a press would lift the piece just dropped on 17.
        press(Qt::Key(key), Qt::NoModifier, true);
        QCOMPARE(program->session->model.occupant(17), Occupant::Yellow);
        QVERIFY(!squareView(*form, 17)->isLifted());
    }

    void aLiftedPieceIsPutBackWhenTheWindowGoesOutOfSight_data() {
        QTest::addColumn<bool>("minimised");
        QTest::newRow("hidden") << false;
        QTest::newRow("minimised") << true;
    }
    void aLiftedPieceIsPutBackWhenTheWindowGoesOutOfSight() {
        QFETCH(bool, minimised);
        press(Qt::Key_Space);
        QVERIFY(squareView(*form, 9)->isLifted());
        if (minimised) {
            form->showMinimized();
        } else {
            form->hide();
        }
        form->showNormal();
        activate(form.get());
        // Keyboard focus needs an active window, and activation comes asynchronously.
        QVERIFY(QTest::qWaitForWindowActive(form.get()));
        QVERIFY(!squareView(*form, 9)->isLifted());

        // The next press lifts anew rather than dropping the forgotten piece.
        squareView(*form, 17)->setFocus(Qt::TabFocusReason);
        press(Qt::Key_Space);
        QVERIFY(squareView(*form, 17)->isLifted());
        // Were the piece from 9 still held, this press would have dropped it here and 17 would be
        // Yellow.
        QCOMPARE(program->session->model.occupant(17), Occupant::None);
    }
};

QTEST_MAIN(HeldAndKeypadKeysTest)
#include "held_and_keypad_keys_test.moc"
