#include "board_window.h"

#include "alert_sound.h"
#include "board_grid.h"
#include "board_keyboard.h"
#include "game/game.h"
#include "journal/last_move_journal.h"
#include "model/palette.h"
#include "model/square_pictures.h"
#include "picture_loader.h"
#include "square_view.h"
#include "ui/common/announcer.h"
#include "ui/common/child_window.h"
#include "ui/common/enter_presses_buttons.h"
#include "ui/common/fonts.h"
#include "ui/common/layout_widgets.h"
#include "ui/common/message_box.h"
#include "ui/common/twips.h"
#include "ui/diagnostics/journal_view.h"
#include "ui/diagnostics/matrix_dump.h"
#include "ui/diagnostics/square_information.h"

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

namespace kelvor {

namespace {

// Board square i = 8 * row + column; row 0 is the bottom row. The pitch is
// one pixel less than a view, so neighbours overlap by one pixel.
constexpr int BoardLeftTwips = 3720;
constexpr int BottomRowTopTwips = 5640;
constexpr int SquarePitchTwips = 480;
constexpr int SquareSideTwips = 495;

QRect squareRect(int index) {
    if (isPaletteSlot(index)) {
        const PaletteSlot& slot = paletteSlot(index);
        return twipsRect(slot.leftTwips, slot.topTwips, SquareSideTwips, SquareSideTwips);
    }
    return twipsRect(BoardLeftTwips + SquarePitchTwips * columnOf(index),
                     BottomRowTopTwips - SquarePitchTwips * rowOf(index), SquareSideTwips,
                     SquareSideTwips);
}

QFont boldFont(qreal points) {
    return layoutFont(SansSerifFamily, points, true);
}

QLabel* addCentredLabel(QWidget* parent, const char* name, const QString& caption,
                        const QRect& where, const QFont& font) {
    return addLabel(parent, name, caption, where, font, Qt::AlignHCenter | Qt::AlignTop);
}

void addOneWin(QLabel* count) {
    bool ok = false;
    const qlonglong wins = count->text().toLongLong(&ok);
    count->setText(QString::number((ok ? wins : 0) + 1));
}

// Whose count a Win button raises and the count now, for screen readers:
// both buttons read "Win" on screen.
QString winCount(const char* player, const QLabel* count) {
    return QStringLiteral("%1: %2 %3")
        .arg(QLatin1StringView(player), count->text(),
             count->text() == QStringLiteral("1") ? QStringLiteral("win") : QStringLiteral("wins"));
}

QString forDisplay(const std::string& text) {
    return QString::fromStdString(text).replace(QString::fromLatin1(LineEnd), QStringLiteral("\n"));
}

} // namespace

BoardWindow::BoardWindow(Game& game, PictureLoader& pictures, AlertSound& alert, QWidget* parent)
    : QWidget(parent), game_(game), pictures_(pictures), alert_(alert) {
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(QStringLiteral("Playing Board"));
    const QSize layoutSize = twipsSize(11160, 7440);
    resize(layoutSize);

    // The layout keeps its size; a smaller window shows scroll bars instead
    // of cutting controls off.
    auto* canvas = new QWidget;
    canvas->setFixedSize(layoutSize);
    scrollArea_ = new QScrollArea(this);
    scrollArea_->setFrameShape(QFrame::NoFrame);
    // Neither a Tab stop nor taking the focus from a click on a square.
    scrollArea_->setFocusPolicy(Qt::NoFocus);
    scrollArea_->setWidget(canvas);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(scrollArea_);

    winnerLine_ = addCentredLabel(canvas, "Label5", QString(), twipsRect(3000, 240, 5295, 735),
                                  boldFont(13.5));

    auto* startButton = addButton(canvas, "Command1", QStringLiteral("Start Game"),
                                  twipsRect(4920, 1320, 1455, 495));
    startButton->setFont(boldFont(9.75));
    connect(startButton, &QPushButton::clicked, this, &BoardWindow::startGame);

    auto* cancelButton = addButton(canvas, "Command5", QStringLiteral("Cancel Last Move"),
                                   twipsRect(1200, 3600, 1575, 615));
    connect(cancelButton, &QPushButton::clicked, this, &BoardWindow::cancelLastMove);

    announcer_ = new Announcer(this);
    createScoreBoard(canvas);
    createHiddenAids(canvas);
    createSquareViews(canvas);
    orderTabStops();
    createKeyboard();
    createMenu();
    pressButtonsWithEnter(this);

    game_.presetOnLoad(*this);
}

void BoardWindow::createScoreBoard(QWidget* canvas) {
    scoreBoard_ = new QGroupBox(QStringLiteral("Score Board"), canvas);
    scoreBoard_->setObjectName(QStringLiteral("Frame1"));
    scoreBoard_->setFont(boldFont(12));
    scoreBoard_->setGeometry(twipsRect(8880, 2640, 2055, 1815));

    const QFont countFont = boldFont(9.75);
    addCentredLabel(scoreBoard_, "Label1", QStringLiteral("While"), twipsRect(120, 360, 855, 255),
                    countFont);
    addCentredLabel(scoreBoard_, "Label2", QStringLiteral("Yellow"), twipsRect(1200, 360, 735, 255),
                    countFont);
    whiteWins_ = addCentredLabel(scoreBoard_, "Label3", QStringLiteral("0"),
                                 twipsRect(240, 720, 495, 375), countFont);
    yellowWins_ = addCentredLabel(scoreBoard_, "Label4", QStringLiteral("0"),
                                  twipsRect(1200, 720, 615, 255), countFont);

    whiteWinButton_ =
        addButton(scoreBoard_, "Command2", QStringLiteral("Win"), twipsRect(240, 1080, 615, 375));
    yellowWinButton_ =
        addButton(scoreBoard_, "Command3", QStringLiteral("Win"), twipsRect(1200, 1080, 615, 375));
    whiteWinButton_->setFont(boldFont(8.25));
    yellowWinButton_->setFont(boldFont(8.25));
    connect(whiteWinButton_, &QPushButton::clicked, this, &BoardWindow::countWhiteWin);
    connect(yellowWinButton_, &QPushButton::clicked, this, &BoardWindow::countYellowWin);

    auto* resetButton = addButton(canvas, "Command4", QStringLiteral("Reset Counter"),
                                  twipsRect(9120, 4920, 1815, 615));
    resetButton->setFont(boldFont(9.75));
    connect(resetButton, &QPushButton::clicked, this, &BoardWindow::resetCounter);
    describeWinCounts();
}

void BoardWindow::describeWinCounts() {
    whiteWinButton_->setAccessibleDescription(winCount("White", whiteWins_));
    yellowWinButton_->setAccessibleDescription(winCount("Yellow", yellowWins_));
}

void BoardWindow::createHiddenAids(QWidget* canvas) {
    auto* dumpButton =
        addButton(canvas, "Command6", QStringLiteral("matrix"), twipsRect(240, 120, 1335, 375));
    auto* journalButton = addButton(canvas, "Command7", QStringLiteral("View LastMove"),
                                    twipsRect(360, 600, 1695, 495));
    connect(dumpButton, &QPushButton::clicked, this, &BoardWindow::showModelDump);
    connect(journalButton, &QPushButton::clicked, this, &BoardWindow::showJournalRecord);

    inspectionText_ = new QPlainTextEdit(canvas);
    inspectionText_->setObjectName(QStringLiteral("Text1"));
    inspectionText_->setGeometry(twipsRect(240, 2520, 3015, 4215));
    inspectionText_->setLineWrapMode(QPlainTextEdit::NoWrap);
    inspectionText_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    inspectionText_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);

