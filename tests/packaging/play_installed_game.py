#!/usr/bin/env python3
"""Plays the installed game as an ordinary user would, on a virtual X display.

The user starts the launcher from a fresh home, plays one move and quits with
the menu; starts it again, sees the record of that move still there, starts a
new game and moves again. Then root, who could write the program's folder,
plays one move from a fresh home of its own. Each record must live in the
player's own state folder, ~/.local/state/kelvor/LastMove.dat, owned by that
player, and nothing may appear or change in the program's folder. Run as root;
the game runs as USER, then as root. Each player has a session bus and an
accessibility bus of its own, where the test finds the game's controls and
squares.

Usage: play_installed_game.py LAUNCHER PROGRAM_FOLDER USER
"""

import os
import pwd
import subprocess
import sys
import tempfile
import time

sys.dont_write_bytecode = True  # nothing written into the source tree
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "e2e"))
from accessibility_tree import AccessibilityTree  # noqa: E402
import game_run  # noqa: E402
from play_one_move import (BLACK, JOURNAL_AFTER_MOVE, PALE_YELLOW, RED, SCREEN,  # noqa: E402
                           WELCOME_CYAN, YELLOW, Failure, Session, menu_items,
                           open_board_from_menu, press_start_game, show_maximised_frame,
                           square_centre, square_colors, welcome_origin)

GAME_START_FIRST_LINE = b" 99 \r\n"  # a new game's record: no move yet
STATE_JOURNAL = os.path.join(".local", "state", "kelvor", "LastMove.dat")


def snapshot(folder):
    """Every entry below folder with its type, mode, size and modification time."""
    entries = {}
    for parent, folders, files in os.walk(folder):
        for name in folders + files:
            path = os.path.join(parent, name)
            info = os.lstat(path)
            entries[os.path.relpath(path, folder)] = (info.st_mode, info.st_size,
                                                      info.st_mtime_ns)
    return entries


def journals_in(folder):
    return sorted(os.path.join(parent, name)
                  for parent, _, files in os.walk(folder)
                  for name in files if name.lower() == "lastmove.dat")


class Player:
    """The game run as an unprivileged user with a home of its own."""

    def __init__(self, session, launcher, user, home):
        self.session = session
        self.launcher = launcher
        self.account = pwd.getpwnam(user)
        self.home = home
        self.as_player = ["setpriv", "--reuid=%d" % self.account.pw_uid,
                          "--regid=%d" % self.account.pw_gid, "--clear-groups"]
        self.runs = 0
        self.process = None
        self.env = None
        self.tree = None

    def start(self):
        self.runs += 1
        if self.tree is None:
            runtime = os.path.join(self.home, ".runtime")
            self.env = {"DISPLAY": self.session.env["DISPLAY"], "HOME": self.home,
                        "PATH": "/usr/local/bin:/usr/bin:/bin:/usr/local/games:/usr/games",
                        "LANG": "C.UTF-8", "XDG_RUNTIME_DIR": runtime}
            self.tree = AccessibilityTree(
                self.env, runtime,
                os.path.join(self.session.work, "at-spi-%s.log" % self.account.pw_name),
                self.session.processes, self.as_player)
            self.tree.start()
        # The session finds controls in this player's tree.
        self.session.tree = self.tree
        log = open(self.log_path(), "wb")
        self.process = subprocess.Popen(self.as_player + [self.launcher], cwd=self.home,
                                        env=self.env, stdout=log, stderr=subprocess.STDOUT)
        self.session.processes.append(self.process)

    def log_path(self):
        return os.path.join(self.session.work,
                            "kelvor-%s-run%d.log" % (self.account.pw_name, self.runs))

    def log(self):
        with open(self.log_path(), "rb") as f:
            return f.read().decode(errors="replace").strip()

    def journal_path(self):
        return os.path.join(self.home, STATE_JOURNAL)

    def journal(self):
        try:
            with open(self.journal_path(), "rb") as f:
                return f.read()
        except OSError:
            return None


def open_board(session):
    """Waits for the main frame, opens the Playing Board; gives the work area's origin."""
    show_maximised_frame(session)
    origin = welcome_origin(session)
    open_board_from_menu(session, origin)
    return origin


def welcome_area(session):
    box = session.screenshot("welcome").bounding_box(WELCOME_CYAN)
    return box if box and box[2] - box[0] > SCREEN[0] // 2 else None


