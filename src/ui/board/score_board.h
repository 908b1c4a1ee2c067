#pragma once

#include <QGroupBox>
#include <QList>

class QLabel;
class QPushButton;

namespace kelvor {

class Announcer;

// The score board the players keep by hand ("Frame1"): a count of wins for
// each side and a "Win" button under each that raises it. The game never
// touches it; it lasts as long as its window.
class ScoreBoard : public QGroupBox {
    Q_OBJECT

  public:
    // What the counts become is said through `announcer`.
    ScoreBoard(Announcer& announcer, QWidget* parent);

    qint64 whiteWins() const { return whiteWins_; }
    qint64 yellowWins() const { return yellowWins_; }

    // Both counts back to 0.
    void reset();

    // Its controls in the order Tab reaches them.
    QList<QWidget*> tabStops() const;

  private:
    void countWhiteWin();
    void countYellowWin();
    // The counts on screen and in the buttons' descriptions.
    void showCounts();

    Announcer& announcer_;
    qint64 whiteWins_ = 0;
    qint64 yellowWins_ = 0;
    QLabel* whiteCount_ = nullptr;
    QLabel* yellowCount_ = nullptr;
    QPushButton* whiteWinButton_ = nullptr;
    QPushButton* yellowWinButton_ = nullptr;
};

} // namespace kelvor
