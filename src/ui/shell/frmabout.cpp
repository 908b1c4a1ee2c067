/*
 * Builds the About box in its constructor and handles its two buttons. Enter and Escape that reach
 * the box are turned into a click on OK, so keyboard and mouse close it through the same slot,
 * which then emits the signal. The other button calls the starter handed in at construction and
 * shows a message when that does not succeed. The child widgets belong to the box through Qt's
 * parent links.
 */
#include "frmabout.h"

#include "app_title.h"
#include "child_window.h"
#include "form_label.h"
#include "game/app_file_path.h"
#include "line_shape.h"
#include "link_label.h"
#include "message.h"
#include "notes_page.h"
#include "ui/twips.h"
#include "version_text.h"

#include <QKeyEvent>
#include <QLabel>
#include <QPalette>
#include <QPixmap>
#include <QPushButton>

#include <utility>

namespace kelvor {

namespace {

// Changes just the text role in a copy of the label's palette, so its other colours stay as they
// were. The caller sets the caption through the returned pointer.
QLabel* addBlackLabel(QWidget* parent, const char* name, const QRect& where) {
    QLabel* label = addLabel(parent, name, where, parent->font());
    QPalette colours = label->palette();
    colours.setColor(QPalette::WindowText, Qt::black);
    label->setPalette(colours);
    return label;
}

QPushButton* addButton(QWidget* parent, const char* name, const QString& caption,
                       const QRect& where) {
    auto* button = new QPushButton(caption, parent);
    button->setObjectName(QString::fromLatin1(name));
    button->setGeometry(where);
    // Enter presses the button that has the focus, as in a dialog.
    button->setAutoDefault(true);
    return button;
}

} // namespace

frmAbout::frmAbout(const AppFilePath& files, SysInfoStarter sysInfo, QWidget* parent)
    : QWidget(parent), sysInfo_(std::move(sysInfo)) {
    setObjectName(QStringLiteral("frmAbout"));
    setFont(layoutFont(QStringLiteral("MS Sans Serif"), 8.25, false));

    const QString title = QString::fromLatin1(ApplicationTitle);

    auto* picIcon = new QLabel(this);
    picIcon->setObjectName(QStringLiteral("picIcon"));
    // A label does not fill its background by default; without this the grey set below would not
    // show behind the picture.
    picIcon->setAutoFillBackground(true);
    QPalette greyBack = picIcon->palette();
    greyBack.setColor(QPalette::Window, QColor(192, 192, 192));
    picIcon->setPalette(greyBack);
    // The path goes through UTF-16, the form QString holds, so letters outside a local 8-bit
    // encoding survive.
    const QPixmap logo(QString::fromStdU16String(files("logo.bmp").generic_u16string()));
    picIcon->setPixmap(logo);
    picIcon->move(twipsPoint(120, 240));
    // A null pixmap means the logo could not be loaded. Its size would be empty, so the label
    // takes a fixed 495 by 495 twips and shows as a grey square.
    picIcon->resize(logo.isNull() ? twipsSize(495, 495) : logo.size());

    addBlackLabel(this, "lblTitle", twipsRect(1650, 240, 3135, 480))->setText(title);
    addLabel(this, "lblVersion", twipsRect(1650, 780, 4095, 225), font())->setText(VersionText());
    setWindowTitle(QStringLiteral("About ") + title);
    addBlackLabel(this, "lblDescription", twipsRect(1650, 1125, 2895, 1050))
        ->setText(QStringLiteral("A board game for two players.\r\n"
                                 "Written by the Kelvor authors."));
    addBlackLabel(this, "lblDisclaimer", twipsRect(255, 2880, 3870, 825))
        ->setText(QStringLiteral("Kelvor may be copied and passed on freely, as it is. "
                                 "It comes with no warranty of any kind."));

    auto* link = new LinkLabel(this);
    link->setObjectName(QStringLiteral("lblLink"));
    link->setGeometry(twipsRect(1560, 2400, 3135, 255));
    link->setAddress(notesPageAddress(files));

    // An etched separator: a white line two pixels deep with a grey one on its top row.
    const int separatorTop = fromTwips(2760);
    // Each width is the right end minus the left: 5657 - 240 = 5417 twips here and 5657 - 225 =
    // 5432 for the grey line, so both are laid out to end at 5657. The grey line is created second
    // because later siblings are drawn over earlier ones; in the other order white would cover it.
    auto* white = new LineShape(QPoint(fromTwips(240), separatorTop), fromTwips(5657 - 240), 2,
                                Qt::white, this);
    white->setObjectName(QStringLiteral("Line1(0)"));
    auto* grey = new LineShape(QPoint(fromTwips(225), separatorTop), fromTwips(5657 - 225), 1,
                               QColor(128, 128, 128), this);
    grey->setObjectName(QStringLiteral("Line1(1)"));

    cmdOK_ = addButton(this, "cmdOK", QStringLiteral("OK"), twipsRect(4245, 2880, 1467, 345));
    cmdOK_->setDefault(true);
    auto* cmdSysInfo = addButton(this, "cmdSysInfo", QStringLiteral("&System Info..."),
                                 twipsRect(4260, 3315, 1452, 345));

    connect(cmdOK_, &QPushButton::clicked, this, &frmAbout::cmdOK_Click);
    connect(cmdSysInfo, &QPushButton::clicked, this, &frmAbout::StartSysInfo);
    // Focus given to the box goes on to OK.
    setFocusProxy(cmdOK_);
}

void frmAbout::StartSysInfo() {
    bool started = false;
    try {
        // An empty starter is not called. It ends in the same message as one that returns false or
        // throws, and no exception leaves this slot, which Qt does not support.
        started = sysInfo_ && sysInfo_();
    } catch (...) {
        started = false;
    }
    if (!started) {
        showMessage(this, QStringLiteral("System Information Is Unavailable At This Time"));
    }
}

// The signal goes out last, so a listener hears of it after the closing call has returned.
void frmAbout::cmdOK_Click() {
    closeChildWindow(this);
    emit dismissed();
}

void frmAbout::keyPressEvent(QKeyEvent* event) {
    // OK is both the default and the cancel button; a focused button takes
    // Enter itself before it gets here.
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Escape:
        // Goes through the button's clicked signal, and so ends in cmdOK_Click just as a mouse
        // press does.
        cmdOK_->click();
        return;
    default:
        QWidget::keyPressEvent(event);
    }
}

} // namespace kelvor
