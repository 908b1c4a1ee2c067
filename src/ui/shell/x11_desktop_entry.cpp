/*
 * Writes the application's desktop file name as a property on an X11 window, once under each of
 * two property names. The atoms for those names and for the text type are looked up first, and a
 * name without an atom is passed over.
 */
#include "x11_desktop_entry.h"

#include <QGuiApplication>
#include <QWidget>

#include <xcb/xcb.h>

#include <array>
#include <cstdlib>

namespace kelvor {

namespace {

// KDE's name for the entry and GTK's; the type both have.
constexpr std::array<const char*, 3> AtomNames = {"_KDE_NET_WM_DESKTOP_FILE", "_GTK_APPLICATION_ID",
                                                  "UTF8_STRING"};

} // namespace

void nameDesktopEntryOnX11Window(QWidget& window) {
    const auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    if (x11 == nullptr || x11->connection() == nullptr) {
        return;
    }
    xcb_connection_t* connection = x11->connection();
    // All questions first: one round trip.
    std::array<xcb_intern_atom_cookie_t, AtomNames.size()> cookies{};
    for (std::size_t i = 0; i < AtomNames.size(); ++i) {
        // The 0 is only_if_exists: the server makes an atom for a name it does not know yet.
        cookies[i] = xcb_intern_atom(connection, 0, qstrlen(AtomNames[i]), AtomNames[i]);
    }
    std::array<xcb_atom_t, AtomNames.size()> atoms{};
    for (std::size_t i = 0; i < AtomNames.size(); ++i) {
        xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(connection, cookies[i], nullptr);
        // A failed request gives a null reply, kept as XCB_ATOM_NONE; the caller owns the reply,
        // and free() accepts null.
        atoms[i] = reply != nullptr ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
        std::free(reply);
    }
    const xcb_atom_t utf8 = atoms.back();
    if (utf8 == XCB_ATOM_NONE) {
        return;
    }
    const QByteArray entry = QGuiApplication::desktopFileName().toUtf8();
    const auto id = static_cast<xcb_window_t>(window.winId());
    // Stops before the last atom, which is the type of the text and not a property.
    for (std::size_t i = 0; i + 1 < atoms.size(); ++i) {
        if (atoms[i] != XCB_ATOM_NONE) {
            xcb_change_property(connection, XCB_PROP_MODE_REPLACE, id, atoms[i], utf8, 8,
                                static_cast<uint32_t>(entry.size()), entry.constData());
        }
    }
    xcb_flush(connection);
}

} // namespace kelvor
