/*
 * Lays out a fixed welcome screen in the constructor: a tinted background and four labels in bold
 * italic serif type, placed by coordinates in twips.
 */
#include "freewelcome.h"

#include "form_label.h"
#include "ui/twips.h"
#include "version_text.h"

#include <QLabel>
#include <QPalette>

namespace kelvor {

namespace {

const QString Serif = QStringLiteral("Times New Roman");

} // namespace

FreeWelcome::FreeWelcome(QWidget* parent) : QWidget(parent) {
    setWindowTitle(QStringLiteral("Welcome"));
    setFont(layoutFont(Serif, 20.25, true));

    QPalette colours = palette();
    colours.setColor(QPalette::Window, QColor(192, 255, 255));
    setPalette(colours);
    // Qt leaves a child widget's background to its parent unless this is on, and the tint set
    // above would not show.
    setAutoFillBackground(true);

    // Used for the name and the version; the two lines below them keep addLabel's default
    // alignment.
    const Qt::Alignment centred = Qt::AlignHCenter | Qt::AlignTop;
    addLabel(this, "Label3", twipsRect(2520, 1560, 6495, 1215), layoutFont(Serif, 48, true, true),
             centred)
        ->setText(QStringLiteral("Kelvor"));
    addLabel(this, "Label5", twipsRect(3720, 4320, 4455, 495), layoutFont(Serif, 22.5, true, true),
             centred)
        ->setText(VersionText());
    addLabel(this, "Label4", twipsRect(3840, 5400, 5175, 495), layoutFont(Serif, 14.25, true, true))
        ->setText(QStringLiteral("Designed and written by"));
    addLabel(this, "Label1", twipsRect(4320, 6720, 3735, 495), layoutFont(Serif, 14.25, true, true))
        ->setText(QStringLiteral("the Kelvor authors"));
}

} // namespace kelvor
