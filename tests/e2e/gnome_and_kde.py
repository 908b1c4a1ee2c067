#!/usr/bin/env python3
"""A short game under the window managers of KDE Plasma and GNOME, with Qt's
GTK 3 platform theme, as most Linux players have it.

  kwin-x11  KWin on an X display (Xvfb), keys and mouse through xdotool
  mutter    GNOME's mutter, headless, the program a native Wayland client;
            keys through mutter's RemoteDesktop D-Bus API (mutter_keys.py)

Checked along the game: the frame's X11 window names its desktop entry
(_KDE_NET_WM_DESKTOP_FILE, _GTK_APPLICATION_ID) and KWin ties the window to
that entry; the accessibility bus holds one application of the program's
process, not a second one of the GTK toolkit the platform theme loads; after
the Directions page is closed the title names the Playing Board again, in
the window manager's caption and in the accessibility tree; the journal holds
the move.

Under mutter the window's title is read from the accessibility tree and the
desktop entry is Wayland's app id, which Qt sets itself.

Usage: gnome_and_kde.py KELVOR_EXECUTABLE PICTURE_DIRECTORY DESKTOP_ENTRY kwin-x11|mutter
"""

import os
import subprocess
import sys
import time

import game_run
import play_one_move as e2e
from managed_desktop import ManagedDesktop

BOARD = "Kelvor - [Playing Board]"
DIRECTIONS = "Kelvor - [Directions]"

# Prints what KWin knows of each window it manages, into its log.
KWIN_WINDOWS_SCRIPT = """
var windows = workspace.clientList();
for (var i = 0; i < windows.length; ++i) {
    print("kelvor-test window: " + windows[i].caption + " | " + windows[i].desktopFileName);
}
"""


class KWinX11Desktop(ManagedDesktop):
    """An X display managed by KWin, with its session bus and the program's
    accessibility tree."""

    def __init__(self, work):
        super().__init__(work, "light")
        self.kwin_log = os.path.join(work, "kwin.log")
        self.scripts = 0

    def start(self, program):
        self.start_display()
        self.start_accessibility()
        self.start_kwin()
        self.start_program(program)
        self.frame = self.wait_for("the main frame", lambda: self.xdotool(
            "search", "--onlyvisible", "--name", "^Kelvor - ")).split()[0]

    def titles(self):
        """The frame's title in the window manager's caption and in the
        accessibility tree."""
        return [self.title(self.frame)] + frame_caption_in_tree(self)

    def step_9_to_17(self, squares):
        self.drag(e2e.square_centre(squares, 9), e2e.square_centre(squares, 17))

    def start_display(self):
        e2e.Session.start_display(self)

    def start_kwin(self):
        home = self.manager_home
        env = dict(self.env, HOME=home, XDG_CONFIG_HOME=os.path.join(home, "config"),
                   XDG_CACHE_HOME=os.path.join(home, "cache"),
                   XDG_DATA_HOME=os.path.join(home, "data"),
                   # Xvfb has no OpenGL: KWin manages windows without compositing.
                   KWIN_COMPOSE="N", QT_QPA_PLATFORM="xcb",
                   QT_LOGGING_RULES="kwin_scripting.debug=true")
        for name in ("QT_QPA_PLATFORMTHEME", "GTK_THEME", "QT_LINUX_ACCESSIBILITY_ALWAYS_ON"):
            env.pop(name, None)
        log = open(self.kwin_log, "wb")
        self.processes.append(subprocess.Popen(
            ["kwin_x11", "--replace"], env=env, stdout=log, stderr=subprocess.STDOUT,
            stdin=subprocess.DEVNULL, start_new_session=True))
        self.wait_for("KWin", lambda: "_NET_SUPPORTING_WM_CHECK(WINDOW)" in
                      self.root_property("_NET_SUPPORTING_WM_CHECK") and self.kwin_bus_ready(),
                      timeout=30)

    def kwin_bus_ready(self):
        return self.dbus_send("/Scripting", "org.freedesktop.DBus.Peer.Ping") is not None

    def dbus_send(self, path, method, *arguments):
        result = subprocess.run(["dbus-send", "--session", "--print-reply=literal",
                                 "--dest=org.kde.KWin", path, method, *arguments],
                                env=self.env, capture_output=True, text=True, timeout=30)
        return result.stdout.strip() if result.returncode == 0 else None

    def kwin_windows(self):
        """Each window KWin manages: (caption, desktop file name)."""
        self.scripts += 1
        script = os.path.join(self.work, "windows-%d.js" % self.scripts)
        with open(script, "w") as f:
            f.write(KWIN_WINDOWS_SCRIPT)
        if self.dbus_send("/Scripting", "org.kde.kwin.Scripting.loadScript",
                          "string:" + script, "string:kelvor-test-%d" % self.scripts) is None:
            raise e2e.Failure("KWin did not load the script")
        # Runs the scripts loaded since.
        self.dbus_send("/Scripting", "org.kde.kwin.Scripting.start")

        def printed():
            with open(self.kwin_log, encoding="utf-8", errors="replace") as f:
                lines = [line.split("kelvor-test window: ", 1)[1].rstrip("\n")
                         for line in f if "kelvor-test window: " in line]
            return lines
        lines = self.wait_for("KWin's list of windows", printed)
        return [tuple(line.rsplit(" | ", 1)) for line in lines]

    def window_property(self, window, name):
        text = subprocess.run(["xprop", "-id", window, name], env=self.env, capture_output=True,
                              text=True, timeout=30).stdout.strip()
        value = text.split(" = ", 1)
        return value[1].strip('"') if len(value) == 2 else None


