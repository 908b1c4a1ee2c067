#include "score_board.h"

#include "ui/common/announcer.h"
#include "ui/common/fonts.h"
#include "ui/common/layout_widgets.h"
#include "ui/common/twips.h"

#include <QLabel>
#include <QPushButton>

#include <limits>

namespace kelvor {

namespace {

QFont boldFont(qreal points) {
    return layoutFont(SansSerifFamily, points, true);
}

QLabel* addCentredLabel(QWidget* parent, const char* name, const QString& caption,
                        const QRect& where) {
    return addLabel(parent, name, caption, where, boldFont(9.75), Qt::AlignHCenter | Qt::AlignTop);
}

enum class Side { White, Yellow };

// Whose count a Win button raises and the count now, for screen readers:
// both buttons read "Win" on screen. English needs no catalogue: one win has
// a text of its own, and every other count takes the plural forms of the
// player's language.
QString winCount(Side side, qint64 wins) {
    const int count = int(qMin<qint64>(wins, std::numeric_limits<int>::max()));
    if (side == Side::White) {
        if (count == 1) {
            //: Told to screen readers: White's count of wins is one.
            return ScoreBoard::tr("White: 1 win");
        }
        //: Told to screen readers: White's count of wins (any count but one).
        return ScoreBoard::tr("White: %n wins", nullptr, count);
    }
    if (count == 1) {
        //: Told to screen readers: Yellow's count of wins is one.
        return ScoreBoard::tr("Yellow: 1 win");
    }
    //: Told to screen readers: Yellow's count of wins (any count but one).
    return ScoreBoard::tr("Yellow: %n wins", nullptr, count);
}

} // namespace

ScoreBoard::ScoreBoard(Announcer& announcer, QWidget* parent)
    : QGroupBox(
          //: The frame around the two counts of wins the players keep by hand.
          tr("Score Board"), parent),
      announcer_(announcer) {
    setObjectName(QStringLiteral("Frame1"));
    setFont(boldFont(12));
    setGeometry(twipsRect(8880, 2640, 2055, 1815));

    // "While" over White's count: the board has always read so (see README,
    // "Kept on purpose").
    addCentredLabel(this, "Label1", //: The heading over White's count. The English reads "While" by
                                    //: an old slip kept on purpose; write the colour White.
                    tr("While"), twipsRect(120, 360, 855, 255));
    //: The heading over Yellow's count of wins.
    addCentredLabel(this, "Label2", tr("Yellow"), twipsRect(1200, 360, 735, 255));
    whiteCount_ = addCentredLabel(this, "Label3", QString(), twipsRect(240, 720, 495, 375));
    yellowCount_ = addCentredLabel(this, "Label4", QString(), twipsRect(1200, 720, 615, 255));

    whiteWinButton_ = //: A button under a player's count that raises it by one.
        addButton(this, "Command2", tr("Win"), twipsRect(240, 1080, 615, 375));
    yellowWinButton_ = addButton(this, "Command3", tr("Win"), twipsRect(1200, 1080, 615, 375));
    whiteWinButton_->setFont(boldFont(8.25));
    yellowWinButton_->setFont(boldFont(8.25));
    connect(whiteWinButton_, &QPushButton::clicked, this, &ScoreBoard::countWhiteWin);
    connect(yellowWinButton_, &QPushButton::clicked, this, &ScoreBoard::countYellowWin);
    showCounts();
}

QList<QWidget*> ScoreBoard::tabStops() const {
    return {whiteWinButton_, yellowWinButton_};
}

void ScoreBoard::countWhiteWin() {
    ++whiteWins_;
    showCounts();
    announcer_.announce(winCount(Side::White, whiteWins_));
}

void ScoreBoard::countYellowWin() {
    ++yellowWins_;
    showCounts();
    announcer_.announce(winCount(Side::Yellow, yellowWins_));
}

void ScoreBoard::reset() {
    whiteWins_ = 0;
    yellowWins_ = 0;
    showCounts();
    //: Told after Reset Counter: both counts, as "White: 0 wins, Yellow: 0 wins".
    announcer_.announce(
        tr("%1, %2").arg(winCount(Side::White, whiteWins_), winCount(Side::Yellow, yellowWins_)));
}

void ScoreBoard::showCounts() {
    whiteCount_->setText(QString::number(whiteWins_));
    yellowCount_->setText(QString::number(yellowWins_));
    whiteWinButton_->setAccessibleDescription(winCount(Side::White, whiteWins_));
    yellowWinButton_->setAccessibleDescription(winCount(Side::Yellow, yellowWins_));
}

} // namespace kelvor
