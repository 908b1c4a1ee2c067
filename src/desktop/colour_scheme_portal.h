#pragma once

#include <QDBusConnection>
#include <QDBusMessage>
#include <QObject>

class QVariant;

namespace kelvor {

// The desktop's wish for light or dark windows (GNOME's "Dark style"), with
// the numbers of the settings portal's org.freedesktop.appearance color-scheme.
enum class ColourScheme { NoPreference = 0, PreferDark = 1, PreferLight = 2 };

// The scheme a portal's answer names: a number, inside as many variants as
// the portal wraps it in; anything else is no preference.
ColourScheme colourSchemeFrom(const QVariant& answer);

// Asks the settings portal on `bus` for the desktop's colour scheme without
// waiting for the answer, and follows its changes: schemeChanged() each time
// the answer or a change arrives. Without a bus or a portal it never comes.
class ColourSchemePortal : public QObject {
    Q_OBJECT
  public:
    explicit ColourSchemePortal(const QDBusConnection& bus, QObject* parent = nullptr);

  signals:
    void schemeChanged(kelvor::ColourScheme scheme);

  private slots:
    void settingChanged(const QDBusMessage& change);

  private:
    void askOnce();

    QDBusConnection bus_;
    // A change that arrived first is newer than the answer to the question.
    bool changeSeen_ = false;
};

} // namespace kelvor
