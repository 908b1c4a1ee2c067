#!/usr/bin/env python3
"""The real program on a disk whose flushes take five seconds: the window
keeps answering while a move's journal record is flushed, the move shows once
the record is on disk, and Exit during a flush waits for it.

strace holds every fdatasync and fsync of the program (all its threads) for
five seconds. The window's answers are timed as the window manager times
them: a _NET_WM_PING sent to the main frame and its answer on the root window,
a round trip through the window's thread.

Usage: slow_disk.py KELVOR_EXECUTABLE PICTURE_DIRECTORY
"""

import ctypes
import os
import select
import subprocess
import sys
import time

import game_run
from managed_desktop import ManagedDesktop
import play_one_move as e2e
from servers import Failure

FLUSH_DELAY_SECONDS = 5
# A window manager takes a window that has not answered within five seconds
# for hung; a held window answers only once the flush is over.
LONGEST_ANSWER_SECONDS = 0.5


class ClientMessage(ctypes.Structure):
    _fields_ = [("type", ctypes.c_int), ("serial", ctypes.c_ulong), ("send_event", ctypes.c_int),
                ("display", ctypes.c_void_p), ("window", ctypes.c_ulong),
                ("message_type", ctypes.c_ulong), ("format", ctypes.c_int),
                ("data", ctypes.c_long * 5)]


class XEvent(ctypes.Union):
    _fields_ = [("type", ctypes.c_int), ("xclient", ClientMessage), ("pad", ctypes.c_long * 24)]


CLIENT_MESSAGE = 33
# Toolkits answer to the root window for the one or the other.
STRUCTURE_NOTIFY_MASK = 1 << 17
SUBSTRUCTURE_NOTIFY_MASK = 1 << 19


class Pinger:
    """Sends _NET_WM_PING to a window and times its answer, as a window manager does."""

    def __init__(self, display):
        self.x = ctypes.cdll.LoadLibrary("libX11.so.6")
        self.x.XOpenDisplay.restype = ctypes.c_void_p
        self.x.XDefaultRootWindow.restype = ctypes.c_ulong
        self.x.XInternAtom.restype = ctypes.c_ulong
        for name in ("XDefaultRootWindow", "XSelectInput", "XSendEvent", "XFlush", "XPending",
                     "XNextEvent", "XConnectionNumber", "XInternAtom", "XCloseDisplay"):
            getattr(self.x, name).argtypes = None
        self.display = ctypes.c_void_p(self.x.XOpenDisplay(display.encode()))
        if not self.display:
            raise Failure("cannot open the display " + display)
        self.root = self.x.XDefaultRootWindow(self.display)
        self.protocols = self.x.XInternAtom(self.display, b"WM_PROTOCOLS", 0)
        self.ping = self.x.XInternAtom(self.display, b"_NET_WM_PING", 0)
        self.x.XSelectInput(self.display, ctypes.c_ulong(self.root),
                            ctypes.c_long(STRUCTURE_NOTIFY_MASK | SUBSTRUCTURE_NOTIFY_MASK))
        self.sent = 0

    def answer_time(self, window, timeout):
        """Seconds until `window` answers a ping; raises Failure after `timeout`."""
        self.sent += 1
        stamp = 1000 + self.sent
        event = XEvent()
        event.xclient.type = CLIENT_MESSAGE
        event.xclient.window = window
        event.xclient.message_type = self.protocols
        event.xclient.format = 32
        event.xclient.data[:] = [self.ping, stamp, window, 0, 0]
        started = time.monotonic()
        self.x.XSendEvent(self.display, ctypes.c_ulong(window), 0, ctypes.c_long(0),
                          ctypes.byref(event))
        self.x.XFlush(self.display)
        fd = self.x.XConnectionNumber(self.display)
        while time.monotonic() - started < timeout:
            while self.x.XPending(self.display):
                answer = XEvent()
                self.x.XNextEvent(self.display, ctypes.byref(answer))
                message = answer.xclient
                if (answer.type == CLIENT_MESSAGE and message.message_type == self.protocols
                        and message.data[0] == self.ping and message.data[1] == stamp):
                    return time.monotonic() - started
            select.select([fd], [], [], 0.01)
        raise Failure("no answer to a ping within %.1f s" % timeout)

    def close(self):
        self.x.XCloseDisplay(self.display)


