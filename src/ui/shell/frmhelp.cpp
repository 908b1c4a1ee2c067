/*
 * Fills a white page with numbered notes, all of it in the constructor: fixed labels, one link
 * among them and an exit menu. Item 2 is split between a label and the link beside it, and the
 * contact text runs over four labels, so a change of wording or position has to take in the
 * neighbouring pieces.
 */
#include "frmhelp.h"

#include "child_window.h"
#include "form_label.h"
#include "link_label.h"
#include "notes_page.h"
#include "ui/twips.h"

#include <QLabel>
#include <QPalette>

namespace kelvor {

namespace {

const QString SansSerif = QStringLiteral("MS Sans Serif");

} // namespace

frmhelp::frmhelp(const AppFilePath& files, QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("frmhelp"));
    setWindowTitle(QStringLiteral("Help 1 -- General Information"));
    setFont(layoutFont(SansSerif, 12, true));

    QPalette colours = palette();
    colours.setColor(QPalette::Window, Qt::white);
    setPalette(colours);
    // As a child widget the page would otherwise leave its background to its parent, and the white
    // would not show.
    setAutoFillBackground(true);

    const QFont page = font();
    const QFont contact = layoutFont(SansSerif, 12, true, true);

    addLabel(this, "Label1", twipsRect(720, 360, 7815, 255), page)
        ->setText(QStringLiteral("1. Kelvor may be copied and passed on freely."));
    addLabel(this, "Label3", twipsRect(720, 1200, 4215, 375), page)
        ->setText(QStringLiteral("2. Other software is available at:  "));

    // Item 2's label starts at 720 and is 4215 twips wide, so it ends at 4935; the link starts at
    // 4920 with the same top, 1200, and reads on in the same line.
    auto* link = new LinkLabel(this);
    link->setObjectName(QStringLiteral("lblLink"));
    link->setGeometry(twipsRect(4920, 1200, 4575, 375));
    link->setAddress(notesPageAddress(files));

    addLabel(this, "Label4", twipsRect(720, 1800, 8055, 375), page)
        ->setText(QStringLiteral("3. Kelvor was designed and written by the Kelvor authors."));
    addLabel(this, "Label5", twipsRect(720, 2400, 5415, 255), page)
        ->setText(QStringLiteral("4. Direct all questions to:"));
    // The first of four labels that make one sentence, their tops 360 twips apart: 3480, 3840,
    // 4200 and 4560.
    addLabel(this, "Label6", twipsRect(3720, 3480, 4215, 255), contact)
        ->setText(QStringLiteral("The Kelvor authors"));
    addLabel(this, "Label7", twipsRect(3720, 3840, 3015, 495), contact)
        ->setText(QStringLiteral("by way of the notes"));
    addLabel(this, "Label8", twipsRect(3720, 4200, 1575, 375), contact)
        ->setText(QStringLiteral("page linked"));
    addLabel(this, "Label9", twipsRect(3720, 4560, 1935, 375), contact)
        ->setText(QStringLiteral("above."));

    addExitMenu(this);
}

} // namespace kelvor
