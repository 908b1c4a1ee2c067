#pragma once

#include "game/board_view.h"
#include "model/codes.h"
#include "model/move.h"
#include "move_narration.h"
#include "square_drag.h"

#include <QWidget>

#include <array>
#include <string>

class QLabel;
class QPushButton;
class QScrollArea;

namespace kelvor {

class AlertSound;
class Announcer;
class BoardKeyboard;
class Game;
class InspectionAids;
class PictureLoader;
class ScoreBoard;
class SquareView;

// The Playing Board window ("Form1"): 70 square views, the winner line, the
// game buttons, a score board kept by hand and the hidden inspection aids.
// It lays them out, hands events to the game and shows what the game says
// a drop or a Cancel did; the game state is not its own. Its
// controls sit on a canvas of the layout's size that scrolls when the window
// is smaller; the board is played with the mouse or the keyboard.
class BoardWindow : public QWidget, public BoardView {
    Q_OBJECT

  public:
    // Opening the window pre-sets the board: start position prepared, squares
    // hidden. The winner is announced with `alert`.
    BoardWindow(Game& game, PictureLoader& pictures, AlertSound& alert, QWidget* parent = nullptr);
    ~BoardWindow() override;

    // What the game does to the screen.
    void showPicture(Position square, const std::string& picture) override;
    void setSquareVisible(Position square, bool visible) override;

  signals:
    // The "Directions" menu item: the main frame opens the page.
    void directionsRequested();

  protected:
    bool event(QEvent* event) override;

  private:
    // Every picture shown again for the screen's device pixel ratio, once the
    // window has moved to a screen of another ratio.
    void followScreenRatio();

    void createScoreBoard(QWidget* canvas);
    void createSquareViews(QWidget* canvas);
    void createKeyboard();
    void orderTabStops();
    void createMenu();

    void startGame();
    void cancelLastMove();
    void playMove(Move move);
    // The winner line a drop found, with the winner's sound.
    void showWinner(const std::string& winner);

    Game& game_;
    PictureLoader& pictures_;
    AlertSound& alert_;
    SquareDrag dragFormat_;

    QScrollArea* scrollArea_ = nullptr;
    QLabel* winnerLine_ = nullptr;
    QPushButton* startButton_ = nullptr;
    QPushButton* cancelButton_ = nullptr;
    ScoreBoard* scoreBoard_ = nullptr;
    QPushButton* resetButton_ = nullptr;
    InspectionAids* inspectionAids_ = nullptr;
    std::array<SquareView*, ViewCount> squares_{};
    // What each square shows, for the words of a screen reader.
    ShownPictures shown_{};
    // The file each square's picture came from, and the device pixel ratio
    // the pictures were loaded for.
    std::array<std::string, ViewCount> shownFiles_{};
    qreal shownRatio_ = 0.0;
    BoardKeyboard* keyboard_ = nullptr;
    Announcer* announcer_ = nullptr;
    bool closing_ = false;
};

} // namespace kelvor
