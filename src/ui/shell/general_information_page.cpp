/*
 * Lays out a page of numbered notes on a white background, with a link to the notes page set into
 * item 2. The constructor works in two stages: it first places the labels and the link at fixed
 * coordinates in twips, then adjusts the finished page as a whole. The second stage works on
 * widgets that already exist, so a new label belongs before it.
 */
#include "general_information_page.h"

#include "link_label.h"
#include "notes_page.h"
#include "ui/common/child_window.h"
#include "ui/common/fit_captions.h"
#include "ui/common/follow_baseline.h"
#include "ui/common/fonts.h"
#include "ui/common/layout_widgets.h"
#include "ui/common/read_when_shown.h"
#include "ui/common/readable_labels.h"
#include "ui/common/twips.h"

#include <QLabel>
#include <QPalette>

namespace kelvor {

GeneralInformationPage::GeneralInformationPage(const ProgramFolder& folder,
                                               const LinkOpener& opener, QWidget* parent)
    : QWidget(parent) {
    setObjectName(QStringLiteral("frmhelp"));
    setWindowTitle(tr("Help 1 -- General Information"));
    setFont(layoutFont(SansSerifFamily, 12, true));

    setFixedBackground(this, Qt::white);

    const QFont page = font();
    const QFont contact = layoutFont(SansSerifFamily, 12, true, true);

    // This label and the next are kept by pointer because the steps at the end need them.
    QLabel* first = addLabel(this, "Label1", tr("1. Kelvor may be copied and passed on freely."),
                             twipsRect(720, 360, 7815, 255), page);
    QLabel* second =
        addLabel(this, "Label3", //: Followed on the same line by a link to the notes page.
                 tr("2. Other software is available at:  "), twipsRect(720, 1200, 4215, 375), page);

    // Item 2's label runs from 720 to 720 + 4215 = 4935 twips and the link starts at 4920, so the
    // two meet.
    auto* link = new LinkLabel(opener, this);
    link->setObjectName(QStringLiteral("lblLink"));
    link->setGeometry(twipsRect(4920, 1200, 4575, 375));
    link->setAddress(notesPageAddress(folder));

    addLabel(this, "Label4", tr("3. Kelvor was designed and written by the Kelvor authors."),
             twipsRect(720, 1800, 8055, 375), page);
    addLabel(this, "Label5", tr("4. Direct all questions to:"), twipsRect(720, 2400, 5415, 255),
             page);
    addLabel(this, "Label6", //: This line and the next three make one sentence: "The Kelvor authors
                             //: / by way of the notes / page linked / above."
             tr("The Kelvor authors"), twipsRect(3720, 3480, 4215, 255), contact);
    addLabel(this, "Label7", tr("by way of the notes"), twipsRect(3720, 3840, 3015, 495), contact);
    addLabel(this, "Label8", tr("page linked"), twipsRect(3720, 4200, 1575, 375), contact);
    addLabel(this, "Label9", tr("above."), twipsRect(3720, 4560, 1935, 375), contact);

    addExitMenu(this);
    // Gets just the page, so the captions have to be on it by now. The link is lined up
    // afterwards, with the label as this step leaves it.
    fitCaptions(this);
    // The link goes on with item 2's line.
    followBaseline(link, second);
    makeLabelsReadable(this, first);
    readWhenShown(this);
}

} // namespace kelvor
