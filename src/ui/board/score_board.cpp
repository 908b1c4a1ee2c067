#include "score_board.h"

#include "ui/common/announcer.h"
#include "ui/common/fonts.h"
#include "ui/common/layout_widgets.h"
#include "ui/common/twips.h"

#include <QLabel>
#include <QPushButton>

namespace kelvor {

namespace {

QFont boldFont(qreal points) {
    return layoutFont(SansSerifFamily, points, true);
}

QLabel* addCentredLabel(QWidget* parent, const char* name, const QString& caption,
                        const QRect& where) {
    return addLabel(parent, name, caption, where, boldFont(9.75), Qt::AlignHCenter | Qt::AlignTop);
}

// Whose count a Win button raises and the count now, for screen readers:
// both buttons read "Win" on screen.
QString winCount(const char* player, qint64 wins) {
    return QStringLiteral("%1: %2 %3")
        .arg(QLatin1StringView(player), QString::number(wins),
             wins == 1 ? QStringLiteral("win") : QStringLiteral("wins"));
}

} // namespace

ScoreBoard::ScoreBoard(Announcer& announcer, QWidget* parent)
    : QGroupBox(QStringLiteral("Score Board"), parent), announcer_(announcer) {
    setObjectName(QStringLiteral("Frame1"));
    setFont(boldFont(12));
    setGeometry(twipsRect(8880, 2640, 2055, 1815));

    // "While" over White's count: the board has always read so (see README,
    // "Kept on purpose").
    addCentredLabel(this, "Label1", QStringLiteral("While"), twipsRect(120, 360, 855, 255));
    addCentredLabel(this, "Label2", QStringLiteral("Yellow"), twipsRect(1200, 360, 735, 255));
    whiteCount_ = addCentredLabel(this, "Label3", QString(), twipsRect(240, 720, 495, 375));
    yellowCount_ = addCentredLabel(this, "Label4", QString(), twipsRect(1200, 720, 615, 255));

    whiteWinButton_ =
        addButton(this, "Command2", QStringLiteral("Win"), twipsRect(240, 1080, 615, 375));
    yellowWinButton_ =
        addButton(this, "Command3", QStringLiteral("Win"), twipsRect(1200, 1080, 615, 375));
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
    announcer_.announce(winCount("White", whiteWins_));
}

void ScoreBoard::countYellowWin() {
    ++yellowWins_;
    showCounts();
    announcer_.announce(winCount("Yellow", yellowWins_));
}

void ScoreBoard::reset() {
    whiteWins_ = 0;
    yellowWins_ = 0;
    showCounts();
    announcer_.announce(winCount("White", whiteWins_) + QStringLiteral(", ") +
                        winCount("Yellow", yellowWins_));
}

void ScoreBoard::showCounts() {
    whiteCount_->setText(QString::number(whiteWins_));
    yellowCount_->setText(QString::number(yellowWins_));
    whiteWinButton_->setAccessibleDescription(winCount("White", whiteWins_));
    yellowWinButton_->setAccessibleDescription(winCount("Yellow", yellowWins_));
}

} // namespace kelvor
