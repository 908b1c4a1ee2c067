"""A private desktop with a screen reader, as a blind player has it.

Everything runs in a temporary folder of its own, which is also HOME and the
XDG folders: a session bus, the accessibility bus, an X server, openbox,
speech-dispatcher speaking through espeak-ng into ALSA's null device, and Orca
with its debug log written line by line, so what Orca spoke after each key
can be read back. Nothing is left behind when the desktop stops.
"""

import os
import re
import shutil
import subprocess
import sys
import tempfile

import game_run
import key_chord
import play_by_keyboard
import play_one_move as e2e
from accessibility_tree import AccessibilityTree

# Orca's debug log is opened block-buffered; this starts Orca with it
# line-buffered, and without the finest levels, which slow Orca down.
ORCA_LAUNCHER = r"""
import builtins, runpy, sys
import orca.debug as debug
# Orca 48 renamed debug.println to debug.print_message.
printer = "println" if hasattr(debug, "println") else "print_message"
all_levels = getattr(debug, printer)
def info_and_up(level, text="", *args, **kwargs):
    if level >= debug.LEVEL_INFO:
        all_levels(level, text, *args, **kwargs)
setattr(debug, printer, info_and_up)
log = sys.argv.pop(1)
plain_open = builtins.open
def line_buffered_open(file, mode="r", *args, **kwargs):
    if file == log and "w" in mode:
        return plain_open(file, mode, buffering=1)
    return plain_open(file, mode, *args, **kwargs)
builtins.open = line_buffered_open
sys.argv[0] = "/usr/bin/orca"
# The player's own Orca, if one runs, is no reason for this one not to start.
orca = runpy.run_path("/usr/bin/orca", run_name="orca_on_a_private_desktop")
orca["main"].__globals__["otherOrcas"] = lambda: []
sys.exit(orca["main"]())
"""

SPEECHD_CONF = """\
AudioOutputMethod "alsa"
AddModule "espeak-ng" "sd_espeak-ng" "espeak-ng.conf"
DefaultModule espeak-ng
DefaultLanguage "en"
LogLevel 3
SymbolsPreproc "char"
SymbolsPreprocFile "symbols.dic"
SymbolsPreprocFile "orca.dic"
SymbolsPreprocFile "orca-chars.dic"
"""

# Sound goes nowhere: there is no sound card and no sound server.
ASOUNDRC = """\
pcm.!default { type null }
ctl.!default { type hw card 0 }
"""

ORCA_SETTINGS = """\
{
    "general": {"enableSpeech": true, "speechServerFactory": "speechdispatcherfactory",
                "speechServerInfo": null, "enableEchoByWord": false,
                "enableKeyEcho": true, "firstStartCompleted": true,
                "enableBraille": false, "enableBrailleMonitor": false},
    "keybindings": {}, "pronunciations": {}, "profiles": {"default": {
        "profile": ["Default", "default"], "enableSpeech": true,
        "speechServerFactory": "speechdispatcherfactory", "enableTutorialMessages": false,
        "enableBraille": false}}
}
"""

# Orca's log line once it has decided on a key release.
KEY_RELEASE_DONE = "^^^^^ PROCESS ATSPI_KEY_RELEASED_EVENT"

# How long Orca may take to hear a key, and to speak after the keys, on a
# machine loaded twice over with the program built with the sanitizers.
KEY_TIMEOUT = 60
SPEECH_TIMEOUT = 120

SPEECH_LINE = re.compile(r"SPEECH OUTPUT: '(.*)' ?\{'established")


