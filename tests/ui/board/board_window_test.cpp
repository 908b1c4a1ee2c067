/*
 * Drives a real board window with clicks and drag events, then compares what it shows with the
 * picture files, the game model and the journal text. The init and cleanup functions run around
 * each test function and each of its data rows, so a test can change files, counts or the board
 * without affecting the next. A typical test presses Start Game, builds a drag from one square,
 * delivers it to a widget, and reads back pictures, occupants and the journal. A function ending
 * in _data fills the table whose rows the function of the same name fetches. Expected boards are
 * written as eight strings and checked by expectBoard.
 */
#include "board_window_fixture.h"
#include "log_capture.h"
#include "model/codes.h"
#include "ui/board/score_board.h"
#include "ui/common/twips.h"

#include <QAction>
#include <QGroupBox>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPainter>
#include <QPointer>
#include <QPushButton>
#include <QSignalSpy>
#include <QStringList>
#include <QTest>
#include <QUrl>

#include <iostream>
#include <sstream>

using namespace kelvor;
using namespace kelvor::test;

namespace {

// The start position as a player sees it, top row first.
constexpr std::array<const char*, 8> StartRows = {
    "WWWWWWWW", "WWWWWWWW", "........", "........", "........", "........", "YYYYYYYY", "YYYYYYYY",
};

// The picture file a square shows for the piece `piece` ('Y', 'W' or '.').
std::string pictureName(char piece, int square) {
    // Squares count from 0 at the bottom left, eight to a row, and are black where row plus column
    // is even. Square 9 is row 1, column 1, sum 2, so black; square 17 is row 2, column 1, sum 3,
    // so red. The rule holds for board squares only: palette slot 64 would come out black here but
    // shows a red square.
    const bool black = (square / 8 + square % 8) % 2 == 0;
    switch (piece) {
    case 'Y':
        return black ? "YellowB.bmp" : "YellowR.bmp";
    case 'W':
        return black ? "WhiteB.bmp" : "WhiteR.bmp";
    // Any character other than Y or W counts as an empty square, so a mistyped letter in an
    // expected row asks for an empty picture.
    default:
        return black ? "board3.bmp" : "board2.bmp";
    }
}

// Qt keeps the visible text under a different accessor in each widget family, so the types are
// tried in turn. A null pointer or a widget of another kind fails all three casts and gives an
// empty string.
QString caption(const QWidget* widget) {
    if (const auto* label = qobject_cast<const QLabel*>(widget)) {
        return label->text();
    }
    if (const auto* button = qobject_cast<const QAbstractButton*>(widget)) {
        return button->text();
    }
    if (const auto* frame = qobject_cast<const QGroupBox*>(widget)) {
        return frame->title();
    }
    return {};
}

// The nearest named widget holding `control`: the window or the score board.
// (The window's controls sit on an unnamed canvas inside a scroll area.)
QString containerName(const QWidget* control) {
    // The search starts at the parent, so the control's own name is never returned: for Frame1 the
    // answer is Form1, and for a label inside Frame1 it is Frame1.
    const QWidget* holder = control->parentWidget();
    // Qt gives some of its internal widgets names starting with "qt_", such as the viewport of a
    // scroll area. They are skipped like unnamed ones, or the viewport would be reported as the
    // container.
    while (holder != nullptr && (holder->objectName().isEmpty() ||
                                 holder->objectName().startsWith(QLatin1StringView("qt_")))) {
        holder = holder->parentWidget();
    }
    return holder != nullptr ? holder->objectName() : QString();
}

// The search is recursive, so the labels and buttons inside the score board are listed too. A
// widget counts as visible only when its ancestors are visible as well, so the window must already
// be shown or the list is empty.
QStringList visibleControls(const BoardWindow& form) {
    QStringList names;
    for (const QWidget* child : form.findChildren<QWidget*>()) {
        if (child->isVisible() && !child->objectName().isEmpty() &&
            !child->objectName().startsWith(QLatin1StringView("qt_"))) {
            names << child->objectName();
        }
    }
    // Sorting frees the result from the order in which the widgets were created. The list it is
    // compared with must be in sorted order too.
    names.sort();
    return names;
}

// The format matches the one shownImage and pictureFile convert to, because two QImages of
// different formats do not compare equal even when their colours agree.
QImage solidPicture(const QColor& color) {
    QImage image(32, 32, QImage::Format_RGB32);
    image.fill(color);
    return image;
}

} // namespace

