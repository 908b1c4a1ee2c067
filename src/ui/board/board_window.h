#pragma once

#include "game/board_view.h"
#include "model/codes.h"
#include "model/move.h"
#include "move_narration.h"
#include "square_drag.h"

#include <QWidget>

#include <array>

class QGroupBox;
class QLabel;
class QPlainTextEdit;
class QPushButton;
class QScrollArea;

namespace kelvor {

class AlertSound;
class Announcer;
class BoardKeyboard;
class Game;
class PictureLoader;
class SquareView;

// The Playing Board window ("Form1"): 70 square views, the winner line, the
// game buttons and a score board kept by hand. It wires events to the game
// and shows what the game asks for; the game state is not its own. Its
// controls sit on a canvas of the layout's size that scrolls when the window
// is smaller; the board is played with the mouse or the keyboard.
class BoardWindow : public QWidget, public BoardView {
    Q_OBJECT

  public:
    // Opening the window pre-sets the board: start position prepared, squares
    // hidden. The winner is announced with `alert`.
    BoardWindow(Game& game, PictureLoader& pictures, AlertSound& alert, QWidget* parent = nullptr);

    // What the game does to the screen.
    void showPicture(int square, const std::string& fileName) override;
    void setSquareVisible(int square, bool visible) override;

  signals:
    // The "Directions" menu item: the main frame opens the page.
    void directionsRequested();

  private:
    void createScoreBoard(QWidget* canvas);
    void createSquareViews(QWidget* canvas);
    void createHiddenAids(QWidget* canvas);
    void createKeyboard();
    void orderTabStops();
    void createMenu();

    void startGame();
    void countWhiteWin();
    void countYellowWin();
    void resetCounter();
    void describeWinCounts();
    void cancelLastMove();
    void playMove(Move move);
    // The winner line a drop found, with the winner's sound.
    void showWinner(const std::string& winner);

    // Inspection aids for whoever builds or tests the game. Their controls
    // stay hidden, and a press on a square always starts a drag, so players
    // never reach them.
    void showModelDump();
    void showJournalRecord();
    void showSquareInformation(int square);

    Game& game_;
    PictureLoader& pictures_;
    AlertSound& alert_;
    SquareDrag dragFormat_;

    QScrollArea* scrollArea_ = nullptr;
    QLabel* winnerLine_ = nullptr;
    QGroupBox* scoreBoard_ = nullptr;
    QLabel* whiteWins_ = nullptr;
    QLabel* yellowWins_ = nullptr;
    QPushButton* whiteWinButton_ = nullptr;
    QPushButton* yellowWinButton_ = nullptr;
    QPlainTextEdit* inspectionText_ = nullptr;
    std::array<SquareView*, ViewCount> squares_{};
    // What each square shows, for the words of a screen reader.
    ShownPictures shown_{};
    BoardKeyboard* keyboard_ = nullptr;
    Announcer* announcer_ = nullptr;
};

} // namespace kelvor
