/*
 * Builds the whole welcome window in its constructor: four labels at places given in twips on one
 * canvas, which is then shown in a scrolling view. The calls that work on the canvas as a whole
 * come after the last label has been added.
 */
#include "welcome_screen.h"

#include "ui/common/fit_captions.h"
#include "ui/common/fonts.h"
#include "ui/common/layout_widgets.h"
#include "ui/common/read_when_shown.h"
#include "ui/common/readable_labels.h"
#include "ui/common/scrolling_canvas.h"
#include "ui/common/twips.h"
#include "version_text.h"

#include <QLabel>
#include <QPalette>

namespace kelvor {

WelcomeScreen::WelcomeScreen(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("FreeWelcome"));
    setWindowTitle(tr("Welcome"));
    setFont(layoutFont(SerifFamily, 20.25, true));

    setFixedBackground(this, QColor(192, 255, 255));

    // The labels keep their places; a small screen scrolls them.
    auto* canvas = new QWidget;
    // The canvas has no parent yet and so inherits no font from the window; it is given the same
    // one by hand.
    canvas->setFont(font());

    const Qt::Alignment centred = Qt::AlignHCenter | Qt::AlignTop;
    QLabel* title =
        addLabel(canvas, "Label3", QStringLiteral("Kelvor"), twipsRect(2520, 1560, 6495, 1215),
                 layoutFont(SerifFamily, 48, true, true), centred);
    // The version is put together by versionText() and is already translated when it arrives here.
    addLabel(canvas, "Label5", versionText(), twipsRect(3720, 4320, 4455, 495),
             layoutFont(SerifFamily, 22.5, true, true), centred);
    addLabel(canvas, "Label4", //: Read together with the next line, "the Kelvor authors".
             tr("Designed and written by"), twipsRect(3840, 5400, 5175, 495),
             layoutFont(SerifFamily, 14.25, true, true));
    addLabel(canvas, "Label1", tr("the Kelvor authors"), twipsRect(4320, 6720, 3735, 495),
             layoutFont(SerifFamily, 14.25, true, true));
    fitCaptions(canvas);
    makeLabelsReadable(canvas, title);
    showScrolling(this, canvas);
    readWhenShown(this);
}

} // namespace kelvor