    dumpButton->hide();
    journalButton->hide();
    inspectionText_->hide();
}

void BoardWindow::createSquareViews(QWidget* canvas) {
    // Created in index order, so a higher square lies over the shared pixel.
    auto* grid = new BoardGrid(canvas);
    for (int i = 0; i < ViewCount; ++i) {
        auto* view = new SquareView(i, dragFormat_, isBoardSquare(i) ? grid : canvas);
        view->setObjectName(QStringLiteral("Picture1_%1").arg(i));
        view->setGeometry(squareRect(i));
        if (isPaletteSlot(i)) {
            shown_[i] = pictureNamed(paletteSlot(i).image);
            view->setPicture(paletteSlotPicture(i), squareContents(shown_[i]));
        }
        view->hide();
        connect(view, &SquareView::moveRequested, this, &BoardWindow::playMove);
        connect(view, &SquareView::informationRequested, this,
                [this, i] { showSquareInformation(i); });
        squares_[i] = view;
    }
}

void BoardWindow::createKeyboard() {
    keyboard_ = new BoardKeyboard(squares_, this);
    connect(keyboard_, &BoardKeyboard::focusMoved, this,
            [this](SquareView* square) { scrollArea_->ensureWidgetVisible(square, 0, 0); });
    connect(keyboard_, &BoardKeyboard::pieceLifted, this,
            [this](int square) { announcer_->announce(liftText(square, shown_[square])); });
    connect(keyboard_, &BoardKeyboard::pieceReturned, this,
            [this](int square) { announcer_->announce(putBackText(square)); });
}

