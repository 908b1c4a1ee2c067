"""An X display of its own with a window manager (openbox), the program's
accessibility tree and, when asked, a desktop theme: the program as a player
has it on a desktop, for tests and for pictures of it.

openbox keeps its files in a folder of the session's own, which goes with it.
"""

import os
import shutil
import subprocess
import tempfile

import play_one_move as e2e

# The desktop's theme as Qt's GTK 3 platform theme reads it.
THEMES = {
    "light": {"QT_QPA_PLATFORMTHEME": "gtk3", "GTK_THEME": "Adwaita"},
    "dark": {"QT_QPA_PLATFORMTHEME": "gtk3", "GTK_THEME": "Adwaita:dark"},
}


class ManagedDesktop(e2e.Session):
    """A session whose display has openbox; `theme` names one of THEMES or None."""

    def __init__(self, work, theme=None):
        super().__init__(work)
        for name in ("QT_QPA_PLATFORMTHEME", "QT_STYLE_OVERRIDE", "GTK_THEME", "WAYLAND_DISPLAY"):
            self.env.pop(name, None)
        self.env.update(THEMES[theme] if theme else {})
        self.manager_home = tempfile.mkdtemp(prefix="kelvor-openbox-")

    def start_display(self):
        super().start_display()
        env = dict(self.env, HOME=self.manager_home,
                   XDG_CONFIG_HOME=os.path.join(self.manager_home, "config"),
                   XDG_CACHE_HOME=os.path.join(self.manager_home, "cache"),
                   XDG_DATA_HOME=os.path.join(self.manager_home, "data"))
        log = open(os.path.join(self.work, "openbox.log"), "wb")
        self.processes.append(subprocess.Popen(
            ["openbox", "--sm-disable"], env=env, stdout=log, stderr=subprocess.STDOUT,
            stdin=subprocess.DEVNULL, start_new_session=True))
        self.wait_for("the window manager", lambda: "_NET_SUPPORTING_WM_CHECK(WINDOW)" in
                      self.root_property("_NET_SUPPORTING_WM_CHECK"))

    def root_property(self, name):
        return subprocess.run(["xprop", "-root", name], env=self.env, capture_output=True,
                              text=True, timeout=30).stdout

    def start(self, program):
        """Starts the display, the accessibility buses and the program; gives
        the main frame's window id once it shows."""
        self.start_display()
        self.start_accessibility()
        self.start_program(program)
        frame = self.wait_for("the main frame", lambda: self.xdotool(
            "search", "--onlyvisible", "--name", "^Kelvor - "))
        return frame.split()[0]

    def title(self, window):
        return self.xdotool("getwindowname", window)

    def full_screen(self, window):
        states = subprocess.run(["xprop", "-id", window, "_NET_WM_STATE"], env=self.env,
                                capture_output=True, text=True, timeout=30).stdout
        return "_NET_WM_STATE_FULLSCREEN" in states

    def message_shown(self):
        """The text of the message box (an alert) showing, or None."""
        objects = self.tree.objects()
        for alert in objects:
            if alert.role != "alert" or not alert.box:
                continue
            left, top, width, height = alert.box
            return " ".join(a.name for a in objects if a.role == "label" and a.name and a.box
                            and left <= a.box[0] < left + width and top <= a.box[1] < top + height)
        return None

    def key(self, keys):
        self.xdotool("key", "--clearmodifiers", keys)

    def stop(self):
        super().stop()
        shutil.rmtree(self.manager_home, ignore_errors=True)
