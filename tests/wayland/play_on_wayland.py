#!/usr/bin/env python3
"""Plays Kelvor as a native Wayland client under a headless sway.

The compositor, the program and every input and screenshot tool run as an
unprivileged user (sway refuses root): "nobody" when the test is started as
root. One long-running wtype keeps a virtual keyboard in the seat for the
whole game; the keys come from further wtypes, a sequence each. The pointer
comes from a virtual pointer client of the test's own. Screenshots are taken with grim.

Checked: the window's app id, the frame menu, the board opened from "Start",
Start Game and its message, a keyboard move and a mouse drag with the same
journal bytes as on X11, Cancel Last Move, the About box and Exit.

Controls and squares are found by role and name in the program's
accessibility tree, on buses of the test's own; an object's place on screen is
its offset in its window plus the window's place in the compositor's tree.

With "second-screen", sway has a second output at scale 2 to the right of the
first; the frame, its board started on the first, is moved there, and a piece
must then show its double-resolution picture, not the first screen's pixels
doubled; moved back, its ordinary picture again.

Usage: play_on_wayland.py KELVOR_EXECUTABLE PICTURE_DIRECTORY VIRTUAL_POINTER [game|second-screen]
"""

import json
import os
import shutil
import subprocess
import sys
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "e2e"))
import game_run  # noqa: E402
import play_one_move as e2e  # noqa: E402
from play_by_keyboard import program_folder, read_bmp  # noqa: E402
from accessibility_tree import AccessibilityTree, centre  # noqa: E402
from servers import stop_processes, wait_for  # noqa: E402

SCREEN = (1024, 768)
GAPS = 20
APP_ID = "io.github.kelvor.Kelvor"
ABOUT_LOGO_GREY = (192, 192, 192)
LEAKS_OF_QT_WAYLAND = os.path.join(os.path.dirname(os.path.abspath(__file__)),
                                   "qt_wayland_leaks.supp")


class Desktop:
    """A headless sway with the program's folder, all owned by one user."""

    def __init__(self, work, second_screen=False):
        self.work = work
        self.second_screen = second_screen
        # The layout's size: the second screen, at scale 2, is as large as the first.
        self.layout = (SCREEN[0] * (2 if second_screen else 1), SCREEN[1])
        self.runtime = os.path.join(work, "runtime")
        os.mkdir(self.runtime, 0o700)
        self.as_user = []
        if os.getuid() == 0:
            for root, folders, files in os.walk(work):
                for name in [root] + [os.path.join(root, f) for f in folders + files]:
                    os.chown(name, 65534, 65534)
            self.as_user = ["setpriv", "--reuid=65534", "--regid=65534", "--clear-groups"]
        self.env = {"PATH": os.environ.get("PATH", "/usr/bin:/bin"), "HOME": work,
                    "XDG_RUNTIME_DIR": self.runtime, "LANG": "C.UTF-8"}
        self.processes = []
        self.shots = 0
        self.tree = AccessibilityTree(self.env, self.runtime, os.path.join(work, "at-spi.log"),
                                      self.processes, self.as_user,
                                      window_places=self.window_places)

    def start(self, command, **options):
        process = subprocess.Popen(self.as_user + command, env=self.env, cwd=self.work,
                                   **options)
        self.processes.append(process)
        return process

    def run(self, command, **options):
        return subprocess.run(self.as_user + command, env=self.env, cwd=self.work,
                              capture_output=True, timeout=30, **options)

    def start_compositor(self):
        config = os.path.join(self.work, "sway.conf")
        with open(config, "w") as f:
            f.write("output HEADLESS-1 mode %dx%d position 0 0 scale 1\n" % SCREEN)
            if self.second_screen:
                f.write("output HEADLESS-2 mode %dx%d position %d 0 scale 2\n" % (
                    SCREEN[0] * 2, SCREEN[1] * 2, SCREEN[0]))
            f.write("default_border none\ndefault_floating_border none\n")
            f.write("focus_follows_mouse no\nxwayland disable\n")
            # The frame away from the screen's corner, where the program
            # believes its windows are.
            f.write("gaps outer %d\n" % GAPS)
        if os.getuid() == 0:
            os.chown(config, 65534, 65534)
        env = dict(self.env, WLR_BACKENDS="headless", WLR_LIBINPUT_NO_DEVICES="1",
                   WLR_RENDERER="pixman",
                   WLR_HEADLESS_OUTPUTS="2" if self.second_screen else "1")
        log = open(os.path.join(self.work, "sway.log"), "wb")
        self.processes.append(subprocess.Popen(self.as_user + ["sway", "-c", config], env=env,
                                               cwd=self.work, stdout=log, stderr=log))
        deadline = time.monotonic() + 20
        while True:
            sockets = [n for n in os.listdir(self.runtime)
                       if n.startswith("wayland-") and not n.endswith(".lock")]
            swaysock = [n for n in os.listdir(self.runtime) if n.startswith("sway-ipc")]
            if sockets and swaysock:
                break
            if time.monotonic() > deadline or self.processes[-1].poll() is not None:
                raise e2e.Failure("sway did not start")
            time.sleep(0.2)
        self.env["WAYLAND_DISPLAY"] = sockets[0]
        self.env["SWAYSOCK"] = os.path.join(self.runtime, swaysock[0])
        if self.second_screen:
            # The program opens where the focus is: on the first screen, as
            # sway 1.7 has it at start; sway 1.10 starts on the last one.
            self.run(["swaymsg", "focus output HEADLESS-1"])

    def stop(self):
        stop_processes(self.processes)

    def screenshot(self, name, scale=1):
        """The whole layout, `scale` pixels to a layout pixel."""
        ppm = self.run(["grim", "-s", str(scale), "-t", "ppm", "-"]).stdout
        self.shots += 1
        with open(os.path.join(self.work, "screen-%02d-%s.ppm" % (self.shots, name)), "wb") as f:
            f.write(ppm)
        return e2e.Screenshot(ppm)

    def windows(self):
        """Every window the compositor shows: (app id, title, rectangle)."""
        tree = json.loads(self.run(["swaymsg", "-t", "get_tree"]).stdout or b"{}")
        found = []

        def walk(node):
            if node.get("pid"):
                found.append((node.get("app_id"), node.get("name"), node.get("rect")))
            for child in node.get("nodes", []) + node.get("floating_nodes", []):
                walk(child)

        walk(tree)
        return found

    def window_places(self):
        """Each window's top left corner on screen, by title. A Wayland client
        does not know where its windows are; the compositor does."""
        return {name: (rect["x"], rect["y"]) for _, name, rect in self.windows()}

    def hold_keyboard(self):
        """Keeps a virtual keyboard in the seat for the whole test. A client
        loses its keyboard when the seat's last one goes, and the keys of a
        keyboard that has just come reach it before it has bound the new one."""
        self.start(["wtype", "-s", "600000"])

    def keys(self, *names):
        """Types the keys in order from one wtype, which stays a while after the last."""
        command = ["wtype"]
        for name in names:
            command += ["-k", name, "-s", "150"]
        self.run(command + ["-s", "500"])