class MutterDesktop(ManagedDesktop):
    """mutter headless with one virtual monitor, its session bus and the
    program's accessibility tree; the program a Wayland client of it."""

    def __init__(self, work):
        super().__init__(work, "light")
        self.env.pop("DISPLAY", None)
        self.env.update(QT_QPA_PLATFORM="wayland", WAYLAND_DISPLAY="kelvor-mutter")
        self.keyboard = None

    def start(self, program):
        self.start_accessibility()
        log = open(os.path.join(self.work, "mutter.log"), "wb")
        self.processes.append(subprocess.Popen(
            ["mutter", "--headless", "--wayland", "--no-x11", "--virtual-monitor",
             "%dx%d" % e2e.SCREEN, "--wayland-display=" + self.env["WAYLAND_DISPLAY"]],
            env=self.env, stdout=log, stderr=subprocess.STDOUT, stdin=subprocess.DEVNULL,
            start_new_session=True))
        socket = os.path.join(self.env["XDG_RUNTIME_DIR"], self.env["WAYLAND_DISPLAY"])
        self.wait_for("mutter", lambda: os.path.exists(socket), timeout=30)
        self.keyboard = subprocess.Popen(
            ["/usr/bin/python3", "-B", os.path.join(os.path.dirname(os.path.abspath(__file__)),
                                                    "mutter_keys.py")],
            env=self.env, stdin=subprocess.PIPE, stdout=subprocess.PIPE, text=True)
        self.processes.append(self.keyboard)
        if self.keyboard.stdout.readline().strip() != "ready":
            raise e2e.Failure("mutter's RemoteDesktop session did not start")
        self.start_program(program)
        self.wait_for("the main frame", lambda: frame_caption_in_tree(self), timeout=30)

    def titles(self):
        """The frame's title in the accessibility tree."""
        return frame_caption_in_tree(self)

    def step_9_to_17(self, squares):
        # Start Game kept the focus; Tab enters the board on square 0.
        for keys in ("Tab", "Up", "Right", "space", "Up", "space"):
            self.key(keys)

    def key(self, keys):
        self.keyboard.stdin.write(keys + "\n")
        self.keyboard.stdin.flush()
        answer = self.keyboard.stdout.readline().strip()
        if answer != "done":
            raise e2e.Failure("mutter did not take %s: %s" % (keys, answer))
        time.sleep(0.15)