// QObject has to be the first base for moc to accept the class. Qt Test runs the private slots as
// tests in order of declaration, which is why the helper expectBoard stays outside that section.
class BoardWindowTest : public QObject, BoardWindowCase {
    Q_OBJECT

  private:
    // A failing QVERIFY2 returns from this helper only. The test is marked as failed, but the
    // calling function goes on with its next statement.
    void expectBoard(const std::array<const char*, 8>& rows) {
        for (int row = 7; row >= 0; --row) {
            for (int column = 0; column < 8; ++column) {
                const int i = row * 8 + column;
                // The strings run from the top row down while squares are numbered from the bottom
                // up, hence 7 - row. For example, the character at rows[5][1] belongs to row 2,
                // column 1, which is square 17.
                const std::string name = pictureName(rows[7 - row][column], i);
                // The expected picture is read from the program directory at this moment, so a
                // test that alters a picture file also alters what this check expects.
                QVERIFY2(shownImage(squareView(*form, i)) == program->pictureFile(name),
                         qPrintable(QStringLiteral("square %1 should show %2")
                                        .arg(i)
                                        .arg(QString::fromStdString(name))));
            }
        }
    }

  private slots:
    void init() { openWindowOnANewProgram(); }
    void cleanup() { closeAll(); }

    void windowIsThePlayingBoard() {
        QCOMPARE(form->objectName(), QStringLiteral("Form1"));
        QCOMPARE(form->windowTitle(), QStringLiteral("Playing Board"));
    }

    void openingShowsOnlyButtonsScoreBoardAndEmptyWinnerLine() {
        // The squares are missing from this list because they are hidden, not because they do not
        // exist; the loop below checks both points.
        const QStringList expected = {"Command1", "Command2", "Command3", "Command4",
                                      "Command5", "Frame1",   "Label1",   "Label2",
                                      "Label3",   "Label4",   "Label5"};
        QCOMPARE(visibleControls(*form), expected);
        QCOMPARE(form->findChild<QLabel*>("Label5")->text(), QString());
        for (int i = 0; i < ViewCount; ++i) {
            QVERIFY(squareView(*form, i) != nullptr);
            QVERIFY(!squareView(*form, i)->isVisible());
        }
    }

    // Places are given in twips and are relative to the parent widget, so the rows with Frame1 as
    // container count from the score board's corner, not from the window's.
    void controlsHaveTheirCaptionPlaceAndFont_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QRect>("place");
        QTest::addColumn<qreal>("boldPoints"); // 0: the toolkit's default font
        QTest::addColumn<QString>("container");

