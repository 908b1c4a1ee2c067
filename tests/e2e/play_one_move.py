#!/usr/bin/env python3
"""Plays one move of Kelvor on a real X display, as a person would.

The program runs unchanged from a directory of its own, on an X server started
here. Controls and squares are found by role and name in the program's
accessibility tree, on buses of the test's own; mouse and keyboard input go
through the X server (xdotool); what the program shows is read back from
screenshots of the whole screen.

Usage: play_one_move.py KELVOR_EXECUTABLE PICTURE_DIRECTORY
"""

import os
import shutil
import subprocess
import sys
import tempfile
import time

from accessibility_tree import AccessibilityTree, centre
import game_run
from servers import Failure, start_server, stop_processes, wait_for


PICTURES = ["board2.bmp", "board3.bmp", "YellowB.bmp", "YellowR.bmp", "WhiteB.bmp", "WhiteR.bmp"]
JOURNAL_AFTER_MOVE = (b" 9 \r\nYellowB.bmp\r\n 5 \r\n 1 \r\n"
                      b" 17 \r\nboard2.bmp\r\n 10 \r\n 0 \r\n")
SCREEN = (1024, 768)

SQUARE_SIDE = 32  # the picture; the view is one pixel larger


BLACK = (0, 0, 0)
RED = (255, 0, 0)
YELLOW = (255, 255, 0)
PALE_YELLOW = (255, 255, 128)
WELCOME_CYAN = (192, 255, 255)