void BoardWindow::orderTabStops() {
    // As the controls read: Start Game, the board (one stop), Cancel Last
    // Move, then the score board. Qt orders only widgets that take the
    // focus; the keyboard then leaves one square as the board's stop.
    QWidget* previous = findChild<QWidget*>(QStringLiteral("Command1"));
    for (int i = 0; i < BoardSquares; ++i) {
        squares_[i]->setFocusPolicy(Qt::TabFocus);
        QWidget::setTabOrder(previous, squares_[i]);
        previous = squares_[i];
    }
    for (const char* name : {"Command5", "Command2", "Command3", "Command4"}) {
        QWidget* next = findChild<QWidget*>(QLatin1StringView(name));
        QWidget::setTabOrder(previous, next);
        previous = next;
    }
}

void BoardWindow::createMenu() {
    auto* directions = new QAction(QStringLiteral("&Directions"), this);
    directions->setObjectName(QStringLiteral("mnuDir"));
    connect(directions, &QAction::triggered, this, &BoardWindow::directionsRequested);
    addAction(directions);
    addExitMenu(this);
}

void BoardWindow::showPicture(int square, const std::string& fileName) {
    if (!hasView(square)) {
        return;
    }
    keyboard_->pictureChanged(square);
    shown_[square] = pictureNamed(fileName);
    squares_[square]->setPicture(pictures_.load(fileName, devicePixelRatioF()),
                                 squareContents(shown_[square]));
}

void BoardWindow::setSquareVisible(int square, bool visible) {
    if (hasView(square)) {
        squares_[square]->setVisible(visible);
    }
}

void BoardWindow::startGame() {
    // The journal is marked at once; the board is set up once the player has
    // read who moves first.
    QMessageBox* box = showMessage(this, QString::fromStdString(game_.beginNewGame()));
    connect(box, &QMessageBox::finished, this, [this] {
        winnerLine_->clear();
        game_.setUpNewGame(*this);
    });
}

void BoardWindow::countWhiteWin() {
    addOneWin(whiteWins_);
    describeWinCounts();
    announcer_->announce(winCount("White", whiteWins_));
}

void BoardWindow::countYellowWin() {
    addOneWin(yellowWins_);
    describeWinCounts();
    announcer_->announce(winCount("Yellow", yellowWins_));
}

void BoardWindow::resetCounter() {
    whiteWins_->setText(QStringLiteral("0"));
    yellowWins_->setText(QStringLiteral("0"));
    describeWinCounts();
    announcer_->announce(winCount("White", whiteWins_) + QStringLiteral(", ") +
                         winCount("Yellow", yellowWins_));
}

void BoardWindow::cancelLastMove() {
    announcer_->announce(cancelText(game_.cancelLastMove(*this)));
}

void BoardWindow::playMove(Move move) {
    const DropOutcome outcome = game_.dropPiece(*this, move);
    if (!outcome.winner.empty()) {
        showWinner(outcome.winner);
    }
    announcer_->announce(dropText(outcome));
}

void BoardWindow::showWinner(const std::string& winner) {
    // Screen readers hear the winner in the drop's announcement.
    winnerLine_->setText(QString::fromStdString(winner));
    alert_.play();
}

void BoardWindow::showModelDump() {
    inspectionText_->clear();
    inspectionText_->setPlainText(forDisplay(matrixDumpText(game_.model(), game_.clock())));
}

void BoardWindow::showJournalRecord() {
    const std::string text = journalViewText(game_.loadJournalRecord());
    inspectionText_->clear();
    inspectionText_->setPlainText(forDisplay(text));
}

void BoardWindow::showSquareInformation(int square) {
    if (hasView(square)) {
        showMessage(this, QString::fromStdString(squareInformationText(game_.model(), square)));
    }
}

} // namespace kelvor
