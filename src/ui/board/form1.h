#pragma once

#include "game/board_view.h"
#include "game/codes.h"
#include "square_drag.h"

#include <QWidget>

#include <array>

class QGroupBox;
class QLabel;
class QPlainTextEdit;
class QPushButton;

namespace kelvor {

class Module1;
class SquareView;

// The Playing Board window: 70 square views, the winner line, the game
// buttons and a score board kept by hand. It only wires events to the game
// core and shows what the core asks for; the game state lives in Module1.
class Form1 : public QWidget, public BoardView {
    Q_OBJECT

  public:
    // Opening the window pre-sets the board: start position prepared, squares hidden.
    explicit Form1(Module1& module, QWidget* parent = nullptr);

    // What the game does to the screen.
    void showPicture(int square, const std::string& fileName) override;
    void setSquareVisible(int square, bool visible) override;
    void setWinnerLine(const std::string& text) override;
    void beep() override;
    void showMessage(const std::string& text) override;

    // Event handlers, one per control and event.
    void command1Click(); // Start Game
    void command2Click(); // White's "Win"
    void command3Click(); // Yellow's "Win"
    void command4Click(); // Reset Counter
    void command5Click(); // Cancel Last Move
    void picture1DragDrop(int target, int source);
    void mnuExitClick();

    // Inspection aids for whoever builds or tests the game. Their controls
    // stay hidden, and a press on a square always starts a drag, so players
    // never reach them.
    void command6Click();           // model dump into Text1
    void command7Click();           // journal record into the model and Text1
    void picture1Click(int square); // one square's cells in a message box

  signals:
    // The "Directions" menu item: the main frame opens the page.
    void directionsRequested();

  private:
    void createScoreBoard();
    void createSquareViews();
    void createHiddenAids();
    void createMenu();

    Module1& module_;
    SquareDrag dragFormat_;

    QLabel* label5_ = nullptr;
    QGroupBox* frame1_ = nullptr;
    QLabel* label3_ = nullptr;
    QLabel* label4_ = nullptr;
    QPlainTextEdit* text1_ = nullptr;
    std::array<SquareView*, ViewCount> picture1_{};
};

} // namespace kelvor