class Pointer:
    def __init__(self, desktop, client):
        self.layout = desktop.layout
        self.process = desktop.start([client], stdin=subprocess.PIPE,
                                     stdout=subprocess.PIPE, text=True)

    def send(self, command):
        self.process.stdin.write(command + "\n")
        self.process.stdin.flush()
        if self.process.stdout.readline().strip() != "ok":
            raise e2e.Failure("the virtual pointer did not take " + command)

    def move(self, x, y):
        self.send("move %d %d %d %d" % (x, y, *self.layout))

    def click(self, x, y):
        self.move(x, y)
        time.sleep(0.1)
        self.send("press")
        time.sleep(0.05)
        self.send("release")

    def drag(self, start, end, step=4):
        x, y = start
        self.move(x, y)
        time.sleep(0.2)
        self.send("press")
        while (x, y) != tuple(end):
            x += max(-step, min(step, end[0] - x))
            y += max(-step, min(step, end[1] - y))
            time.sleep(0.03)
            self.move(x, y)
        time.sleep(0.3)
        self.send("release")
        # Out of the way: screenshots show the pointer.
        self.move(SCREEN[0] - 1, SCREEN[1] - 1)


def piece_on_second_screen(desktop, squares_before, pictures):
    """Moves the frame to the screen at scale 2 and checks that square 9
    shows its double-resolution picture there."""
    desktop.run(["swaymsg", "[app_id=%s] move container to output HEADLESS-2" % APP_ID])
    wait_for("the frame on the second screen", lambda: [
        w for w in desktop.windows()
        if (w[1] or "").startswith("Kelvor") and w[2]["x"] >= SCREEN[0]])
    squares = wait_for("the squares' new places", lambda: (
        lambda now: now if now[9] != squares_before[9] else None)(desktop.tree.squares()))
    expected = read_bmp(os.path.join(pictures, "YellowB@2x.bmp"))
    left, top = squares[9]

    def shown():
        shot = desktop.screenshot("second-screen", scale=2)
        return [[shot.at(2 * left + i, 2 * top + j) for i in range(64)] for j in range(64)]
    try:
        wait_for("square 9 to show YellowB@2x.bmp", lambda: shown() == expected, timeout=10)
    except e2e.Failure:
        pixels = shown()
        doubled = all(pixels[j][i] == pixels[j][i + 1] == pixels[j + 1][i] == pixels[j + 1][i + 1]
                      for j in range(0, 64, 2) for i in range(0, 64, 2))
        raise e2e.Failure("on the screen at scale 2, square 9 does not show YellowB@2x.bmp" +
                          (" but the first screen's picture, its pixels doubled" if doubled else ""))
    return squares