class Screenshot:
    def __init__(self, ppm):
        # P6 header: magic, width, height, maximum value, each followed by whitespace.
        fields = []
        at = 0
        while len(fields) < 4:
            while ppm[at:at + 1].isspace():
                at += 1
            start = at
            while not ppm[at:at + 1].isspace():
                at += 1
            fields.append(ppm[start:at])
        if fields[0] != b"P6" or fields[3] != b"255":
            raise Failure("unexpected screenshot format %r" % fields)
        self.width, self.height = int(fields[1]), int(fields[2])
        self.pixels = ppm[at + 1:]
        self.ppm = ppm

    def at(self, x, y):
        i = 3 * (y * self.width + x)
        return tuple(self.pixels[i:i + 3])

    def bounding_box(self, color):
        """The smallest rectangle (left, top, right, bottom) holding every pixel of `color`."""
        target = bytes(color)
        xs, ys = [], []
        for y in range(self.height):
            row = self.pixels[3 * y * self.width:3 * (y + 1) * self.width]
            x = row.find(target)
            while x != -1:
                if x % 3 == 0:
                    xs.append(x // 3)
                    ys.append(y)
                x = row.find(target, x + 1)
        if not xs:
            return None
        return min(xs), min(ys), max(xs), max(ys)


class Session:
    def __init__(self, work):
        self.work = work
        self.env = dict(os.environ)
        self.env.pop("QT_QPA_PLATFORM", None)
        self.processes = []
        self.shots = 0
        self.scale = 1  # screen pixels per device-independent pixel
        self.tree = None  # the accessibility tree controls are found in

    def start_display(self):
        # No reset when the last client leaves: the accessibility bus's
        # launcher may come and go before the program connects.
        self.env["DISPLAY"] = ":" + start_server(
            self.processes, "Xvfb",
            ["Xvfb", "-displayfd", "{fd}", "-screen", "0", "%dx%dx24" % SCREEN,
             "-nolisten", "tcp", "-noreset"])

    def start_program(self, program):
        log = open(os.path.join(self.work, "kelvor.log"), "wb")
        self.processes.append(subprocess.Popen([program], cwd=self.work, env=self.env,
                                               stdout=log, stderr=subprocess.STDOUT))

    def start_accessibility(self):
        """A session bus and an accessibility bus of the session's own, with
        the program's accessibility tree on it; their sockets live in the
        session's folder."""
        self.tree = AccessibilityTree(self.env, os.path.join(self.work, "accessibility"),
                                      os.path.join(self.work, "at-spi.log"), self.processes,
                                      scale=self.scale)
        self.tree.start()

    def click_control(self, role, name):
        """Clicks the middle of the control with this role and name."""
        self.click(*centre(self.tree.find(role, name)))

    def squares(self):
        return self.tree.squares()

    def stop(self):
        stop_processes(self.processes)

    def xdotool(self, *args):
        result = subprocess.run(["xdotool", *map(str, args)], env=self.env,
                                capture_output=True, text=True, timeout=30)
        return result.stdout.strip() if result.returncode == 0 else None

    def screenshot(self, keep_as=None):
        ppm = subprocess.run(["import", "-window", "root", "-depth", "8", "ppm:-"], env=self.env,
                             capture_output=True, check=True, timeout=30).stdout
        shot = Screenshot(ppm)
        self.shots += 1
        with open(os.path.join(self.work, "screen-%02d-%s.ppm" % (self.shots, keep_as or "")),
                  "wb") as f:
            f.write(ppm)
        return shot

    wait_for = staticmethod(wait_for)

    def click(self, x, y):
        self.xdotool("mousemove", x, y)
        time.sleep(0.1)
        self.xdotool("click", 1)

    def drag(self, start, end, step=4):
        x, y = start
        self.xdotool("mousemove", x, y)
        time.sleep(0.2)
        self.xdotool("mousedown", 1)
        while (x, y) != tuple(end):
            x += max(-step, min(step, end[0] - x))
            y += max(-step, min(step, end[1] - y))
            time.sleep(0.04)
            self.xdotool("mousemove", x, y)
        time.sleep(0.3)
        self.xdotool("mouseup", 1)


def program_folder(program, pictures, prefix):
    """A temporary folder with a copy of the program and the six square
    pictures; gives the folder and the program's copy."""
    work = tempfile.mkdtemp(prefix=prefix)
    installed = os.path.join(work, "kelvor")
    shutil.copy2(program, installed)
    for name in PICTURES:
        shutil.copy2(os.path.join(pictures, name), work)
    return work, installed


def menu_items(shot, left, top, right, bottom):
    """Horizontal extents of the words in a strip of the menu bar, left to right."""
    words = []
    gap = None
    for x in range(left, right):
        dark = any(sum(shot.at(x, y)) < 300 for y in range(top, bottom))
        if dark:
            if words and gap is not None and gap <= 5:
                words[-1][1] = x
            else:
                words.append([x, x])
            gap = 0
        elif gap is not None:
            gap += 1
    return [tuple(word) for word in words]


def expect_color(shot, where, x, y, color):
    actual = shot.at(x, y)
    if actual != color:
        raise Failure("%s: pixel (%d, %d) is %s, expected %s" % (where, x, y, actual, color))


def square_centre(squares, square):
    x, y = squares[square]
    return x + SQUARE_SIDE // 2, y + SQUARE_SIDE // 2


def square_colors(shot, squares, square):
    """The colour at the centre of a square view and near its corner."""
    x, y = squares[square]
    return shot.at(*square_centre(squares, square)), shot.at(x + 2, y + 2)


def show_maximised_frame(session):
    """Waits for the main frame and makes it fill the screen; gives its window id."""
    frame = session.wait_for("the main frame", lambda: session.xdotool(
        "search", "--onlyvisible", "--name", "^Kelvor - "))
    frame = frame.split()[0]
    # A person would maximise the frame; there is no window manager to do it.
    session.xdotool("windowmove", frame, 0, 0)
    session.xdotool("windowsize", frame, *SCREEN)
    return frame


def welcome_origin(session):
    """Waits for the welcome screen, which fills the frame's work area below the
    menu bar; gives the work area's top left corner."""
    def welcome_shown():
        box = session.screenshot("welcome").bounding_box(WELCOME_CYAN)
        return box if box and box[2] - box[0] > SCREEN[0] // 2 else None

    area = session.wait_for("the welcome screen", welcome_shown)
    return area[0], area[1]


def open_board_from_menu(session, origin):
    """Clicks "Start" in the frame's menu and waits for the board window to
    cover the welcome screen."""
    items = menu_items(session.screenshot("menu"), 0, 2, SCREEN[0] // 2, origin[1] - 2)
    if len(items) != 4:
        raise Failure("expected the four menu items Help, Start, About, Exit; found %s" % items)
    session.click_control("menu item", "Start")
    session.wait_for("the Playing Board window",
                     lambda: session.screenshot("board").at(origin[0] + 5, origin[1] + 5)
                     != WELCOME_CYAN)


def start_and_open_board(session, program):
    """Starts the program on a display of its own and opens the Playing Board;
    gives the frame's window id and the work area's top left corner."""
    session.start_display()
    session.start_accessibility()
    session.start_program(program)
    frame = show_maximised_frame(session)
    origin = welcome_origin(session)
    open_board_from_menu(session, origin)
    return frame, origin


def press_start_game(session):
    """Clicks Start Game and answers the first player's message with Return."""
    session.click_control("push button", "Start Game")
    session.wait_for("the first player's message", lambda: session.xdotool(
        "search", "--onlyvisible", "--name", "^Kelvor$"))
    time.sleep(0.3)
    session.xdotool("key", "Return")
    session.wait_for("the message to close", lambda: not session.xdotool(
        "search", "--onlyvisible", "--name", "^Kelvor$"))


def play(session, program):
    start_and_open_board(session, program)
    before_start = session.screenshot("before-start")
    press_start_game(session)
    # The squares have a place on screen only once they show.
    squares = session.squares()
    for square in (0, 9, 17):
        centre, _ = square_colors(before_start, squares, square)
        if centre in (YELLOW, PALE_YELLOW):
            raise Failure("square %d is shown before Start Game" % square)

    def start_position_shown():
        shot = session.screenshot("started")
        return (square_colors(shot, squares, 9) == (YELLOW, BLACK) and
                square_colors(shot, squares, 17) == (RED, RED) and
                square_colors(shot, squares, 0) == (YELLOW, BLACK))

    session.wait_for("the start position", start_position_shown)

    session.drag(square_centre(squares, 9), square_centre(squares, 17))

    journal = os.path.join(session.work, "LastMove.dat")

    def journal_bytes():
        with open(journal, "rb") as f:
            return f.read()

    session.wait_for("the move's journal record",
                     lambda: os.path.exists(journal) and journal_bytes() == JOURNAL_AFTER_MOVE,
                     timeout=10)

    def moved():
        shot = session.screenshot("moved")
        return (square_colors(shot, squares, 9) == (BLACK, BLACK) and
                square_colors(shot, squares, 17) == (PALE_YELLOW, RED))

    try:
        session.wait_for("the pictures of the move", moved, timeout=5)
    except Failure:
        shot = session.screenshot("moved")
        raise Failure("after the move square 9 shows %s and square 17 %s" %
                      (square_colors(shot, squares, 9), square_colors(shot, squares, 17)))

    session.click_control("push button", "Cancel Last Move")

    def cancelled():
        shot = session.screenshot("cancelled")
        return (square_colors(shot, squares, 9) == (YELLOW, BLACK) and
                square_colors(shot, squares, 17) == (RED, RED))

    try:
        session.wait_for("the squares to be restored", cancelled, timeout=5)
    except Failure:
        shot = session.screenshot("cancelled")
        raise Failure("after Cancel Last Move square 9 shows %s and square 17 %s" %
                      (square_colors(shot, squares, 9), square_colors(shot, squares, 17)))
    if journal_bytes() != JOURNAL_AFTER_MOVE:
        raise Failure("Cancel Last Move changed the journal: %r" % journal_bytes())


def main():
    if len(sys.argv) != 3:
        print(__doc__, file=sys.stderr)
        return 2
    program, pictures = sys.argv[1], sys.argv[2]

    def game(run):
        work, installed = program_folder(program, pictures, "kelvor-e2e-")
        run.folder(work)
        play(run.started(Session(work)), installed)

    return game_run.run("play-one-move", ("Xvfb", "xdotool", "import"), game,
                        "one move played, journalled and cancelled")


if __name__ == "__main__":
    sys.exit(main())