class Desktop(e2e.Session):
    """An X display with a session bus, the accessibility bus, a window
    manager, a speech server and Orca."""

    def __init__(self, work):
        super().__init__(work)
        self.home = tempfile.mkdtemp(prefix="kelvor-orca-")
        for name in ("config", "data", "cache", "runtime", "speech"):
            os.makedirs(os.path.join(self.home, name), mode=0o700)
        self.env.update({
            "HOME": self.home,
            "XDG_CONFIG_HOME": os.path.join(self.home, "config"),
            "XDG_DATA_HOME": os.path.join(self.home, "data"),
            "XDG_CACHE_HOME": os.path.join(self.home, "cache"),
            "XDG_RUNTIME_DIR": os.path.join(self.home, "runtime"),
            "TMPDIR": self.home,
            "LANG": "C.UTF-8",
            "GTK_MODULES": "",
            "NO_AT_BRIDGE": "0",
            "QT_LINUX_ACCESSIBILITY_ALWAYS_ON": "1",
            "QT_ACCESSIBILITY": "1",
            "SPEECHD_ADDRESS": "unix_socket:" + os.path.join(self.home, "speech", "socket"),
        })
        for name in ("DBUS_SESSION_BUS_ADDRESS", "AT_SPI_BUS_ADDRESS", "WAYLAND_DISPLAY",
                     "XDG_SESSION_TYPE", "SESSION_MANAGER"):
            self.env.pop(name, None)
        self.orca_log = os.path.join(self.home, "orca.log")
        self.read_so_far = 0

    def write(self, relative, text):
        path = os.path.join(self.home, relative)
        os.makedirs(os.path.dirname(path), exist_ok=True)
        with open(path, "w") as f:
            f.write(text)

    def spawn(self, args, name):
        log = open(os.path.join(self.home, name + ".log"), "wb")
        process = subprocess.Popen(args, env=self.env, stdout=log, stderr=subprocess.STDOUT,
                                   stdin=subprocess.DEVNULL, start_new_session=True)
        self.processes.append(process)
        return process

    def start(self):
        self.write(".asoundrc", ASOUNDRC)
        self.write("config/speech-dispatcher/speechd.conf", SPEECHD_CONF)
        self.write("data/orca/user-settings.conf", ORCA_SETTINGS)
        self.start_display()
        self.tree = AccessibilityTree(self.env, os.path.join(self.home, "runtime"),
                                      os.path.join(self.home, "at-spi.log"), self.processes)
        self.tree.start()
        self.spawn(["openbox", "--sm-disable"], "openbox")
        self.spawn(["speech-dispatcher", "--run-single", "--timeout", "0",
                    "--communication-method", "unix_socket",
                    "--socket-path", os.path.join(self.home, "speech", "socket"),
                    "--config-dir", os.path.join(self.home, "config", "speech-dispatcher"),
                    "--log-dir", os.path.join(self.home, "speech")], "speech-dispatcher")
        self.wait_for("the speech server",
                      lambda: os.path.exists(os.path.join(self.home, "speech", "socket")))
        self.spawn(["/usr/bin/python3", "-c", ORCA_LAUNCHER, self.orca_log,
                    "--debug-file=" + self.orca_log], "orca")
        self.wait_for("Orca", lambda: "Orca is ready" in self.log_text()
                      or "Screen reader on" in " ".join(self.spoken_all()), timeout=60)

    def log_text(self):
        try:
            with open(self.orca_log, encoding="utf-8", errors="replace") as f:
                return f.read()
        except FileNotFoundError:
            return ""

    def spoken_all(self):
        return SPEECH_LINE.findall(self.log_text())

    def mark(self):
        """Forgets what was spoken so far."""
        self.read_so_far = len(self.log_text())

    def spoken(self):
        """What Orca spoke since the last mark, in order."""
        return SPEECH_LINE.findall(self.log_text()[self.read_so_far:])

    def releases_heard(self):
        """How many key releases Orca has heard and decided on since it
        started. A release always reaches it, where a press that makes a
        shortcut (Alt+S, Ctrl+W) does not."""
        return self.log_text().count(KEY_RELEASE_DONE)

    def wait_for_releases(self, keys, count, before, timeout=KEY_TIMEOUT):
        """Waits until Orca has decided on `count` more key releases than
        `before`: the program has the keys then, or is about to."""
        try:
            self.wait_for("Orca to hear %s" % keys,
                          lambda: self.releases_heard() >= before + count, timeout=timeout)
        except e2e.Failure:
            raise e2e.Failure("Orca heard %d of the %d key releases of %s" %
                              (self.releases_heard() - before, count, keys))

    def chord(self, presses, releases, gap):
        """Presses the keys `presses` together and lets go of `releases` (X
        key names, in order), `gap` seconds between one key event and the
        next; waits until Orca has heard them all."""
        self.mark()
        before = self.releases_heard()
        key_chord.press_chord(self.env["DISPLAY"], presses, releases, gap)
        self.wait_for_releases("+".join(presses), len(releases), before)

    def wait_to_hear(self, keys, expected, timeout=SPEECH_TIMEOUT):
        """Waits until Orca has spoken every text in `expected` since the last
        mark, each within one utterance (a tuple: one of its texts, as Orca
        versions differ); gives all it spoke."""
        def heard():
            spoken = self.spoken()
            def said(text):
                return any(one in line for one in
                           (text if isinstance(text, tuple) else (text,)) for line in spoken)
            return spoken if all(said(text) for text in expected) else None
        try:
            return self.wait_for("Orca to say %s" % expected, heard, timeout=timeout)
        except e2e.Failure:
            raise e2e.Failure("after %s Orca said %s; expected %s" % (keys, self.spoken(), expected))

    def press(self, keys, expected):
        """Presses `keys` (xdotool names, as "alt+s Return") one after the
        other, each once Orca has heard the one before, and waits until Orca
        has spoken every text in `expected`; gives all it spoke."""
        self.mark()
        for key in keys.split():
            # Keys reach the program only after Orca has heard them; on a busy
            # machine a key sent on a fixed beat could overtake the one before.
            before = self.releases_heard()
            self.xdotool("key", key)
            self.wait_for_releases(key, len(key.split("+")), before)
        return self.wait_to_hear(keys, expected)

    def stop(self):
        super().stop()
        if not os.environ.get("KELVOR_KEEP_DESKTOP"):
            shutil.rmtree(self.home, ignore_errors=True)


def main(name, play, usage, done):
    """The main() of a game played on this desktop: `play(desktop, program)`
    with the program in a folder of its own; gives the exit status."""
    if len(sys.argv) != 3:
        print(usage, file=sys.stderr)
        return 2
    program, pictures = sys.argv[1:]

    def game(run):
        work, installed = play_by_keyboard.program_folder(program, pictures)
        run.folder(work)
        play(run.started(Desktop(work)), installed)

    return game_run.run(
        name, ("Xvfb", "xdotool", "orca", "openbox", "speech-dispatcher", "dbus-daemon"), game,
        done)
