#include "announcer.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QWidget>

namespace kelvor {

#if QT_VERSION < QT_VERSION_CHECK(6, 8, 0)
namespace {

// Screen readers present a notification the moment it shows, reading its
// name. The toolkit's name-change signal would be the plain way, but Qt
// 6.4's AT-SPI bridge sends it with an object reference where the text
// belongs, and Orca drops it; Qt 6.8 has announcement events instead.
class AnnouncementRegion : public QWidget {
  public:
    explicit AnnouncementRegion(QWidget* parent) : QWidget(parent) {
        setObjectName(QStringLiteral("announcement"));
        // Nothing to draw, nothing to click, never the focus.
        setFixedSize(0, 0);
        setFocusPolicy(Qt::NoFocus);
        setAttribute(Qt::WA_TransparentForMouseEvents);
    }
};

class AnnouncementInterface : public QAccessibleWidget {
  public:
    explicit AnnouncementInterface(QWidget* region)
        : QAccessibleWidget(region, QAccessible::Notification) {}
    QString text(QAccessible::Text kind) const override {
        return kind == QAccessible::Name ? widget()->accessibleName() : QString();
    }
};

QAccessibleInterface* announcementInterface(const QString&, QObject* object) {
    auto* region = dynamic_cast<AnnouncementRegion*>(object);
    return region != nullptr ? new AnnouncementInterface(region) : nullptr;
}

void installAnnouncementInterface() {
    static const bool installed = [] {
        QAccessible::installFactory(announcementInterface);
        return true;
    }();
    Q_UNUSED(installed);
}

} // namespace
#endif

Announcer::Announcer(QWidget* window) : QObject(window), window_(window) {
#if QT_VERSION < QT_VERSION_CHECK(6, 8, 0)
    installAnnouncementInterface();
    region_ = new AnnouncementRegion(window);
    region_->hide();
#endif
}

void Announcer::announce(const QString& text) {
    if (text.isEmpty()) {
        return;
    }
    if (pending_.isEmpty()) {
        QMetaObject::invokeMethod(this, &Announcer::speakPending, Qt::QueuedConnection);
    }
    pending_.append(text);
}

void Announcer::speakPending() {
    last_ = pending_.join(QLatin1Char(' '));
    pending_.clear();
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
    QAccessibleAnnouncementEvent event(window_, last_);
    QAccessible::updateAccessibility(&event);
#else
    // Shown again with its new name: read out as a new notification.
    region_->hide();
    region_->setAccessibleName(last_);
    region_->show();
#endif
}

} // namespace kelvor