def piece_back_on_first_screen(desktop, squares_before, pictures):
    """Moves the frame back to the screen at scale 1 and checks that square 9
    shows its ordinary picture again, not the dense one made smaller."""
    desktop.run(["swaymsg", "[app_id=%s] move container to output HEADLESS-1" % APP_ID])
    wait_for("the frame back on the first screen", lambda: [
        w for w in desktop.windows()
        if (w[1] or "").startswith("Kelvor") and w[2]["x"] < SCREEN[0]])
    squares = wait_for("the squares' places again", lambda: (
        lambda now: now if now[9] != squares_before[9] else None)(desktop.tree.squares()))
    expected = read_bmp(os.path.join(pictures, "YellowB.bmp"))
    left, top = squares[9]

    def shown():
        shot = desktop.screenshot("first-screen-again")
        return [[shot.at(left + i, top + j) for i in range(32)] for j in range(32)]
    wait_for("square 9 to show YellowB.bmp again", lambda: shown() == expected, timeout=10)


def play(desktop, program, pointer_client, pictures=None):
    desktop.start_compositor()
    desktop.tree.start()
    desktop.hold_keyboard()
    log = open(os.path.join(desktop.work, "kelvor.log"), "wb")
    env = dict(desktop.env, QT_QPA_PLATFORM="wayland")
    # A build with the sanitizers: their settings, and full stacks so that
    # only Qt's own Wayland objects are let through.
    for name in ("ASAN_OPTIONS", "UBSAN_OPTIONS"):
        if name in os.environ:
            env[name] = os.environ[name] + ":fast_unwind_on_malloc=0"
    # The program runs as another user, who may not read the checkout: it gets
    # its own copy of the suppressions, in its own folder.
    suppressions = os.path.join(desktop.work, os.path.basename(LEAKS_OF_QT_WAYLAND))
    env["LSAN_OPTIONS"] = "suppressions=" + suppressions
    desktop.processes.append(subprocess.Popen(desktop.as_user + [program], env=env,
                                              cwd=desktop.work, stdout=log, stderr=log))
    kelvor = desktop.processes[-1]

    frame = wait_for("the main frame", lambda: [w for w in desktop.windows()
                                                 if (w[1] or "").startswith("Kelvor")])
    if frame[0][0] != APP_ID:
        raise e2e.Failure("the window's app id is %r, not %r" % (frame[0][0], APP_ID))
    pointer = Pointer(desktop, pointer_client)
    frame_left, frame_top = frame[0][2]["x"], frame[0][2]["y"]
    if (frame_left, frame_top) != (GAPS, GAPS):
        raise e2e.Failure("the frame is at %s, not %s" % ((frame_left, frame_top), (GAPS, GAPS)))

    def menu_bar(name):
        """The words of the frame's menu bar, left to right."""
        return e2e.menu_items(desktop.screenshot(name), frame_left, frame_top + 2,
                              frame_left + SCREEN[0] // 2, origin[1] - 2)

    def welcome_shown():
        box = desktop.screenshot("welcome").bounding_box(e2e.WELCOME_CYAN)
        return box if box and box[2] - box[0] > SCREEN[0] // 2 else None

    area = wait_for("the welcome screen", welcome_shown)
    origin = area[0], area[1]
    items = menu_bar("menu")
    if len(items) != 4:
        raise e2e.Failure("expected the menu Help, Start, About, Exit; found %s" % items)

    def click(role, name):
        pointer.click(*centre(desktop.tree.find(role, name)))

    click("menu item", "Start")
    wait_for("the Playing Board", lambda: desktop.screenshot("board").at(
        origin[0] + 5, origin[1] + 5) != e2e.WELCOME_CYAN)

    click("push button", "Start Game")
    wait_for("the first player's message",
             lambda: [w for w in desktop.windows() if w[1] == "Kelvor"])
    time.sleep(0.3)
    desktop.keys("Return")
    wait_for("the message to close",
             lambda: not [w for w in desktop.windows() if w[1] == "Kelvor"])
    squares = desktop.tree.squares()
    wait_for("the start position", lambda: e2e.square_colors(
        desktop.screenshot("started"), squares, 9) == (e2e.YELLOW, e2e.BLACK))
    if desktop.second_screen:
        there = piece_on_second_screen(desktop, squares, pictures)
        piece_back_on_first_screen(desktop, there, pictures)
        return

    journal = os.path.join(desktop.work, "LastMove.dat")

    def journal_bytes():
        if not os.path.exists(journal):
            return None
        with open(journal, "rb") as f:
            return f.read()

    def moved():
        shot = desktop.screenshot("moved")
        return (e2e.square_colors(shot, squares, 9) == (e2e.BLACK, e2e.BLACK) and
                e2e.square_colors(shot, squares, 17) == (e2e.PALE_YELLOW, e2e.RED))

    def cancel():
        click("push button", "Cancel Last Move")
        wait_for("Cancel Last Move", lambda: e2e.square_colors(
            desktop.screenshot("cancelled"), squares, 9) == (e2e.YELLOW, e2e.BLACK))

    # By keyboard: focus is on Start Game; Tab enters the board on square 0.
    os.remove(journal)
    desktop.keys("Tab", "Up", "Right", "space", "Up", "space")
    wait_for("the keyboard move", moved)
    if journal_bytes() != e2e.JOURNAL_AFTER_MOVE:
        raise e2e.Failure("the keyboard move wrote %r" % journal_bytes())
    cancel()

    # By mouse: the same move, the same bytes.
    os.remove(journal)
    pointer.drag(e2e.square_centre(squares, 9), e2e.square_centre(squares, 17))
    wait_for("the dragged move", moved)
    if journal_bytes() != e2e.JOURNAL_AFTER_MOVE:
        raise e2e.Failure("the drag wrote %r" % journal_bytes())
    cancel()
    if journal_bytes() != e2e.JOURNAL_AFTER_MOVE:
        raise e2e.Failure("Cancel Last Move changed the journal: %r" % journal_bytes())

    # The board's own menu: Directions, Exit; Exit closes the board.
    board_items = menu_bar("board-menu")
    if len(board_items) != 2:
        raise e2e.Failure("expected the board's menu Directions, Exit; found %s" % board_items)
    click("menu item", "Exit")
    wait_for("the welcome screen again", lambda: desktop.screenshot("closed").at(
        origin[0] + 5, origin[1] + 5) == e2e.WELCOME_CYAN)

    # About, and OK with Return.
    click("menu item", "About")
    def about_shown():
        # The logo's grey frame; the logo itself is not in the program's folder.
        box = desktop.screenshot("about").bounding_box(ABOUT_LOGO_GREY)
        return box and box[2] - box[0] >= 30 and box[3] - box[1] >= 30

    wait_for("the About box", about_shown)
    desktop.keys("Return")
    wait_for("the About box to close", lambda: desktop.screenshot("about-closed").at(
        origin[0] + 5, origin[1] + 5) == e2e.WELCOME_CYAN)

    # Exit ends the program.
    click("menu item", "Exit")
    try:
        code = kelvor.wait(timeout=10)
    except subprocess.TimeoutExpired:
        raise e2e.Failure("Exit did not end the program")
    if code != 0:
        raise e2e.Failure("the program ended with %d" % code)


def main():
    if len(sys.argv) not in (4, 5) or sys.argv[4:] not in ([], ["game"], ["second-screen"]):
        print(__doc__, file=sys.stderr)
        return 2
    program, pictures, pointer_client = sys.argv[1:4]
    second_screen = sys.argv[4:] == ["second-screen"]

    def game(run):
        # On the second screen, the double-resolution pictures too.
        work, installed = (program_folder(program, pictures) if second_screen
                           else e2e.program_folder(program, pictures, "kelvor-wayland-"))
        run.folder(work)
        os.chmod(work, 0o755)
        client = os.path.join(work, "virtual-pointer")
        shutil.copy2(pointer_client, client)
        shutil.copy2(LEAKS_OF_QT_WAYLAND, work)
        play(run.started(Desktop(work, second_screen)), installed, client, pictures)

    return game_run.run(
        "wayland", ("sway", "swaymsg", "grim", "wtype"), game,
        "on a second screen at scale 2, the pieces showed their double-resolution pictures"
        if second_screen else
        "played on Wayland: menus, Start Game, keyboard and mouse moves, Cancel, About, Exit")


if __name__ == "__main__":
    sys.exit(main())