def check_desktop_entry(session, frame, entry):
    for name in ("_KDE_NET_WM_DESKTOP_FILE", "_GTK_APPLICATION_ID"):
        value = session.window_property(frame, name)
        if value != entry:
            raise e2e.Failure("the window's %s is %r, the desktop entry is %r"
                              % (name, value, entry))
    caption = session.title(frame)
    windows = session.kwin_windows()
    if (caption, entry) not in windows:
        raise e2e.Failure("KWin does not tie %r to %r: it knows %s" % (caption, entry, windows))
    print("KWin ties the window to %s" % entry)


def check_one_application(session, program_process):
    applications = session.tree.applications()
    ours = [name for name, pid in applications if pid == program_process.pid]
    if ours != ["Kelvor"]:
        raise e2e.Failure("the program's process is on the accessibility bus as %s" % ours)
    print("one accessible application: %s" % ours)


def frame_caption_in_tree(session):
    """The titles of the program's top-level windows, as a screen reader has them."""
    return sorted({a.window for a in session.tree.objects()})


def play(session, program, entry):
    session.start(program)
    game = session.processes[-1]
    if entry is not None:
        check_desktop_entry(session, session.frame, entry)
    check_one_application(session, game)

    def title_is(title):
        return lambda: set(session.titles()) == {title}
    session.key("alt+s")
    session.wait_for("the Playing Board", title_is(BOARD))
    session.tree.find("push button", "Start Game")
    session.key("ctrl+n")
    session.wait_for("Start Game's message", session.message_shown)
    session.key("Return")
    session.step_9_to_17(session.squares())
    journal = os.path.join(session.work, "LastMove.dat")

    def journal_bytes():
        with open(journal, "rb") as f:
            return f.read()
    session.wait_for("the move's journal record", lambda: os.path.exists(journal)
                     and journal_bytes() == e2e.JOURNAL_AFTER_MOVE)
    print("a move played and journalled")

    session.key("F1")
    session.wait_for("the Directions page", title_is(DIRECTIONS))
    session.key("ctrl+w")
    try:
        session.wait_for("the title to name the board again", title_is(BOARD))
    except e2e.Failure:
        raise e2e.Failure("after the Directions page closed the title is %s" % session.titles())
    print("the title names the Playing Board again after the Directions page")

    session.key("ctrl+q")
    session.wait_for("the program to end", lambda: game.poll() is not None)
    if game.returncode != 0:
        raise e2e.Failure("Ctrl+Q ended the program with status %d" % game.returncode)
    if journal_bytes() != e2e.JOURNAL_AFTER_MOVE:
        raise e2e.Failure("the journal changed after the move: %r" % journal_bytes())


def main():
    if len(sys.argv) != 5 or sys.argv[4] not in ("kwin-x11", "mutter"):
        print(__doc__, file=sys.stderr)
        return 2
    program, pictures, entry_path, desktop = sys.argv[1:]
    entry = os.path.basename(entry_path).split(".desktop")[0]

    def game(run):
        work, installed = e2e.program_folder(program, pictures, "kelvor-%s-" % desktop)
        run.folder(work)
        if desktop == "mutter":
            play(run.started(MutterDesktop(work)), installed, None)
        else:
            play(run.started(KWinX11Desktop(work)), installed, entry)

    tools = {"kwin-x11": ("Xvfb", "xdotool", "xprop", "import", "kwin_x11", "dbus-send"),
             "mutter": ("mutter",)}
    return game_run.run(desktop, tools[desktop], game, "a game under %s: title, desktop entry, one accessible "
                        "application" % desktop)


if __name__ == "__main__":
    sys.exit(main())
