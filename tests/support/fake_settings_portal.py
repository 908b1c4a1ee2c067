#!/usr/bin/python3
"""A settings portal of the test's own on the session bus: answers
org.freedesktop.appearance color-scheme as xdg-desktop-portal does for GNOME's
"Dark style" (Read wraps the value in a second variant, as Debian 12's portal
does), and announces a new value with SettingChanged when told to through
org.kelvor.test.FakePortal.SetColourScheme.

Prints "ready" once it owns its name. With --slow every answer to Read comes
after a minute, as from a portal that hangs.

Usage: fake_settings_portal.py COLOUR_SCHEME [--slow]
"""

import sys

import dbus
import dbus.mainloop.glib
import dbus.service
from gi.repository import GLib

SETTINGS = "org.freedesktop.portal.Settings"
APPEARANCE = "org.freedesktop.appearance"
KEY = "color-scheme"


class Portal(dbus.service.Object):
    def __init__(self, bus, scheme, slow):
        super().__init__(bus, "/org/freedesktop/portal/desktop")
        self.scheme = scheme
        self.slow = slow

    def value(self, namespace, key):
        if (namespace, key) != (APPEARANCE, KEY):
            raise dbus.exceptions.DBusException(
                "Requested setting not found", name="org.freedesktop.portal.Error.NotFound")
        return dbus.UInt32(self.scheme)

    @dbus.service.method(SETTINGS, in_signature="ss", out_signature="v",
                         async_callbacks=("reply", "error"))
    def Read(self, namespace, key, reply, error):
        try:
            value = dbus.UInt32(self.value(namespace, key), variant_level=1)
        except dbus.exceptions.DBusException as failure:
            error(failure)
            return
        answer = lambda: reply(value) or False  # noqa: E731
        if self.slow:
            GLib.timeout_add_seconds(60, answer)
        else:
            answer()

    @dbus.service.method(SETTINGS, in_signature="ss", out_signature="v")
    def ReadOne(self, namespace, key):
        return self.value(namespace, key)

    @dbus.service.signal(SETTINGS, signature="ssv")
    def SettingChanged(self, namespace, key, value):
        pass

    @dbus.service.method("org.kelvor.test.FakePortal", in_signature="u")
    def SetColourScheme(self, scheme):
        self.scheme = scheme
        self.SettingChanged(APPEARANCE, KEY, dbus.UInt32(scheme, variant_level=1))


def main():
    dbus.mainloop.glib.DBusGMainLoop(set_as_default=True)
    bus = dbus.SessionBus()
    portal = Portal(bus, int(sys.argv[1]), "--slow" in sys.argv[2:])
    name = dbus.service.BusName("org.freedesktop.portal.Desktop", bus)
    print("ready", flush=True)
    GLib.MainLoop().run()
    del portal, name


if __name__ == "__main__":
    main()
