#pragma once

#include <QAccessible>
#include <QString>

#include <optional>

namespace kelvor::test {

// What an accessibility event gives screen readers to say at once, if it is an
// announcement: from Qt 6.8 an announcement event, before it a notification
// that shows, read out by its name.
inline std::optional<QString> announcedText(QAccessibleEvent* event) {
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
    if (event->type() == QAccessible::Announcement) {
        return static_cast<QAccessibleAnnouncementEvent*>(event)->message();
    }
#else
    QAccessibleInterface* face = event->accessibleInterface();
    if (event->type() == QAccessible::ObjectShow && face != nullptr &&
        face->role() == QAccessible::Notification) {
        return face->text(QAccessible::Name);
    }
#endif
    return std::nullopt;
}

} // namespace kelvor::test
