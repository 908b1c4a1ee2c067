#include "welcome_screen.h"

#include "ui/common/fit_captions.h"
#include "ui/common/fonts.h"
#include "ui/common/layout_widgets.h"
#include "ui/common/read_when_shown.h"
#include "ui/common/readable_labels.h"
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

    const Qt::Alignment centred = Qt::AlignHCenter | Qt::AlignTop;
    QLabel* title =
        addLabel(this, "Label3", QStringLiteral("Kelvor"), twipsRect(2520, 1560, 6495, 1215),
                 layoutFont(SerifFamily, 48, true, true), centred);
    addLabel(this, "Label5", versionText(), twipsRect(3720, 4320, 4455, 495),
             layoutFont(SerifFamily, 22.5, true, true), centred);
    addLabel(this, "Label4", //: Read together with the next line, "the Kelvor authors".
             tr("Designed and written by"), twipsRect(3840, 5400, 5175, 495),
             layoutFont(SerifFamily, 14.25, true, true));
    addLabel(this, "Label1", tr("the Kelvor authors"), twipsRect(4320, 6720, 3735, 495),
             layoutFont(SerifFamily, 14.25, true, true));
    fitCaptions(this);
    makeLabelsReadable(this, title);
    readWhenShown(this);
}

} // namespace kelvor
