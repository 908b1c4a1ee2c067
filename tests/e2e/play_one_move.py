#!/usr/bin/env python3
"""Plays one move of Kelvor on a real X display, as a person would.

The program runs unchanged from a directory of its own, on an X server started
here. Controls and squares are found by role and name in the program's
accessibility tree, on buses of the test's own; mouse and keyboard input go
through the X server (xdotool); what the program shows is read back from
screenshots of the whole screen.

Usage: play_one_move.py KELVOR_EXECUTABLE PICTURE_DIRECTORY
"""

import json
import os
import shutil
import signal
import subprocess
import sys
import tempfile
import time


PICTURES = ["board2.bmp", "board3.bmp", "YellowB.bmp", "YellowR.bmp", "WhiteB.bmp", "WhiteR.bmp"]
JOURNAL_AFTER_MOVE = (b" 9 \r\nYellowB.bmp\r\n 5 \r\n 1 \r\n"
                      b" 17 \r\nboard2.bmp\r\n 10 \r\n 0 \r\n")
SCREEN = (1024, 768)

SQUARE_SIDE = 32  # the picture; the view is one pixel larger

# Lists every showing object of the program's accessibility tree as JSON lines:
# role, name, description and extents on screen. It runs in the system's own
# Python, which has pyatspi, on the session's accessibility bus.
LIST_ACCESSIBLE = r"""
import json, pyatspi
def walk(node):
    try:
        showing = node.getState().contains(pyatspi.STATE_SHOWING)
        box = node.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
        print(json.dumps([node.getRoleName(), node.name, node.description,
                          [box.x, box.y, box.width, box.height]]))
    except (NotImplementedError, RuntimeError):
        showing = True  # the application itself has no place on screen
    if showing:
        for child in node:
            walk(child)
for application in pyatspi.Registry.getDesktop(0):
    walk(application)
"""


BLACK = (0, 0, 0)
RED = (255, 0, 0)
YELLOW = (255, 255, 0)
PALE_YELLOW = (255, 255, 128)
WELCOME_CYAN = (192, 255, 255)


