#include "application_icon.h"

#include "icon_theme_files.h"
#include "ui/common/application_title.h"

#include <QApplication>
#include <QEvent>
#include <QIcon>
#include <QPixmap>
#include <QString>
#include <QTimer>
#include <QWidget>

namespace kelvor {

namespace {

// The sizes the window system gets, for task bars and window switchers. A
// 256-pixel one would cost most of a megabyte at the peak of start-up, for the
// rare switcher that shows an icon that large and can scale this one up.
constexpr int WindowIconSizes[] = {48, 64, 128};

QIcon builtInIcon() {
    QIcon icon;
    for (const int size : WindowIconSizes) {
        icon.addFile(QStringLiteral(":/icons/%1x%1/%2.png").arg(size).arg(DesktopEntryName),
                     QSize(size, size));
    }
    return icon;
}

// The theme's icon at the window system's sizes, or at as many of them as
// the theme has.
QIcon atWindowIconSizes(const QIcon& themed) {
    QIcon icon;
    for (const int size : WindowIconSizes) {
        const QPixmap picture = themed.pixmap(QSize(size, size), 1.0);
        if (!picture.isNull() && !icon.availableSizes().contains(picture.size())) {
            icon.addPixmap(picture);
        }
    }
    return icon;
}

// The program's icon from the desktop's icon theme, where it is installed;
// the copy built into the program for a run from the build folder.
QIcon applicationIcon() {
    const QString name = QString::fromLatin1(DesktopEntryName);
    // Qt's first look-up in a theme reads its whole index into thousands of
    // small strings: tens of milliseconds and most of a megabyte at start-up.
    // Where no theme has a file of the name, it could only give the built-in icon.
    if (!iconThemesHaveFile(name)) {
        return builtInIcon();
    }
    const QIcon themed = atWindowIconSizes(QIcon::fromTheme(name));
    return themed.isNull() ? builtInIcon() : themed;
}

// Waits for the first paint of the window it watches, then gives the icon
// once that paint is over, and goes.
class IconAfterFirstFrame : public QObject {
  public:
    explicit IconAfterFirstFrame(QWidget& window) : QObject(&window) {
        window.installEventFilter(this);
        // A window that is not painted soon still gets its icon.
        QTimer::singleShot(1000, this, &IconAfterFirstFrame::giveIcon);
    }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint) {
            watched->removeEventFilter(this);
            // Queued: the children paint, and the frame reaches the screen, first.
            QMetaObject::invokeMethod(this, &IconAfterFirstFrame::giveIcon, Qt::QueuedConnection);
        }
        return false;
    }

  private:
    void giveIcon() {
        if (!given_) {
            given_ = true;
            QApplication::setWindowIcon(applicationIcon());
            deleteLater();
        }
    }

    bool given_ = false;
};

} // namespace

void giveApplicationIconAfterFirstFrame(QWidget& window) {
    new IconAfterFirstFrame(window);
}

} // namespace kelvor