class SlowDiskDesktop(ManagedDesktop):
    def start_program(self, program):
        log = open(os.path.join(self.work, "kelvor.log"), "wb")
        delay = "delay_enter=%d" % (FLUSH_DELAY_SECONDS * 1000000)
        self.processes.append(subprocess.Popen(
            ["strace", "-f", "-qq", "-o", os.path.join(self.work, "strace.log"),
             "-e", "trace=fdatasync,fsync", "-e", "inject=fdatasync:" + delay,
             "-e", "inject=fsync:" + delay, program],
            cwd=self.work, env=self.env, stdout=log, stderr=subprocess.STDOUT))
        self.program = self.processes[-1]


def journal_lines(session):
    try:
        with open(os.path.join(session.work, "LastMove.dat"), "rb") as f:
            return f.read().split(b"\r\n")
    except FileNotFoundError:
        return []


def square_name(session, square):
    for a in session.tree.objects():
        if (a.role == "table cell" and a.description.startswith("square ")
                and a.description.split()[1].rstrip(",") == str(square)):
            return a.name
    raise Failure("no square %d in the accessibility tree" % square)


def play(session, program):
    session.start(program)
    frame = e2e.show_maximised_frame(session)
    origin = e2e.welcome_origin(session)
    e2e.open_board_from_menu(session, origin)
    e2e.press_start_game(session)
    squares = session.squares()
    empty = square_name(session, 17)
    pinger = Pinger(session.env["DISPLAY"])
    try:
        idle = pinger.answer_time(int(frame), 10)
        session.drag(e2e.square_centre(squares, 9), e2e.square_centre(squares, 17))
        dropped = time.monotonic()
        answers = []
        while time.monotonic() - dropped < FLUSH_DELAY_SECONDS - 1.5:
            answers.append(pinger.answer_time(int(frame), FLUSH_DELAY_SECONDS + 5))
            time.sleep(0.2)
    finally:
        pinger.close()
    if max(answers) > LONGEST_ANSWER_SECONDS:
        raise Failure("while the journal was flushed the window answered after %.2f s "
                      "(%.3f s when idle)" % (max(answers), idle))
    if journal_lines(session)[:1] == [b" 9 "] or square_name(session, 17) != empty:
        raise Failure("the move was made before its record was on disk")
    print("%d pings during the flush answered within %.3f s (%.3f s when idle)" %
          (len(answers), max(answers), idle))

    session.wait_for("the move", lambda: square_name(session, 17) != empty,
                     timeout=FLUSH_DELAY_SECONDS + 10)
    if journal_lines(session)[:8] != e2e.JOURNAL_AFTER_MOVE.split(b"\r\n")[:8]:
        raise Failure("the journal holds %r after the move" % journal_lines(session))

    # A second move, and Exit at once: the program waits for the record.
    session.drag(e2e.square_centre(squares, 10), e2e.square_centre(squares, 18))
    session.key("ctrl+q")
    session.wait_for("the program to end", lambda: session.program.poll() is not None,
                     timeout=FLUSH_DELAY_SECONDS + 15)
    lines = journal_lines(session)
    if lines[0:1] != [b" 10 "] or lines[4:5] != [b" 18 "]:
        raise Failure("Exit during the flush lost the second move's record: %r" % lines)


def main():
    if len(sys.argv) != 3:
        print(__doc__, file=sys.stderr)
        return 2
    program, pictures = sys.argv[1:]

    def game(run):
        work, installed = e2e.program_folder(program, pictures, "kelvor-slow-disk-")
        run.folder(work)
        play(run.started(SlowDiskDesktop(work)), installed)

    return game_run.run("slow-disk", ("Xvfb", "xdotool", "import", "openbox", "strace"), game,
                        "the window answered during a five-second flush; nothing was lost")


if __name__ == "__main__":
    sys.exit(main())
