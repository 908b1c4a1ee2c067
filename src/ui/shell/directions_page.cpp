#include "directions_page.h"

#include "ui/common/child_window.h"
#include "ui/common/fit_captions.h"
#include "ui/common/fonts.h"
#include "ui/common/layout_widgets.h"
#include "ui/common/read_when_shown.h"
#include "ui/common/readable_labels.h"
#include "ui/common/twips.h"

#include <QLabel>
#include <QPalette>
#include <QStringList>

namespace kelvor {

namespace {

// The page's English wording, "side way" and the missing space included, is
// the game's own (see README, "Kept on purpose"); other languages say it
// their own way.
QString rules() {
    const QStringList rules = {
        DirectionsPage::tr("1. The object of the game is to get one playing piece to the other "
                           "side of the playing board."),
        DirectionsPage::tr("2. Pieces may move forward or side way to an un-occupied square."),
        //: The English lacks a space after "move." on purpose; write it as a sound sentence.
        DirectionsPage::tr("3. Capture of an opponents piece is mandatory. Capture may be done "
                           "only on a diagonal move.To capture, move your piece into the space "
                           "occupied by your opponent."),
        //: "Cancel Last Move" is the caption of the Playing Board's button.
        DirectionsPage::tr("4. By using the Cancel Last Move button, the last move may be "
                           "canceled."),
    };
    return rules.join(QStringLiteral("\r\n\r\n"));
}

} // namespace

DirectionsPage::DirectionsPage(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("frmHelp1"));
    setWindowTitle(tr("Directions"));
    setFont(layoutFont(SansSerifFamily, 12, true));

    setFixedBackground(this, Qt::white);

    addLabel(this, "Label10", tr("The Rules"), twipsRect(3960, 480, 2895, 615),
             layoutFont(SansSerifFamily, 13.5, true));
    addLabel(this, "Label3", rules(), twipsRect(1440, 1440, 8535, 3615), font());
    addExitMenu(this);
    fitCaptions(this);
    // The heading and the rules are Tab stops a screen reader reads.
    makeLabelsReadable(this, nullptr);
    readWhenShown(this);
}

} // namespace kelvor
