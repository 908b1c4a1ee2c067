#!/usr/bin/python3
"""Presses keys under mutter through its RemoteDesktop D-Bus API, which is what
GNOME offers instead of a virtual keyboard protocol. Runs in the system's
Python, which has GObject introspection; the session lasts as long as this
client does.

Reads one chord a line from standard input ("alt+s", "ctrl+w", "Return") and
answers "done" once it is sent; "ready" once the session's keyboard is in the
seat.
"""

import sys
import time

from gi.repository import Gio, GLib

KEYSYMS = {"ctrl": 0xFFE3, "alt": 0xFFE9, "shift": 0xFFE1, "Return": 0xFF0D, "Tab": 0xFF09,
           "Up": 0xFF52, "Right": 0xFF53, "Down": 0xFF54, "Left": 0xFF51, "space": 0x20,
           "Escape": 0xFF1B, "F1": 0xFFBE}
SERVICE = "org.gnome.Mutter.RemoteDesktop"


def call(bus, path, interface, method, arguments=None, reply="()"):
    return bus.call_sync(SERVICE, path, interface, method, arguments,
                         GLib.VariantType(reply), Gio.DBusCallFlags.NONE, 10000, None)


def main():
    bus = Gio.bus_get_sync(Gio.BusType.SESSION, None)
    session = call(bus, "/org/gnome/Mutter/RemoteDesktop", SERVICE, "CreateSession",
                   reply="(o)").unpack()[0]
    interface = SERVICE + ".Session"
    call(bus, session, interface, "Start")

    def key(keysym, pressed):
        call(bus, session, interface, "NotifyKeyboardKeysym",
             GLib.Variant("(ub)", (keysym, pressed)))

    # The first key only brings the session's keyboard into the seat.
    key(KEYSYMS["shift"], True)
    key(KEYSYMS["shift"], False)
    time.sleep(0.5)
    print("ready", flush=True)
    for line in sys.stdin:
        keysyms = [KEYSYMS.get(name, ord(name[0]) if len(name) == 1 else None)
                   for name in line.strip().split("+")]
        if None in keysyms:
            print("unknown key " + line.strip(), flush=True)
            continue
        for keysym in keysyms:
            key(keysym, True)
            time.sleep(0.03)
        for keysym in reversed(keysyms):
            key(keysym, False)
        print("done", flush=True)


if __name__ == "__main__":
    main()
