#include "board_window.h"

#include "alert_sound.h"
#include "board_grid.h"
#include "board_keyboard.h"
#include "game/game.h"
#include "game_text.h"
#include "inspection_aids.h"
#include "model/palette.h"
#include "model/square_pictures.h"
#include "picture_loader.h"
#include "score_board.h"
#include "square_view.h"
#include "ui/common/announcer.h"
#include "ui/common/child_window.h"
#include "ui/common/enter_presses_buttons.h"
#include "ui/common/fit_captions.h"
#include "ui/common/fonts.h"
#include "ui/common/layout_widgets.h"
#include "ui/common/message_box.h"
#include "ui/common/scrolling_canvas.h"
#include "ui/common/standard_shortcut.h"
#include "ui/common/twips.h"

#include <QAction>
#include <QEvent>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QScrollArea>

namespace kelvor {

namespace {

// Board square i = 8 * row + column; row 0 is the bottom row. The pitch is
// one pixel less than a view, so neighbours overlap by one pixel.
constexpr int BoardLeftTwips = 3720;
constexpr int BottomRowTopTwips = 5640;
constexpr int SquarePitchTwips = 480;
constexpr int SquareSideTwips = 495;

QRect squareRect(Position square) {
    if (square.isPaletteEntry()) {
        const PaletteSlot& slot = paletteSlot(square);
        return twipsRect(slot.leftTwips, slot.topTwips, SquareSideTwips, SquareSideTwips);
    }
    return twipsRect(BoardLeftTwips + SquarePitchTwips * square.column(),
                     BottomRowTopTwips - SquarePitchTwips * square.row(), SquareSideTwips,
                     SquareSideTwips);
}

QFont boldFont(qreal points) {
    return layoutFont(SansSerifFamily, points, true);
}

QLabel* addCentredLabel(QWidget* parent, const char* name, const QString& caption,
                        const QRect& where, const QFont& font) {
    return addLabel(parent, name, caption, where, font, Qt::AlignHCenter | Qt::AlignTop);
}

} // namespace

BoardWindow::BoardWindow(Game& game, PictureLoader& pictures, AlertSound& alert, QWidget* parent)
    : QWidget(parent), game_(game), pictures_(pictures), alert_(alert) {
    // The form names and the twips geometry are kept on purpose (README).
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(tr("Playing Board"));
    const QSize layoutSize = twipsSize(11160, 7440);
    resize(layoutSize);

    // The layout keeps its size; a smaller window shows scroll bars instead
    // of cutting controls off.
    auto* canvas = new QWidget;
    canvas->setFixedSize(layoutSize);
    scrollArea_ = addScrollArea(this, canvas);

    winnerLine_ = addCentredLabel(canvas, "Label5", QString(), twipsRect(3000, 240, 5295, 735),
                                  boldFont(13.5));

    startButton_ = addButton(canvas, "Command1",
                             //: Button: sets the pieces up for a new game.
                             tr("Start Game"), twipsRect(4920, 1320, 1455, 495));
    startButton_->setFont(boldFont(9.75));
    connect(startButton_, &QPushButton::clicked, this, &BoardWindow::startGame);

    cancelButton_ = addButton(canvas, "Command5",
                              //: Button: takes the last move back.
                              tr("Cancel Last Move"), twipsRect(1200, 3600, 1575, 615));
    connect(cancelButton_, &QPushButton::clicked, this, &BoardWindow::cancelLastMove);
    addButtonShortcut(this, startButton_,
                      standardKeys(QKeySequence::New, QKeySequence(Qt::CTRL | Qt::Key_N)));
    addButtonShortcut(this, cancelButton_,
                      standardKeys(QKeySequence::Undo, QKeySequence(Qt::CTRL | Qt::Key_Z)));

    announcer_ = new Announcer(this);
    createScoreBoard(canvas);
    inspectionAids_ = new InspectionAids(game_, canvas, this);
    createSquareViews(canvas);
    orderTabStops();
    createKeyboard();
    createMenu();
    pressButtonsWithEnter(this);
    QStringList winnerLines;
    for (const std::string& line : Game::winnerLines()) {
        winnerLines.append(gameText(line));
    }
    fitLaterCaptions(winnerLine_, winnerLines);
    fitCaptions(this);

    game_.presetOnLoad(*this);
}

void BoardWindow::createScoreBoard(QWidget* canvas) {
    scoreBoard_ = new ScoreBoard(*announcer_, canvas);
    resetButton_ = addButton(canvas, "Command4",
                             //: Button: sets both counts of wins back to 0.
                             tr("Reset Counter"), twipsRect(9120, 4920, 1815, 615));
    resetButton_->setFont(boldFont(9.75));
    connect(resetButton_, &QPushButton::clicked, scoreBoard_, &ScoreBoard::reset);
}

void BoardWindow::createSquareViews(QWidget* canvas) {
    // Created in index order, so a higher square lies over the shared pixel.
    auto* grid = new BoardGrid(canvas);
    for (int i = 0; i < ViewCount; ++i) {
        const Position square(i);
        auto* view = new SquareView(square, dragFormat_, square.isBoardSquare() ? grid : canvas);
        view->setObjectName(QStringLiteral("Picture1_%1").arg(i));
        view->setGeometry(squareRect(square));
        if (square.isPaletteEntry()) {
            shown_[i] = pictureNamed(paletteSlot(square).picture);
            view->setPicture(paletteSlotPicture(square), squareContents(shown_[i]));
        }
        view->hide();
        connect(view, &SquareView::moveRequested, this, &BoardWindow::playMove);
        connect(view, &SquareView::informationRequested, this,
                [this, square] { inspectionAids_->showSquareInformation(square); });
        squares_[i] = view;
    }
}

void BoardWindow::createKeyboard() {
    keyboard_ = new BoardKeyboard(squares_, this);
    connect(keyboard_, &BoardKeyboard::focusMoved, this,
            [this](SquareView* square) { scrollArea_->ensureWidgetVisible(square, 0, 0); });
    connect(keyboard_, &BoardKeyboard::pieceLifted, this, [this](Position square) {
        announcer_->announce(liftText(square, shown_[square.number()]));
    });
    connect(keyboard_, &BoardKeyboard::pieceReturned, this,
            [this](Position square) { announcer_->announce(putBackText(square)); });
}

void BoardWindow::orderTabStops() {
    // As the controls read: Start Game, the board (one stop), Cancel Last
    // Move, then the score board. Qt orders only widgets that take the
    // focus; the keyboard then leaves one square as the board's stop.
    QList<QWidget*> order{startButton_};
    for (int i = 0; i < BoardSquares; ++i) {
        squares_[i]->setFocusPolicy(Qt::TabFocus);
        order.append(squares_[i]);
    }
    order.append(cancelButton_);
    order.append(scoreBoard_->tabStops());
    order.append(resetButton_);
    for (qsizetype i = 1; i < order.size(); ++i) {
        QWidget::setTabOrder(order[i - 1], order[i]);
    }
}

void BoardWindow::createMenu() {
    auto* directions = new QAction(
        //: Menu item of the Playing Board that opens the rules page.
        tr("&Directions"), this);
    directions->setObjectName(QStringLiteral("mnuDir"));
    directions->setShortcuts(standardKeys(QKeySequence::HelpContents, Qt::Key_F1));
    connect(directions, &QAction::triggered, this, &BoardWindow::directionsRequested);
    addAction(directions);
    addExitMenu(this);
}

void BoardWindow::showPicture(Position square, const std::string& picture) {
    if (!square.hasView()) {
        return;
    }
    const int i = square.number();
    keyboard_->pictureChanged(square);
    shown_[i] = pictureNamed(picture);
    shownFiles_[i] = picture;
    shownRatio_ = devicePixelRatioF();
    squares_[i]->setPicture(pictures_.load(picture, shownRatio_), squareContents(shown_[i]));
}

bool BoardWindow::event(QEvent* event) {
    if (event->type() == QEvent::ScreenChangeInternal) {
        followScreenRatio();
    }
    return QWidget::event(event);
}

void BoardWindow::followScreenRatio() {
    const qreal ratio = devicePixelRatioF();
    if (shownRatio_ == 0.0 || ratio == shownRatio_) {
        return;
    }
    shownRatio_ = ratio;
    for (int square = 0; square < ViewCount; ++square) {
        if (!shownFiles_[square].empty()) {
            squares_[square]->setPicture(pictures_.load(shownFiles_[square], ratio),
                                         squareContents(shown_[square]));
        }
    }
}

void BoardWindow::setSquareVisible(Position square, bool visible) {
    if (square.hasView()) {
        squares_[square.number()]->setVisible(visible);
    }
}

BoardWindow::~BoardWindow() {
    // A move whose record is being written is made before the window goes:
    // nothing is lost, and nothing more is shown or said.
    closing_ = true;
    game_.finishPending();
}

// Each game operation acts once the journal's record before it is on disk;
// the window answers meanwhile.
void BoardWindow::startGame() {
    // The journal is marked at once; the board is set up once the player has
    // read who moves first.
    game_.beginNewGame([this](const std::string& message) {
        if (closing_) {
            return;
        }
        QMessageBox* box = showMessage(this, gameText(message));
        connect(box, &QMessageBox::finished, this, [this] {
            winnerLine_->clear();
            game_.setUpNewGame(*this, [] {});
        });
    });
}

void BoardWindow::cancelLastMove() {
    game_.cancelLastMove(*this, [this](const CancelOutcome& outcome) {
        if (!closing_) {
            announcer_->announce(cancelText(outcome));
        }
    });
}

void BoardWindow::playMove(Move move) {
    game_.dropPiece(*this, move, [this](const DropOutcome& outcome) {
        if (closing_) {
            return;
        }
        if (!outcome.winner.empty()) {
            showWinner(outcome.winner);
        }
        announcer_->announce(dropText(outcome));
    });
}

// The line stays after Cancel Last Move, until Start Game (README, "Kept on purpose").
void BoardWindow::showWinner(const std::string& winner) {
    // Screen readers hear the winner in the drop's announcement.
    winnerLine_->setText(gameText(winner));
    alert_.play();
}

} // namespace kelvor
