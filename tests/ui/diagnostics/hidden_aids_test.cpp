/*
 * Tests the hidden controls of the board window: Command6 dumps the model into Text1, Command7
 * loads the last-move journal and shows it there, and a signal from a square opens a message about
 * it. Each test gets a window on a new program, and most press start and drag a piece before using
 * an aid. The hidden buttons are clicked from code, which works without showing them. Results are
 * read from Text1, the message box, the session's model and the pictures on the squares.
 */
#include "board_window_fixture.h"
#include "model/codes.h"
#include "ui/common/twips.h"

#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QTest>

using namespace kelvor;
using namespace kelvor::test;

class HiddenAidsTest : public QObject, BoardWindowCase {
    Q_OBJECT

  private:
    QPlainTextEdit* text1() const { return form->findChild<QPlainTextEdit*>("Text1"); }
    QPushButton* button(const char* name) const { return form->findChild<QPushButton*>(name); }

    // isHidden tells whether the widget itself was hidden; isVisible would also be false merely
    // because a parent is not shown.
    void expectAidsHidden() {
        QVERIFY(button("Command6")->isHidden());
        QVERIFY(button("Command7")->isHidden());
        QVERIFY(text1()->isHidden());
    }

    // Text1 shows its lines with plain line ends.
    QStringList text1Lines() const { return text1()->toPlainText().split(QLatin1Char('\n')); }

  private slots:
    // Qt Test runs init before and cleanup after each test function, so no model or window carries
    // over.
    void init() { openWindowOnANewProgram(); }
    void cleanup() { closeAll(); }

    void aidsHaveTheirPlaceAndStayHidden() {
        QCOMPARE(button("Command6")->text(), QStringLiteral("matrix"));
        QCOMPARE(button("Command6")->geometry(), twipsRect(240, 120, 1335, 375));
        QCOMPARE(button("Command7")->text(), QStringLiteral("View LastMove"));
        QCOMPARE(button("Command7")->geometry(), twipsRect(360, 600, 1695, 495));
        QVERIFY(text1() != nullptr);
        QCOMPARE(text1()->geometry(), twipsRect(240, 2520, 3015, 4215));
        QCOMPARE(text1()->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
        QCOMPARE(text1()->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
        QCOMPARE(text1()->toPlainText(), QString());
        expectAidsHidden();

        // Starting a game, making a move and clicking Command5 must not bring the aids into view.
        pressStartGame(*form);
        QVERIFY(dragSquare(*form, 9, 17).dropAccepted);
        form->findChild<QAbstractButton*>("Command5")->click();
        expectAidsHidden();
    }

    void matrixDumpsTheModelIntoText1() {
        pressStartGame(*form);
        button("Command6")->click();

        const QStringList lines = text1Lines();
        QCOMPARE(lines.size(), 1 + 2 * EntryCount);
        // Only the form of the time is checked, since its value depends on when the test runs.
        QVERIFY2(QRegularExpression("^\\d\\d:\\d\\d:\\d\\d$").match(lines[0]).hasMatch(),
                 qPrintable(lines[0]));
        QCOMPARE(lines[1], QStringLiteral(" 0    1    5   YellowB.bmp"));
        QCOMPARE(lines[2], QString());
        QCOMPARE(lines[1 + 2 * 63], QStringLiteral(" 63    2    5   WhiteB.bmp"));
        QCOMPARE(lines[1 + 2 * 70], QStringLiteral("         "));

        // Pressed again, the dump replaces the old one.
        QVERIFY(dragSquare(*form, 9, 17).dropAccepted);
        button("Command6")->click();
        // An unchanged line count shows that the second dump was not appended to the first. Entry
        // 17, at index 35, now tells of the moved piece.
        QCOMPARE(text1Lines().size(), 1 + 2 * EntryCount);
        QCOMPARE(text1Lines()[1 + 2 * 17], QStringLiteral(" 17    1    10   YellowR.bmp"));
    }

    void viewLastMoveLoadsTheRecordIntoTheModelButNotTheSquares() {
        pressStartGame(*form);
        QVERIFY(dragSquare(*form, 9, 17).dropAccepted);
        // Taken after the move but before the aid is used, so a difference later could only come
        // from the aid.
        const QImage nineBefore = shownImage(squareView(*form, 9));
        const QImage seventeenBefore = shownImage(squareView(*form, 17));

        button("Command7")->click();

        QCOMPARE(text1Lines(), QStringList({" 9", "YellowB.bmp", " 5", " 1", "--------", " 17",
                                            "board2.bmp", " 10", " 0"}));
        const BoardModel& model = program->session->model;
        QCOMPARE(model.occupant(9), Occupant::Yellow);
        QCOMPARE(model.occupant(17), Occupant::None);
        // Model and squares disagree now: the aid restores no picture.
        QCOMPARE(shownImage(squareView(*form, 9)), nineBefore);
        QCOMPARE(shownImage(squareView(*form, 17)), seventeenBefore);
        // Fixes what the squares show: 9 still has the empty board picture although the model now
        // has a yellow piece there.
        QCOMPARE(nineBefore, program->pictureFile("board3.bmp"));
    }

    void viewLastMoveWithoutJournalShowsNothing() {
        // The old text is there so that an empty Text1 proves the click cleared it. No game was
        // started, so there is no journal and both move fields stay unset.
        text1()->setPlainText("old");
        button("Command7")->click();
        QCOMPARE(text1()->toPlainText(), QString());
        QVERIFY(!program->session->model.moveFrom().has_value());
        QVERIFY(!program->session->model.moveTo().has_value());
    }

    void squareInformationShowsIdColourAndOccupant() {
        pressStartGame(*form);
        // The signal is emitted directly because a mouse click on the square does not raise the
        // message, as the next test shows.
        emit squareView(*form, 9)->informationRequested();
        QMessageBox* box = shownMessage();
        QVERIFY(box != nullptr);
        QCOMPARE(box->windowTitle(), QStringLiteral("Kelvor"));
        QCOMPARE(box->text(), QStringLiteral(" 9    5    1"));
        dismissMessage();
    }

    void pressingASquareStartsADragAndNeverTheInformation() {
        pressStartGame(*form);
        QWidget* nine = squareView(*form, 9);
        QTest::mouseClick(nine, Qt::LeftButton, Qt::NoModifier, QPoint(16, 16));
        // Keeps the event loop running for a moment, so that a message opened with a delay would
        // be noticed.
        QTest::qWait(100);
        QCOMPARE(shownMessage(), nullptr);
        QCOMPARE(program->session->model.occupant(9), Occupant::Yellow);
    }
};

QTEST_MAIN(HiddenAidsTest)
#include "hidden_aids_test.moc"
