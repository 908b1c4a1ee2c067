#include "about_box.h"

#include "files/program_folder.h"
#include "files/regular_file.h"
#include "line_shape.h"
#include "link_label.h"
#include "notes_page.h"
#include "ui/common/application_title.h"
#include "ui/common/child_window.h"
#include "ui/common/fit_captions.h"
#include "ui/common/fonts.h"
#include "ui/common/layout_widgets.h"
#include "ui/common/legible_text.h"
#include "ui/common/message_box.h"
#include "ui/common/picture_file.h"
#include "ui/common/pictures_log.h"
#include "ui/common/readable_labels.h"
#include "ui/common/twips.h"
#include "version_text.h"

#include <QKeyEvent>
#include <QKeySequence>
#include <QLabel>
#include <QPalette>
#include <QPixmap>
#include <QPushButton>

#include <filesystem>
#include <string>
#include <utility>

namespace kelvor {

namespace {

// Black text where the desktop's background lets it be read, as on a light
// theme; the desktop's own text colour where not.
QLabel* addBlackLabel(QWidget* parent, const char* name, const QString& caption,
                      const QRect& where) {
    QLabel* label = addLabel(parent, name, caption, where, parent->font());
    keepTextLegible(label, [](const QPalette& desktop) {
        return QList<QColor>{QColor(Qt::black), desktop.color(QPalette::WindowText)};
    });
    return label;
}

QPushButton* addDialogButton(QWidget* parent, const char* name, const QString& caption,
                             const QRect& where) {
    QPushButton* button = addButton(parent, name, caption, where);
    // Enter presses the button that has the focus, as in a dialog.
    button->setAutoDefault(true);
    return button;
}

// The logo, or no picture when it cannot be read: the box shows without it.
// Opened through the path's bytes, so that a folder name in any encoding works.
QPixmap readLogo(const std::filesystem::path& path) {
    // The logo is shown as it is, and never needs more than the whole box.
    constexpr QSize Box(fromTwips(5865), fromTwips(4125));
    constexpr PictureLimits LogoLimits{Box, 1 << 20, qint64(Box.width()) * Box.height()};
    const RegularFile file(path);
    std::string problem;
    const QImage logo = readPictureFile(file, LogoLimits, problem);
    if (logo.isNull()) {
        qCWarning(lcPictures, "cannot read the logo %s: %s", path.c_str(), problem.c_str());
    }
    return QPixmap::fromImage(logo);
}

} // namespace

AboutBox::AboutBox(const ProgramFolder& folder, const LinkOpener& opener, SysInfoStarter sysInfo,
                   QWidget* parent)
    : QWidget(parent), sysInfo_(std::move(sysInfo)) {
    setObjectName(QStringLiteral("frmAbout"));
    setFont(layoutFont(SansSerifFamily, 8.25, false));

    const QString title = QString::fromLatin1(ApplicationTitle);

    auto* logo = new QLabel(this);
    logo->setObjectName(QStringLiteral("picIcon"));
    setColour(logo, QPalette::Window, QColor(192, 192, 192));
    const QPixmap logoPicture = readLogo(folder.file("logo.bmp"));
    logo->setPixmap(logoPicture);
    logo->move(twipsPoint(120, 240));
    logo->resize(logoPicture.isNull() ? twipsSize(495, 495) : logoPicture.size());

    addBlackLabel(this, "lblTitle", title, twipsRect(1650, 240, 3135, 480));
    addLabel(this, "lblVersion", versionText(), twipsRect(1650, 780, 4095, 225), font());
    //: The About box's caption; %1 is the program's name.
    setWindowTitle(tr("About %1").arg(title));
    addBlackLabel(this, "lblDescription",
                  tr("A board game for two players.\r\n"
                     "Written by the Kelvor authors."),
                  twipsRect(1650, 1125, 2895, 1050));
    addBlackLabel(this, "lblDisclaimer",
                  tr("Kelvor may be copied and passed on freely, as it is. "
                     "It comes with no warranty of any kind."),
                  twipsRect(255, 2880, 3870, 825));

    auto* link = new LinkLabel(opener, this);
    link->setObjectName(QStringLiteral("lblLink"));
    link->setGeometry(twipsRect(1560, 2400, 3135, 255));
    link->setAddress(notesPageAddress(folder));

    // An etched separator: a white line two pixels deep with a grey one on its top row.
    const int separatorTop = fromTwips(2760);
    auto* white = new LineShape(QPoint(fromTwips(240), separatorTop), fromTwips(5657 - 240), 2,
                                Qt::white, this);
    white->setObjectName(QStringLiteral("Line1(0)"));
    auto* grey = new LineShape(QPoint(fromTwips(225), separatorTop), fromTwips(5657 - 225), 1,
                               QColor(128, 128, 128), this);
    grey->setObjectName(QStringLiteral("Line1(1)"));

    okButton_ = addDialogButton(this, "cmdOK", tr("OK"), twipsRect(4245, 2880, 1467, 345));
    okButton_->setDefault(true);
    sysInfoButton_ = addDialogButton(this, "cmdSysInfo", tr("&System Info..."),
                                     twipsRect(4260, 3315, 1452, 345));

    connect(okButton_, &QPushButton::clicked, this, &AboutBox::dismiss);
    connect(sysInfoButton_, &QPushButton::clicked, this, &AboutBox::startSystemInformation);
    // The room inside the box's frame, where the frame will show it: a
    // caption that grows is kept within it.
    resize(twipsSize(5745, 3705));
    // OK keeps the focus (Enter and Esc press it) and reads the box's text
    // to a screen reader; Tab reaches each line.
    fitCaptions(this);
    setFocusProxy(okButton_);
    makeLabelsReadable(this, okButton_);
    okButton_->setAccessibleDescription(labelsText(this));
}

void AboutBox::startSystemInformation() {
    bool started = false;
    try {
        started = sysInfo_ && sysInfo_();
    } catch (...) {
        started = false;
    }
    if (!started) {
        showMessage(this, tr("System Information Is Unavailable At This Time"));
    }
}

void AboutBox::dismiss() {
    closeChildWindow(this);
    emit dismissed();
}

namespace {

// Alt with the letter of `button`'s caption ("S" of "&System Info...", or
// whatever letter the player's language gives it).
bool isButtonLetter(const QKeyEvent* key, const QAbstractButton* button) {
    const QKeySequence letter = QKeySequence::mnemonic(button->text());
    return key->modifiers() == Qt::AltModifier && !letter.isEmpty() &&
           letter[0].key() == Qt::Key(key->key());
}

} // namespace

bool AboutBox::event(QEvent* event) {
    // The frame's "Start" menu item has the letter S too: inside the box,
    // System Info's letter is the box's own.
    if (event->type() == QEvent::ShortcutOverride &&
        isButtonLetter(static_cast<QKeyEvent*>(event), sysInfoButton_)) {
        event->accept();
        return true;
    }
    return QWidget::event(event);
}

void AboutBox::keyPressEvent(QKeyEvent* event) {
    if (isButtonLetter(event, sysInfoButton_)) {
        sysInfoButton_->click();
        return;
    }
    // OK is both the default and the cancel button; a focused button takes
    // Enter itself before it gets here.
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Escape:
        okButton_->click();
        return;
    default:
        QWidget::keyPressEvent(event);
    }
}

} // namespace kelvor
