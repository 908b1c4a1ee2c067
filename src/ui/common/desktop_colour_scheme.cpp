#include "desktop_colour_scheme.h"

#include "desktop/colour_scheme_portal.h"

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
    const QColor text(0xee, 0xee, 0xec);
    const QColor window(0x35, 0x35, 0x35);
    QPalette dark(text, window, QColor(0x4f, 0x4f, 0x4f), QColor(0x23, 0x23, 0x23),
                  QColor(0x2a, 0x2a, 0x2a), text, Qt::white, QColor(0x2d, 0x2d, 0x2d), window);
    dark.setColor(QPalette::Button, QColor(0x3a, 0x3a, 0x3a));
    dark.setColor(QPalette::ButtonText, text);
    dark.setColor(QPalette::AlternateBase, QColor(0x38, 0x38, 0x38));
    dark.setColor(QPalette::Highlight, QColor(0x15, 0x53, 0x9e));
    dark.setColor(QPalette::HighlightedText, Qt::white);
    dark.setColor(QPalette::Link, QColor(0x99, 0xc1, 0xf1));
    dark.setColor(QPalette::LinkVisited, QColor(0xdc, 0x8a, 0xdd));
    dark.setColor(QPalette::ToolTipBase, QColor(0x26, 0x26, 0x26));
    dark.setColor(QPalette::ToolTipText, Qt::white);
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
                                 QApplication::setPalette(darkPalette());
                                 ownDark = true;
                             }
                         } else if (ownDark) {
                             // No colour set: every one is the platform's again.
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