def click_menu(session, origin, name, count):
    """Clicks the item `name` of a menu bar that shows `count` items."""
    def items():
        found = menu_items(session.screenshot("menu"), 0, 2, SCREEN[0] // 2, origin[1] - 2)
        return found if len(found) == count else None
    session.wait_for("a menu bar of %d items with %s" % (count, name), items)
    session.click_control("menu item", name)


def start_game(session):
    """Presses Start Game; gives the squares' places on screen."""
    press_start_game(session)
    squares = session.squares()

    def start_position_shown():
        shot = session.screenshot("started")
        return (square_colors(shot, squares, 9) == (YELLOW, BLACK) and
                square_colors(shot, squares, 17) == (RED, RED))
    session.wait_for("the start position", start_position_shown)
    return squares


def move_9_to_17(session, squares):
    session.drag(square_centre(squares, 9), square_centre(squares, 17))

    def moved():
        shot = session.screenshot("moved")
        return (square_colors(shot, squares, 9) == (BLACK, BLACK) and
                square_colors(shot, squares, 17) == (PALE_YELLOW, RED))
    session.wait_for("the pictures of the move 9 to 17", moved, timeout=5)


def quit_game(session, player, origin):
    """Exit in the board's menu closes the board; Exit in the frame's menu ends the game."""
    click_menu(session, origin, "Exit", 2)
    session.wait_for("the welcome screen after the board closed", lambda: welcome_area(session))
    click_menu(session, origin, "Exit", 4)
    try:
        code = player.process.wait(timeout=10)
    except subprocess.TimeoutExpired:
        raise Failure("the game did not end after Exit")
    if code != 0:
        raise Failure("the game ended with status %d" % code)


def expect_journal(player, program_folder, expected, what):
    """Waits for the user's journal to hold a record; says where records went instead."""
    deadline = time.monotonic() + 10
    while time.monotonic() < deadline:
        record = player.journal()
        if record is not None and expected(record):
            return
        time.sleep(0.2)
    elsewhere = [path for path in journals_in(player.home) + journals_in(program_folder)
                 if path != player.journal_path()]
    raise Failure("%s: ~/%s holds %r (other LastMove.dat files: %s); the game said: %s" %
                  (what, STATE_JOURNAL, player.journal(), elsewhere or "none",
                   player.log() or "nothing"))


def check_own_journal(player):
    owner = os.stat(player.journal_path()).st_uid
    if owner != player.account.pw_uid:
        raise Failure("~/%s belongs to uid %d, not to %s" % (STATE_JOURNAL, owner,
                                                             player.account.pw_name))
    strays = [path for path in journals_in(player.home) if path != player.journal_path()]
    if strays:
        raise Failure("journals outside the state folder: %s" % strays)


def play_one_move(session, player, program_folder, what):
    """Starts the game, plays one move, sees its record kept and quits."""
    player.start()
    origin = open_board(session)
    squares = start_game(session)
    move_9_to_17(session, squares)
    expect_journal(player, program_folder, lambda record: record == JOURNAL_AFTER_MOVE, what)
    quit_game(session, player, origin)


def play(session, player, root, program_folder):
    session.start_display()
    before = snapshot(program_folder)

    play_one_move(session, player, program_folder, "after the first run's move")

    player.start()
    origin = open_board(session)
    if player.journal() != JOURNAL_AFTER_MOVE:
        raise Failure("the restarted game changed the record before any move: %r" %
                      player.journal())
    squares = start_game(session)
    expect_journal(player, program_folder,
                   lambda record: record.startswith(GAME_START_FIRST_LINE),
                   "after the second run's Start Game")
    move_9_to_17(session, squares)
    expect_journal(player, program_folder, lambda record: record == JOURNAL_AFTER_MOVE,
                   "after the second run's move")
    quit_game(session, player, origin)
    check_own_journal(player)

    # Root may write the program's folder, but an installed copy keeps it as installed.
    play_one_move(session, root, program_folder, "after root's move")
    check_own_journal(root)

    after = snapshot(program_folder)
    if after != before:
        changed = sorted(name for name in set(before) | set(after)
                         if before.get(name) != after.get(name))
        raise Failure("the program's folder changed: %s" % changed)


def main():
    if len(sys.argv) != 4:
        print(__doc__, file=sys.stderr)
        return 2
    launcher, program_folder, user = sys.argv[1:]
    if os.geteuid() != 0:
        print("FAILED: run as root, to start the game as %s" % user, file=sys.stderr)
        return 1

    def game(run):
        work = run.folder(tempfile.mkdtemp(prefix="kelvor-package-"))
        home = run.folder(tempfile.mkdtemp(prefix="kelvor-home-"), keep=False)
        root_home = run.folder(tempfile.mkdtemp(prefix="kelvor-root-home-"), keep=False)
        account = pwd.getpwnam(user)
        os.makedirs(os.path.join(home, ".runtime"), mode=0o700)
        os.makedirs(os.path.join(root_home, ".runtime"), mode=0o700)
        for folder in (home, os.path.join(home, ".runtime")):
            os.chown(folder, account.pw_uid, account.pw_gid)

        session = run.started(Session(work))
        player = Player(session, launcher, user, home)
        root = Player(session, launcher, "root", root_home)
        try:
            play(session, player, root, program_folder)
        except Failure:
            # What the game left in the player's home, kept with the screenshots.
            with open(os.path.join(work, "home.txt"), "w") as listing:
                listing.write("\n".join(sorted(snapshot(home))) + "\n")
            raise

    return game_run.run("installed-game", ("Xvfb", "xdotool", "import", "setpriv"), game,
                        "played as %s twice and as root once; each record stayed in ~/%s" %
                        (user, STATE_JOURNAL))


if __name__ == "__main__":
    sys.exit(main())
