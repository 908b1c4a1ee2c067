#include "desktop_colour_scheme.h"

#include "desktop/colour_scheme_portal.h"
#include "desktop/desktop_log.h"

#include <QApplication>
#include <QDBusConnection>
#include <QPalette>

namespace kelvor {

namespace {

bool isDark(const QPalette& colours) {
    return colours.color(QPalette::Window).lightness() < 128;
}

} // namespace

QPalette darkPalette() {
    // The colours of Qt's GTK platform theme under Adwaita's dark variant;
    // links a light blue that reads on the dark window.
    const QColor text(0xf0, 0xf0, 0xf0);
    const QColor window(0x32, 0x32, 0x32);
    QPalette dark(text, window, QColor(0x4b, 0x4b, 0x4b), QColor(0x21, 0x21, 0x21),
                  QColor(0x26, 0x26, 0x26), text, Qt::white, QColor(0x24, 0x24, 0x24), window);
    dark.setColor(QPalette::Midlight, QColor(0x2a, 0x2a, 0x2a));
    dark.setColor(QPalette::Shadow, QColor(0x19, 0x19, 0x19));
    dark.setColor(QPalette::AlternateBase, QColor(0x2b, 0x2b, 0x2b));
    dark.setColor(QPalette::Highlight, QColor(0x30, 0x8c, 0xc6));
    dark.setColor(QPalette::HighlightedText, text);
    dark.setColor(QPalette::Link, QColor(0x99, 0xc1, 0xf1));
    dark.setColor(QPalette::LinkVisited, QColor(0xdc, 0x8a, 0xdd));
    dark.setColor(QPalette::ToolTipBase, QColor(0x26, 0x26, 0x26));
    dark.setColor(QPalette::ToolTipText, text);
    dark.setColor(QPalette::PlaceholderText, QColor(0x9a, 0x9a, 0x99));
    const QColor disabled(0x91, 0x91, 0x90);
    for (const auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText}) {
        dark.setColor(QPalette::Disabled, role, disabled);
    }
    return dark;
}

void followDesktopColourScheme(QObject& owner) {
#if QT_VERSION < QT_VERSION_CHECK(6, 5, 0)
    auto* portal = new ColourSchemePortal(QDBusConnection::sessionBus(), &owner);
    QObject::connect(portal, &ColourSchemePortal::schemeChanged, &owner,
                     [ownDark = false](ColourScheme scheme) mutable {
                         if (scheme == ColourScheme::PreferDark) {
                             // A dark theme of the platform's own is kept as it is.
                             if (!ownDark && !isDark(QApplication::palette())) {
                                 qCInfo(lcDesktop) << "the desktop prefers dark windows";
                                 QApplication::setPalette(darkPalette());
                                 ownDark = true;
                             }
                         } else if (ownDark) {
                             // No colour set: every one is the platform's again.
                             qCInfo(lcDesktop) << "the desktop no longer prefers dark windows";
                             QApplication::setPalette(QPalette());
                             ownDark = false;
                         }
                     });
#else
    // Qt's platform themes follow the desktop's colour scheme themselves.
    Q_UNUSED(owner);
#endif
}

} // namespace kelvor
