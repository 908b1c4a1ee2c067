"""Keys pressed together as a fast hand or a braille keyboard presses them:
through the X server's XTest extension, milliseconds apart, which xdotool
(a process and a round trip for each key) cannot do."""

import ctypes
import time

from servers import Failure

_x11 = ctypes.CDLL("libX11.so.6")
_xtest = ctypes.CDLL("libXtst.so.6")
_x11.XOpenDisplay.argtypes = [ctypes.c_char_p]
_x11.XOpenDisplay.restype = ctypes.c_void_p
_x11.XStringToKeysym.argtypes = [ctypes.c_char_p]
_x11.XStringToKeysym.restype = ctypes.c_ulong
_x11.XKeysymToKeycode.argtypes = [ctypes.c_void_p, ctypes.c_ulong]
_x11.XKeysymToKeycode.restype = ctypes.c_ubyte
_x11.XFlush.argtypes = [ctypes.c_void_p]
_x11.XSync.argtypes = [ctypes.c_void_p, ctypes.c_int]
_x11.XCloseDisplay.argtypes = [ctypes.c_void_p]
_xtest.XTestFakeKeyEvent.argtypes = [ctypes.c_void_p, ctypes.c_uint, ctypes.c_int, ctypes.c_ulong]


def press_chord(display, presses, releases, gap):
    """Presses the keys `presses` (X key names, as "Alt_L" or "s") on
    `display` in order, then releases the keys `releases` in order, `gap`
    seconds between one key event and the next."""
    connection = _x11.XOpenDisplay(display.encode())
    if not connection:
        raise Failure("cannot open the X display " + display)
    try:
        def code(key):
            number = _x11.XKeysymToKeycode(connection, _x11.XStringToKeysym(key.encode()))
            if number == 0:
                raise Failure("no key %r on the X display" % key)
            return number
        events = [(code(key), True) for key in presses] + [(code(key), False) for key in releases]
        for number, (code, down) in enumerate(events):
            if number and gap:
                time.sleep(gap)
            _xtest.XTestFakeKeyEvent(connection, code, down, 0)
            _x11.XFlush(connection)
        _x11.XSync(connection, 0)
    finally:
        _x11.XCloseDisplay(connection)