        QTest::newRow("winner line") << "Label5"
                                     << "" << twipsRect(3000, 240, 5295, 735) << 13.5 << "Form1";
        QTest::newRow("start game")
            << "Command1"
            << "Start Game" << twipsRect(4920, 1320, 1455, 495) << 9.75 << "Form1";
        QTest::newRow("cancel last move")
            << "Command5"
            << "Cancel Last Move" << twipsRect(1200, 3600, 1575, 615) << 0.0 << "Form1";
        QTest::newRow("score board")
            << "Frame1"
            << "Score Board" << twipsRect(8880, 2640, 2055, 1815) << 12.0 << "Form1";
        QTest::newRow("white heading")
            << "Label1"
            << "While" << twipsRect(120, 360, 855, 255) << 9.75 << "Frame1";
        QTest::newRow("yellow heading")
            << "Label2"
            << "Yellow" << twipsRect(1200, 360, 735, 255) << 9.75 << "Frame1";
        QTest::newRow("white count") << "Label3"
                                     << "0" << twipsRect(240, 720, 495, 375) << 9.75 << "Frame1";
        QTest::newRow("yellow count") << "Label4"
                                      << "0" << twipsRect(1200, 720, 615, 255) << 9.75 << "Frame1";
        QTest::newRow("white win") << "Command2"
                                   << "Win" << twipsRect(240, 1080, 615, 375) << 8.25 << "Frame1";
        QTest::newRow("yellow win") << "Command3"
                                    << "Win" << twipsRect(1200, 1080, 615, 375) << 8.25 << "Frame1";
        QTest::newRow("reset counter")
            << "Command4"
            << "Reset Counter" << twipsRect(9120, 4920, 1815, 615) << 9.75 << "Form1";
    }
    void controlsHaveTheirCaptionPlaceAndFont() {
        QFETCH(QString, name);
        QFETCH(QString, caption);
        QFETCH(QRect, place);
        QFETCH(qreal, boldPoints);
        QFETCH(QString, container);

        auto* control = form->findChild<QWidget*>(name);
        QVERIFY(control != nullptr);
        // The fetched variable caption hides the function of the same name, so the function needs
        // the leading scope operator.
        QCOMPARE(::caption(control), caption);
        QCOMPARE(control->geometry(), place);
        QCOMPARE(containerName(control), container);
        if (boldPoints > 0) {
            // QFont::family returns the family that was asked for, not the one the system
            // substitutes, so this passes on a machine without that font.
            QCOMPARE(control->font().family(), QStringLiteral("MS Sans Serif"));
            QCOMPARE(control->font().pointSizeF(), boldPoints);
            QVERIFY(control->font().bold());
        } else {
            // The default font can differ by widget class, so it is asked for with the control
            // itself as argument.
            QCOMPARE(control->font(), QApplication::font(control));
        }
        if (const auto* label = qobject_cast<QLabel*>(control)) {
            QVERIFY(label->alignment() & Qt::AlignHCenter);
        }
    }

    // Columns step 32 pixels to the right and rows 32 pixels up from square 0 at (248, 376).
    // Square 9 is therefore at 248 + 32 = 280 and 376 - 32 = 344, and square 63 at 248 + 224 = 472
    // and 376 - 224 = 152. The palette does not follow this grid: in each pair the red slot has
    // the lower number but stands to the right of the black one.
    void squaresSitOnTheBoardGrid_data() {
        QTest::addColumn<int>("square");
        QTest::addColumn<QRect>("place"); // pixels
        QTest::newRow("bottom left") << 0 << QRect(248, 376, 33, 33);
        QTest::newRow("bottom right") << 7 << QRect(472, 376, 33, 33);
        QTest::newRow("second row") << 9 << QRect(280, 344, 33, 33);
        QTest::newRow("third row") << 17 << QRect(280, 312, 33, 33);
        QTest::newRow("top left") << 56 << QRect(248, 152, 33, 33);
        QTest::newRow("top right") << 63 << QRect(472, 152, 33, 33);
        QTest::newRow("palette yellow red") << 64 << QRect(280, 432, 33, 33);
        QTest::newRow("palette yellow black") << 65 << QRect(248, 432, 33, 33);
        QTest::newRow("palette empty red") << 66 << QRect(376, 432, 33, 33);
        QTest::newRow("palette empty black") << 67 << QRect(344, 432, 33, 33);
        QTest::newRow("palette white red") << 68 << QRect(472, 432, 33, 33);
        QTest::newRow("palette white black") << 69 << QRect(440, 432, 33, 33);
    }
    void squaresSitOnTheBoardGrid() {
        QFETCH(int, square);
        QFETCH(QRect, place);
        QCOMPARE(squareView(*form, square)->geometry(), place);
        QCOMPARE(squareView(*form, square)->property("index").toInt(), square);
    }

    void neighbouringSquaresOverlapByOnePixel() {
        for (int i = 0; i < BoardSquares; ++i) {
            const QRect here = squareView(*form, i)->geometry();
            // QRect::right is left + width - 1, so a square 33 pixels wide at 248 ends at 280,
            // exactly where its neighbour starts. The last column has no neighbour to the right,
            // and squares from 56 on have none above.
            if (i % 8 < 7) {
                QCOMPARE(squareView(*form, i + 1)->geometry().left(), here.right());
            }
            if (i < 56) {
                QCOMPARE(squareView(*form, i + 8)->geometry().bottom(), here.top());
            }
        }
    }

    void startGameAnnouncesFirstPlayerBeforeShowingTheBoard() {
        QString title, text;
        int buttons = 0;
        bool boardShownDuringMessage = true;
        // The button is clicked directly because pressStartGame would answer the message itself,
        // leaving nothing to inspect.
        form->findChild<QAbstractButton*>("Command1")->click();
        QMessageBox* box = shownMessage();
        QVERIFY(box != nullptr);
        // Everything is copied out of the box before it is dismissed, and compared only
        // afterwards. A failing QCOMPARE returns at once, so comparing here could leave the
        // message open when the test ends.
        title = box->windowTitle();
        text = box->text();
        buttons = int(box->buttons().size());
        boardShownDuringMessage = squareView(*form, 0)->isVisible();
        dismissMessage();
        waitForTheGames(); // the board waits for Start Game's record

        QCOMPARE(title, QStringLiteral("Kelvor"));
        // Which side begins is not fixed, so either announcement is accepted.
        QVERIFY2(text == "YELLOW moves first." || text == "WHITE moves first.", qPrintable(text));
        QCOMPARE(buttons, 1);
        QVERIFY(!boardShownDuringMessage);
        for (int i = 0; i < BoardSquares; ++i) {
            QVERIFY(squareView(*form, i)->isVisible());
        }
        for (int i = FirstPaletteSlot; i <= LastPaletteSlot; ++i) {
            QVERIFY(!squareView(*form, i)->isVisible());
        }
        expectBoard(StartRows);
        // The first six characters are a space, two digits, a space, and the carriage return and
        // line feed. Only this opening record is compared, not the rest of the file.
        QCOMPARE(program->journal().substr(0, 6), std::string(" 99 \r\n"));
    }

    void squaresNameWhatStandsOnThem() {
        pressStartGame(*form);
        QCOMPARE(squareView(*form, 9)->accessibleName(),
                 QStringLiteral("yellow piece on a black square"));
        QCOMPARE(squareView(*form, 8)->accessibleName(),
                 QStringLiteral("yellow piece on a red square"));
        // Square 20 is row 2, column 4, sum 6, so black, while 17 has the sum 3 and is red.
        QCOMPARE(squareView(*form, 20)->accessibleName(), QStringLiteral("empty black square"));
        QCOMPARE(squareView(*form, 17)->accessibleName(), QStringLiteral("empty red square"));
        QCOMPARE(squareView(*form, 63)->accessibleName(),
                 QStringLiteral("white piece on a black square"));
        QCOMPARE(squareView(*form, 62)->accessibleName(),
                 QStringLiteral("white piece on a red square"));
        QCOMPARE(squareView(*form, 64)->accessibleName(),
                 QStringLiteral("yellow piece on a red square"));
        // Tools find a square by its number.
        QCOMPARE(squareView(*form, 9)->accessibleDescription(), QStringLiteral("square 9"));
        QCOMPARE(squareView(*form, 64)->accessibleDescription(), QStringLiteral("palette slot 64"));

        // The names must follow the move on both squares: the one left behind becomes empty, and
        // the piece is now described with the colour of its new square.
        QVERIFY(dragSquare(*form, 9, 17).dropAccepted);
        QCOMPARE(squareView(*form, 9)->accessibleName(), QStringLiteral("empty black square"));
        QCOMPARE(squareView(*form, 17)->accessibleName(),
                 QStringLiteral("yellow piece on a red square"));
    }

    void dropMovesThePieceAndJournalsTheFormerSquares() {
        pressStartGame(*form);
        const DeliveredDrop outcome = dragSquare(*form, 9, 17);
        QVERIFY(outcome.enterAccepted);
        QVERIFY(outcome.moveAccepted);
        QVERIFY(outcome.dropAccepted);

        // The journal holds four lines for each square of the move, source first, beginning with
        // its number and the picture it showed before the move: YellowB.bmp for 9 and the empty
        // board2.bmp for 17. The whole file is compared, so the record that Start Game wrote must
        // be gone.
        QCOMPARE(program->journal(), std::string(" 9 \r\nYellowB.bmp\r\n 5 \r\n 1 \r\n"
                                                 " 17 \r\nboard2.bmp\r\n 10 \r\n 0 \r\n"));
        // The model is checked apart from the pictures, since a view could show the right piece
        // while the game state lags behind.
        QCOMPARE(program->session->model.occupant(9), Occupant::None);
        QCOMPARE(program->session->model.occupant(17), Occupant::Yellow);
        expectBoard({"WWWWWWWW", "WWWWWWWW", "........", "........", "........", ".Y......",
                     "Y.YYYYYY", "YYYYYYYY"});

        // Command5 is Cancel Last Move. It has to bring back the pictures and the occupants alike,
        // so both are checked.
        form->findChild<QAbstractButton*>("Command5")->click();
        expectBoard(StartRows);
        QCOMPARE(program->session->model.occupant(9), Occupant::Yellow);
    }

    void squareTakesADropOfItself() {
        pressStartGame(*form);
        const std::string journalBefore = program->journal();
        const DeliveredDrop outcome = dragSquare(*form, 9, 9);
        QVERIFY(outcome.enterAccepted);
        QVERIFY(outcome.dropAccepted);
        // The drop is accepted and recorded as a move from 9 to 9, yet it leaves the journal and
        // the board as they were.
        QCOMPARE(program->session->model.moveFrom(), std::optional<int>(9));
        QCOMPARE(program->session->model.moveTo(), std::optional<int>(9));
        QCOMPARE(program->journal(), journalBefore);
        expectBoard(StartRows);
    }

    // Each row spoils one aspect of the drag: its format, its token or its square number. The test
    // then expects the same refusal at enter, move and drop.
    void foreignDragsAreRefused_data() {
        QTest::addColumn<QString>("kind");
        QTest::newRow("text") << "text";
        QTest::newRow("files") << "files";
        QTest::newRow("another window") << "another window";
        QTest::newRow("another window of the same game") << "second board window";
        QTest::newRow("own token, square out of range") << "out of range";
        QTest::newRow("own token, negative square") << "negative";
        QTest::newRow("own token, no square") << "no square";
        QTest::newRow("own token, trailing junk") << "junk";
        QTest::newRow("own format, garbage") << "garbage";
    }
    void foreignDragsAreRefused() {
        QFETCH(QString, kind);
        pressStartGame(*form);
        const std::string journalBefore = program->journal();

        // Every payload names square 9, a Yellow piece that may step to 17.
        QMimeData data;
        const QString format = SquareDrag::mimeType();
        std::unique_ptr<QMimeData> own(squareView(*form, 9)->dragData());
        // The drag must offer its own format and nothing else, with no plain text that another
        // program could pick up.
        QCOMPARE(own->formats(), QStringList{format});
        const QByteArray ownPayload = own->data(format);
        // The payload is a token, a space and the square number. The token is cut out so that the
        // rows below can pair a genuine one with a bad number, and the number alone explains the
        // refusal.
        const QByteArray ownToken = ownPayload.left(ownPayload.indexOf(' '));
        // These two are declared outside the branch so that the second window is still alive when
        // its drag is delivered. The order matters as well: locals are destroyed in reverse, so
        // the window goes before the program it runs on.
        std::unique_ptr<ProgramUnderTest> otherProgram;
        std::unique_ptr<BoardWindow> secondWindow;
        if (kind == "text") {
            // The same bytes as a genuine drag, but offered as plain text, so only the format is
            // wrong.
            data.setText(QString::fromLatin1(ownPayload));
        } else if (kind == "files") {
            data.setUrls({QUrl::fromLocalFile(
                QString::fromStdString(program->dir.file("YellowB.bmp").string()))});
        } else if (kind == "another window") {
            // A separate SquareDrag stands in for another window. Format and square number are
            // right here, which leaves the token as the only reason to refuse.
            SquareDrag otherWindow;
            std::unique_ptr<QMimeData> other(otherWindow.mimeData(9));
            data.setData(format, other->data(format));
        } else if (kind == "second board window") {
            // A second window would pre-set the shared board; it gets its own game.
            otherProgram = std::make_unique<ProgramUnderTest>();
            secondWindow = otherProgram->openBoardWindow();
            std::unique_ptr<QMimeData> other(squareView(*secondWindow, 9)->dragData());
            data.setData(format, other->data(format));
        } else if (kind == "out of range") {
            // The last palette slot is 69, so 70 is the first number past the end.
            data.setData(format, ownToken + " 70");
        } else if (kind == "negative") {
            data.setData(format, ownToken + " -1");
        } else if (kind == "no square") {
            data.setData(format, ownToken);
        } else if (kind == "junk") {
            // The payload starts with a valid number, so reading only as far as the 9 would
            // wrongly accept it.
            data.setData(format, ownToken + " 9 17");
        } else {
            data.setData(format, QByteArray(100, 'x') + " 9");
        }
        // An empty drag would be refused whatever the view checks, so each row must have put some
        // data in.
        QVERIFY(data.formats().size() > 0);

        const DeliveredDrop outcome = deliverDrop(squareView(*form, 17), data);
        QVERIFY(!outcome.enterAccepted);
        QVERIFY(!outcome.moveAccepted);
        QVERIFY(!outcome.dropAccepted);
        QCOMPARE(program->journal(), journalBefore);
        // The refused drop must not reach the model at all, not even as an attempted move.
        QVERIFY(!program->session->model.moveTo().has_value());
        expectBoard(StartRows);
    }

    void hiddenSquaresTakeNoDrops() {
        // Before Start Game the board is hidden: nothing is dropped on it.
        const DeliveredDrop outcome = dragSquare(*form, 9, 17);
        // The hidden view still exists and still hands out drag data, so the refusal comes from
        // the target square.
        QVERIFY(!outcome.enterAccepted);
        QVERIFY(!outcome.dropAccepted);
        QVERIFY(!program->session->model.moveFrom().has_value());
        QCOMPARE(program->session->model.occupant(17), Occupant::None);
        // Neither opening the window nor a refused drop may create the journal; it first appears
        // with Start Game.
        QVERIFY(!program->dir.exists("LastMove.dat"));
    }

    void releasingOutsideTheSquaresDoesNothing_data() {
        QTest::addColumn<QString>("target");
        QTest::newRow("window") << "Form1";
        QTest::newRow("winner line") << "Label5";
        QTest::newRow("score board") << "Frame1";
        QTest::newRow("start game") << "Command1";
    }
    void releasingOutsideTheSquaresDoesNothing() {
        QFETCH(QString, target);
        pressStartGame(*form);
        const std::string journalBefore = program->journal();
        std::unique_ptr<QMimeData> data(squareView(*form, 9)->dragData());
        // findChild looks at descendants only and would not find the window itself, so that row
        // needs its own case.
        QWidget* widget = target == "Form1" ? form.get() : form->findChild<QWidget*>(target);
        QVERIFY(widget != nullptr);
        const DeliveredDrop outcome = deliverDrop(widget, *data);
        // The drag is a genuine one from square 9, and deliverDrop marks its events as ignored
        // beforehand, so acceptance could only come from the widget under test.
        QVERIFY(!outcome.dropAccepted);
        QCOMPARE(program->journal(), journalBefore);
        QVERIFY(!program->session->model.moveFrom().has_value());
        expectBoard(StartRows);
    }

    // The before column is the count to reach first, and presses is how many clicks follow. From 9
    // one press must give 10, and from 99 two presses must give 101, which shows that the label is
    // not limited to one or two digits.
    void winButtonsCountUp_data() {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("count");
        QTest::addColumn<QString>("other");
        QTest::addColumn<QString>("before");
        QTest::addColumn<int>("presses");
        QTest::addColumn<QString>("after");
        QTest::newRow("yellow three times") << "Command3"
                                            << "Label4"
                                            << "Label3"
                                            << "0" << 3 << "3";
        QTest::newRow("white once") << "Command2"
                                    << "Label3"
                                    << "Label4"
                                    << "0" << 1 << "1";
        QTest::newRow("nine becomes ten") << "Command2"
                                          << "Label3"
                                          << "Label4"
                                          << "9" << 1 << "10";
        QTest::newRow("yellow past a hundred") << "Command3"
                                               << "Label4"
                                               << "Label3"
                                               << "99" << 2 << "101";
    }
    void winButtonsCountUp() {
        QFETCH(QString, button);
        QFETCH(QString, count);
        QFETCH(QString, other);
        QFETCH(QString, before);
        QFETCH(int, presses);
        QFETCH(QString, after);

        // The count is the score board's own number: reached by pressing.
        auto* board = form->findChild<ScoreBoard*>("Frame1");
        QVERIFY(board != nullptr);
        for (int n = 0; n < before.toInt(); ++n) {
            form->findChild<QPushButton*>(button)->click();
        }
        QCOMPARE(form->findChild<QLabel*>(count)->text(), before);
        for (int n = 0; n < presses; ++n) {
            // These presses go through real mouse events, unlike the click calls above that merely
            // set up the starting count.
            QTest::mouseClick(form->findChild<QPushButton*>(button), Qt::LeftButton);
        }
        QCOMPARE(form->findChild<QLabel*>(count)->text(), after);
        QCOMPARE(form->findChild<QLabel*>(other)->text(), QStringLiteral("0"));
        // The label and the board's own number are compared separately, so a label that is updated
        // without the count behind it, or the reverse, is noticed.
        const qint64 counted = button == "Command2" ? board->whiteWins() : board->yellowWins();
        QCOMPARE(QString::number(counted), after);
    }

    void resetCounterZeroesBothCounts() {
        // The two counts are raised to different values, 4 and 1, so that both are away from zero
        // before the reset.
        for (int n = 0; n < 4; ++n) {
            form->findChild<QPushButton*>("Command2")->click();
        }
        form->findChild<QPushButton*>("Command3")->click();
        QTest::mouseClick(form->findChild<QPushButton*>("Command4"), Qt::LeftButton);
        QCOMPARE(form->findChild<QLabel*>("Label3")->text(), QStringLiteral("0"));
        QCOMPARE(form->findChild<QLabel*>("Label4")->text(), QStringLiteral("0"));
    }

    void startGameLeavesTheCountsAlone() {
        // One win is counted first, because a count of 0 could not show whether Start Game had
        // cleared it.
        form->findChild<QPushButton*>("Command3")->click();
        pressStartGame(*form);
        declareYellowTheWinner(*form, program->session->model);
        QCOMPARE(form->findChild<QLabel*>("Label5")->text(),
                 QStringLiteral("The Winner is YELLOW."));
        // The second start must empty the winner line while the yellow count stays at 1.
        pressStartGame(*form);
        QCOMPARE(form->findChild<QLabel*>("Label4")->text(), QStringLiteral("1"));
        QCOMPARE(form->findChild<QLabel*>("Label5")->text(), QString());
    }

    void reopeningStartsAFreshWindowOnTheSameGame() {
        pressStartGame(*form);
        QVERIFY(dragSquare(*form, 9, 17).dropAccepted);
        form->findChild<QPushButton*>("Command2")->click();
        form->findChild<QPushButton*>("Command3")->click();
        declareYellowTheWinner(*form, program->session->model);
        QCOMPARE(form->findChild<QLabel*>("Label5")->text(),
                 QStringLiteral("The Winner is YELLOW."));
        // Kept for comparison after the reopening, which must not write to the journal.
        const std::string journal = program->journal();

        // The old window is destroyed before the new one opens, so two windows never share this
        // game.
        form.reset();
        openWindow();

        QCOMPARE(form->findChild<QLabel*>("Label3")->text(), QStringLiteral("0"));
        QCOMPARE(form->findChild<QLabel*>("Label4")->text(), QStringLiteral("0"));
        QCOMPARE(form->findChild<QLabel*>("Label5")->text(), QString());
        for (int i = 0; i < ViewCount; ++i) {
            QVERIFY(!squareView(*form, i)->isVisible());
        }
        // The game state outlives the window; opening it pre-sets the board anew.
        const BoardModel& model = program->session->model;
        // Reopening resets only part of the model. The last move from 9 to 17 and the picture on
        // 17 stay as they were, while the occupants are back at the start position, with Yellow on
        // 9 and nothing on 17. Start Game then brings the pictures into line again.
        QCOMPARE(model.moveFrom(), std::optional<int>(9));
        QCOMPARE(model.moveTo(), std::optional<int>(17));
        QCOMPARE(model.squarePicture(17), std::optional<std::string>("YellowR.bmp"));
        QCOMPARE(model.occupant(9), Occupant::Yellow);
        QCOMPARE(model.occupant(17), Occupant::None);
        QCOMPARE(program->journal(), journal);

        pressStartGame(*form);
        expectBoard(StartRows);
    }

    void exitClosesTheEnclosingChildWindow() {
        // The window opened by init is closed first, since this test puts its own window on the
        // same game.
        form.reset();
        QMdiArea area;
        auto* window = new BoardWindow(program->session->game, *program->pictures, program->alert);
        // The area reparents the window into a new child window, which from then on owns it, so
        // the plain pointer is not deleted here. QPointer turns null by itself when the child
        // window is destroyed.
        QPointer<QMdiSubWindow> child = area.addSubWindow(window);
        // With this attribute, closing deletes the child window instead of merely hiding it, and
        // the isNull check below depends on that.
        child->setAttribute(Qt::WA_DeleteOnClose);
        area.show();
        child->showMaximized();
        QVERIFY(QTest::qWaitForWindowExposed(&area));

        auto* exit = window->findChild<QAction*>("mnuExit");
        QVERIFY(exit != nullptr);
        QVERIFY(window->actions().contains(exit));
        QCOMPARE(exit->text(), QStringLiteral("E&xit"));
        exit->trigger();
        // Deletion on close is deferred to the event loop, so the check is repeated while events
        // are processed instead of being made once.
        QTRY_VERIFY(child.isNull());
        QVERIFY(area.subWindowList().isEmpty());
    }

    void exitClosesAWindowOfItsOwn() {
        auto* exit = form->findChild<QAction*>("mnuExit");
        exit->trigger();
        // Here the window has no enclosing child window, so Exit must close the window itself. The
        // test still holds the object, so it can be asked for its visibility.
        QVERIFY(!form->isVisible());
    }

    void directionsAsksForTheRulesPage() {
        auto* directions = form->findChild<QAction*>("mnuDir");
        QVERIFY(directions != nullptr);
        QCOMPARE(directions->text(), QStringLiteral("&Directions"));
        // The comparison covers the order too: Directions comes before Exit, with no further
        // actions.
        QCOMPARE(form->actions(),
                 (QList<QAction*>{directions, form->findChild<QAction*>("mnuExit")}));
        // The window only has to emit the request. The spy counts it, and the window must stay
        // open afterwards.
        QSignalSpy requests(form.get(), &BoardWindow::directionsRequested);
        directions->trigger();
        QCOMPARE(requests.size(), 1);
        QVERIFY(form->isVisible());
    }

    void missingOrBrokenPictureShowsTheBuiltInOne() {
        // Both pictures are read before the files are spoiled, because pictureFile reads from the
        // directory on each call.
        const QImage yellowOnRed = program->pictureFile("YellowR.bmp");
        const QImage whiteOnBlack = program->pictureFile("WhiteB.bmp");
        // Two null images compare equal, so without this check the comparisons below could pass
        // with no picture at all.
        QVERIFY(!yellowOnRed.isNull() && !whiteOnBlack.isNull());
        QVERIFY(QFile::remove(QString::fromStdString(program->dir.file("YellowR.bmp").string())));
        program->dir.write("WhiteB.bmp", "BM this is no picture");

        // The capture must exist before Start Game, which is when the pictures are first shown and
        // their failures reported.
        LogCapture log;
        pressStartGame(*form);
        QVERIFY(dragSquare(*form, 9, 17).dropAccepted);

        // Squares 17 and 8 are red and 63 is black, so these cover the missing file and the broken
        // one. The built-in pictures must match the supplied files pixel for pixel.
        QCOMPARE(shownImage(squareView(*form, 17)), yellowOnRed);
        QCOMPARE(shownImage(squareView(*form, 8)), yellowOnRed);
        QCOMPARE(shownImage(squareView(*form, 63)), whiteOnBlack);
        QCOMPARE(squareView(*form, 17)->accessibleName(),
                 QStringLiteral("yellow piece on a red square"));
        // Shown on many squares, each unreadable file is reported once.
        QCOMPARE(log.count("kelvor.pictures: cannot read the picture"), 2);
        QCOMPARE(log.count("YellowR.bmp"), 1);
        QCOMPARE(log.count("WhiteB.bmp"), 1);
        // This picture was left intact, so it must not appear in the log.
        QCOMPARE(log.count("YellowB.bmp"), 0);
    }

    void picturesAreReadAgainEachTimeTheyAreShown() {
        pressStartGame(*form);
        // board3.bmp is the empty black square, which square 9 shows once its piece has left and
        // square 20 shows from the start. The original is kept here because expectBoard would read
        // the replaced file.
        const QImage original = program->pictureFile("board3.bmp");
        const QImage green = solidPicture(QColor(0, 255, 0));
        QVERIFY(
            green.save(QString::fromStdString(program->dir.file("board3.bmp").string()), "BMP"));
        QVERIFY(dragSquare(*form, 9, 17).dropAccepted);
        QCOMPARE(shownImage(squareView(*form, 9)), green);
        // Squares shown before the change keep the picture they had.
        QCOMPARE(shownImage(squareView(*form, 20)), original);
    }

    // Yellow has a paler shade on red than on black. For the empty slots disc equals fill, so the
    // same pixel checks prove that no disc is drawn there.
    void paletteSlotsShowTheirBuiltInPictures_data() {
        QTest::addColumn<int>("slot");
        QTest::addColumn<QColor>("fill");
        QTest::addColumn<QColor>("disc");
        QTest::newRow("yellow on red") << 64 << QColor(255, 0, 0) << QColor(255, 255, 128);
        QTest::newRow("yellow on black") << 65 << QColor(0, 0, 0) << QColor(255, 255, 0);
        QTest::newRow("empty red") << 66 << QColor(255, 0, 0) << QColor(255, 0, 0);
        QTest::newRow("empty black") << 67 << QColor(0, 0, 0) << QColor(0, 0, 0);
        QTest::newRow("white on red") << 68 << QColor(255, 0, 0) << QColor(255, 255, 255);
        QTest::newRow("white on black") << 69 << QColor(0, 0, 0) << QColor(255, 255, 255);
    }
    void paletteSlotsShowTheirBuiltInPictures() {
        QFETCH(int, slot);
        QFETCH(QColor, fill);
        QFETCH(QColor, disc);
        // The slots are still hidden at this point, but their pictures can be read without being
        // on screen.
        const QImage picture = shownImage(squareView(*form, slot));
        QCOMPARE(picture.size(), QSize(32, 32));
        // The corner lies outside the disc and shows the square's own colour, while (16, 16) is in
        // its middle.
        QCOMPARE(picture.pixelColor(0, 0), fill);
        QCOMPARE(picture.pixelColor(16, 16), disc);
        // The disc is larger than on the board pictures, which leave four pixels free.
        QCOMPARE(picture.pixelColor(16, 3), disc);
    }
};

// QTEST_MAIN supplies main with the application object that the widgets need. The moc output is
// included after it because the Q_OBJECT class is defined in a source file, not in a header.
QTEST_MAIN(BoardWindowTest)
#include "board_window_test.moc"
