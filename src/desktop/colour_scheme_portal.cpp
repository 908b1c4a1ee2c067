/*
 * Turns the settings portal's replies and change signals into schemeChanged(). The constructor
 * subscribes to the signal before it sends its one question, so that a change made in between is
 * not missed. Both paths decode their value with colourSchemeFrom(), and changeSeen_ keeps a late
 * reply from undoing a newer change.
 */
#include "colour_scheme_portal.h"

#include "desktop_log.h"

#include <QDBusError>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusVariant>
#include <QVariant>

namespace kelvor {

namespace {

const QString PortalService = QStringLiteral("org.freedesktop.portal.Desktop");
const QString PortalPath = QStringLiteral("/org/freedesktop/portal/desktop");
const QString SettingsInterface = QStringLiteral("org.freedesktop.portal.Settings");
const QString AppearanceGroup = QStringLiteral("org.freedesktop.appearance");
const QString ColourSchemeKey = QStringLiteral("color-scheme");

} // namespace

ColourScheme colourSchemeFrom(const QVariant& answer) {
    QVariant value = answer;
    // Read() wraps the value in a second variant, ReadOne() and the signal not.
    while (value.metaType() == QMetaType::fromType<QDBusVariant>()) {
        value = value.value<QDBusVariant>().variant();
    }
    // The type must match exactly: a signed 1 or the text "1" gives NoPreference, though QVariant
    // could convert both.
    if (value.metaType() != QMetaType::fromType<uint>()) {
        return ColourScheme::NoPreference;
    }
    switch (value.toUInt()) {
    case 1:
        return ColourScheme::PreferDark;
    case 2:
        return ColourScheme::PreferLight;
    // 0 ends here, and so does a number without a meaning here, such as 3.
    default:
        return ColourScheme::NoPreference;
    }
}

ColourSchemePortal::ColourSchemePortal(const QDBusConnection& bus, QObject* parent)
    : QObject(parent), bus_(bus) {
    if (!bus_.isConnected()) {
        qCInfo(lcDesktop) << "no session bus: the colour scheme stays the platform's";
        return;
    }
    // The whole message: its value's variant is unwrapped here.
    if (!bus_.connect(PortalService, PortalPath, SettingsInterface,
                      QStringLiteral("SettingChanged"), this, SLOT(settingChanged(QDBusMessage)))) {
        // Not fatal: the question below still goes out, so the present scheme can be learned even
        // if later changes cannot.
        qCWarning(lcDesktop) << "cannot follow the settings portal's changes:"
                             << bus_.lastError().message();
    }
    askOnce();
}

void ColourSchemePortal::askOnce() {
    // Read(), which every version of the portal has; ReadOne() came later.
    QDBusMessage question = QDBusMessage::createMethodCall(
        PortalService, PortalPath, SettingsInterface, QStringLiteral("Read"));
    question << AppearanceGroup << ColourSchemeKey;
    // As a child of this object the watcher dies with it, so the lambda never runs on a destroyed
    // portal.
    auto* pending = new QDBusPendingCallWatcher(bus_.asyncCall(question), this);
    connect(pending, &QDBusPendingCallWatcher::finished, this,
            [this](QDBusPendingCallWatcher* call) {
                // Deferred, because the watcher is still emitting finished() here.
                call->deleteLater();
                const QDBusMessage answer = call->reply();
                if (answer.type() != QDBusMessage::ReplyMessage || answer.arguments().isEmpty()) {
                    qCInfo(lcDesktop)
                        << "no colour scheme from the settings portal:" << answer.errorMessage();
                    return;
                }
                if (!changeSeen_) {
                    emit schemeChanged(colourSchemeFrom(answer.arguments().constFirst()));
                }
            });
}

void ColourSchemePortal::settingChanged(const QDBusMessage& change) {
    // group, key, value
    const QList<QVariant> arguments = change.arguments();
    // The signal also reports other settings; the size is tested first so that the indexing stays
    // in range.
    if (arguments.size() == 3 && arguments[0].toString() == AppearanceGroup &&
        arguments[1].toString() == ColourSchemeKey) {
        changeSeen_ = true;
        emit schemeChanged(colourSchemeFrom(arguments[2]));
    }
}

} // namespace kelvor
