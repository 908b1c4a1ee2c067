/*
 * Shows the rules on a white page: a larger heading above one label that holds all four rules as a
 * single text.
 */
#include "frmhelp1.h"

#include "child_window.h"
#include "form_label.h"
#include "ui/twips.h"

#include <QLabel>
#include <QPalette>
#include <QStringList>

namespace kelvor {

namespace {

const QString SansSerif = QStringLiteral("MS Sans Serif");

QString rules() {
    const QStringList rules = {
        QStringLiteral("1. The object of the game is to get one playing piece to the other side "
                       "of the playing board."),
        QStringLiteral("2. Pieces may move forward or side way to an un-occupied square."),
        QStringLiteral("3. Capture of an opponents piece is mandatory. Capture may be done only "
                       "on a diagonal move.To capture, move your piece into the space occupied "
                       "by your opponent."),
        QStringLiteral("4. By using the Cancel Last Move button, the last move may be canceled."),
    };
    // The break goes between rules and not after the last, so four rules have three empty lines
    // among them. Inside a rule, the label's word wrap breaks the lines.
    return rules.join(QStringLiteral("\r\n\r\n"));
}

} // namespace

frmHelp1::frmHelp1(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("frmHelp1"));
    setWindowTitle(QStringLiteral("Directions"));
    setFont(layoutFont(SansSerif, 12, true));

    QPalette colours = palette();
    colours.setColor(QPalette::Window, Qt::white);
    setPalette(colours);
    // Makes the page paint the white itself, which a child widget does not do by default.
    setAutoFillBackground(true);

    addLabel(this, "Label10", twipsRect(3960, 480, 2895, 615), layoutFont(SansSerif, 13.5, true))
        ->setText(QStringLiteral("The Rules"));
    // Here font() is the 12-point bold set on the page above; the heading has its own, at 13.5
    // points.
    addLabel(this, "Label3", twipsRect(1440, 1440, 8535, 3615), font())->setText(rules());

    addExitMenu(this);
}

} // namespace kelvor