class Failure(Exception):
    pass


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

    def start_server(self, what, arguments, **options):
        """Starts a server that writes its address as one line to the file
        descriptor named by "{fd}" in its arguments; gives that line."""
        read_end, write_end = os.pipe()
        server = subprocess.Popen([a.replace("{fd}", str(write_end)) for a in arguments],
                                  pass_fds=(write_end,), stdout=subprocess.DEVNULL,
                                  stderr=subprocess.DEVNULL, **options)
        self.processes.append(server)
        os.close(write_end)
        with os.fdopen(read_end) as pipe:
            line = pipe.readline().strip()
        if not line:
            raise Failure(what + " did not start")
        return line

    def start_display(self):
        # No reset when the last client leaves: the accessibility bus's
        # launcher may come and go before the program connects.
        self.env["DISPLAY"] = ":" + self.start_server(
            "Xvfb", ["Xvfb", "-displayfd", "{fd}", "-screen", "0", "%dx%dx24" % SCREEN,
                     "-nolisten", "tcp", "-noreset"])

    def start_program(self, program):
        log = open(os.path.join(self.work, "kelvor.log"), "wb")
        self.processes.append(subprocess.Popen([program], cwd=self.work, env=self.env,
                                               stdout=log, stderr=subprocess.STDOUT))

    def start_session_bus(self, folder):
        self.env["DBUS_SESSION_BUS_ADDRESS"] = self.start_server(
            "the session bus",
            ["dbus-daemon", "--session", "--nofork", "--nopidfile",
             "--address=unix:path=" + os.path.join(folder, "bus"), "--print-address={fd}"],
            env=self.env, stdin=subprocess.DEVNULL, start_new_session=True)

    def accessibility_bus(self):
        """The accessibility bus's address, once its launcher answers."""
        def address():
            result = subprocess.run(
                ["dbus-send", "--session", "--print-reply=literal", "--dest=org.a11y.Bus",
                 "/org/a11y/bus", "org.a11y.Bus.GetAddress"],
                env=self.env, capture_output=True, text=True, timeout=10)
            return result.stdout.strip() if result.returncode == 0 else None
        return self.wait_for("the accessibility bus", address)

    def start_accessibility(self):
        """A session bus and an accessibility bus of the session's own, with
        the program's accessibility tree on it; their sockets live in the
        session's folder."""
        runtime = os.path.join(self.work, "accessibility")
        os.makedirs(runtime, mode=0o700)
        self.env.update({"XDG_RUNTIME_DIR": runtime, "QT_LINUX_ACCESSIBILITY_ALWAYS_ON": "1"})
        self.env.pop("AT_SPI_BUS_ADDRESS", None)
        self.start_session_bus(runtime)
        log = open(os.path.join(self.work, "at-spi.log"), "wb")
        self.processes.append(subprocess.Popen(
            ["/usr/libexec/at-spi-bus-launcher", "--launch-immediately"], env=self.env,
            stdout=log, stderr=subprocess.STDOUT, stdin=subprocess.DEVNULL,
            start_new_session=True))
        self.accessibility_bus()

    def accessible_objects(self):
        """Every showing object of the program's accessibility tree: (role,
        name, description, (left, top, width, height) in screen pixels)."""
        result = subprocess.run(["/usr/bin/python3", "-c", LIST_ACCESSIBLE], env=self.env,
                                capture_output=True, text=True, timeout=30)
        if result.returncode != 0:
            raise Failure("cannot read the accessibility tree: " + result.stderr.strip())
        objects = []
        for line in result.stdout.splitlines():
            role, name, description, box = json.loads(line)
            objects.append((role, name, description, tuple(self.scale * v for v in box)))
        return objects

    def find(self, role, name=None, description=None, timeout=15):
        """Waits for the one showing object with this role, name and
        description (None: any) and gives its extents on screen."""
        def matches():
            return [box for r, n, d, box in self.accessible_objects()
                    if r == role and name in (None, n) and description in (None, d)]
        try:
            return self.wait_for("%s %r" % (role, name or description),
                                 lambda: len(matches()) == 1 and matches()[0], timeout)
        except Failure:
            raise Failure("expected one showing %s named %r described %r; found %d" %
                          (role, name, description, len(matches())))

    def click_control(self, role, name):
        """Clicks the middle of the control with this role and name."""
        left, top, width, height = self.find(role, name)
        self.click(left + width // 2, top + height // 2)

    def squares(self):
        """Waits for the board's 64 squares to show (a game has started); gives
        each square's top left corner on screen."""
        def shown():
            cells = {}
            for role, _, description, box in self.accessible_objects():
                if role == "table cell" and description.startswith("square ") and box[2] > 0:
                    cells[int(description.split()[1])] = box[:2]
            return cells
        try:
            return self.wait_for("the board's squares", lambda: sorted(shown()) == list(range(64))
                                 and shown())
        except Failure:
            raise Failure("the board shows the squares %s" % sorted(shown()))

    def stop(self):
        # A bus or its launcher leads a process group with whatever it started.
        for process in reversed(self.processes):
            self.signal(process, signal.SIGTERM)
            try:
                process.wait(timeout=5)
            except subprocess.TimeoutExpired:
                self.signal(process, signal.SIGKILL)
                process.wait()

    @staticmethod
    def signal(process, number):
        try:
            if os.getpgid(process.pid) == process.pid:
                os.killpg(process.pid, number)
            else:
                process.send_signal(number)
        except ProcessLookupError:
            pass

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

    def wait_for(self, what, test, timeout=15):
        deadline = time.monotonic() + timeout
        while True:
            result = test()
            if result:
                return result
            if time.monotonic() > deadline:
                raise Failure("timed out waiting for " + what)
            time.sleep(0.2)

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


def keep_for_diagnosis(work, name):
    """Copies the screenshots, logs and journal of a failed run from its
    temporary folder into the current folder (a test's build folder); gives
    where they went."""
    kept = os.path.join(os.getcwd(), name)
    shutil.rmtree(kept, ignore_errors=True)
    shutil.copytree(work, kept, ignore=lambda folder, names: [
        n for n in names if not os.path.isfile(os.path.join(folder, n))
        or n in ("kelvor", "virtual-pointer")])
    return kept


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
    for tool in ("Xvfb", "xdotool", "import"):
        if shutil.which(tool) is None:
            print("FAILED: %s is not installed (scripts/install-deps.sh test installs it)" % tool,
                  file=sys.stderr)
            return 1

    work = tempfile.mkdtemp(prefix="kelvor-e2e-")
    installed = os.path.join(work, "kelvor")
    shutil.copy2(program, installed)
    for name in PICTURES:
        shutil.copy2(os.path.join(pictures, name), work)

    session = Session(work)
    try:
        play(session, installed)
    except Failure as failure:
        print("FAILED: %s" % failure, file=sys.stderr)
        print("screenshots and the program's output are kept in " + work, file=sys.stderr)
        return 1
    finally:
        session.stop()
    shutil.rmtree(work, ignore_errors=True)
    print("one move played, journalled and cancelled")
    return 0


if __name__ == "__main__":
    sys.exit(main())
