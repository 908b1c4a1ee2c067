"""What every end-to-end game's main() does around the game itself.

    def game(run):
        work = run.folder(tempfile.mkdtemp(prefix="kelvor-..."))
        session = run.started(Session(work))
        ...                       # raises servers.Failure when the game goes wrong
    return game_run.run("play-one-move", ("Xvfb", "xdotool"), game, "one move played")

The tools the game needs are checked first. Whatever the game started is
stopped, last started first, and its folders are removed, however it ends;
when it fails, the folders it asked to keep are first copied into the current
folder (a test's build folder) and the end of the program's output is printed.
"""

import glob
import os
import shutil
import sys

from servers import Failure


class GameRun:
    """The folders and servers one game made, for run() to keep and clean up."""

    def __init__(self):
        self.folders = []  # (folder, kept when the game fails)
        self.servers = []

    def folder(self, path, keep=True):
        """Registers a folder of the game's; gives it back."""
        self.folders.append((path, keep))
        return path

    def started(self, server):
        """Registers something with a stop() method; gives it back."""
        self.servers.append(server)
        return server


def run(name, tools, game, done):
    """Runs game(GameRun()); gives the exit status of the test, 0 when it passed."""
    for tool in tools:
        if shutil.which(tool) is None:
            print("FAILED: %s is not installed (scripts/install-deps.sh test installs it)" % tool,
                  file=sys.stderr)
            return 1
    state = GameRun()
    failure = None
    try:
        game(state)
    except Failure as caught:
        failure = caught
    finally:
        # Stopped before anything is kept, so the program's output is complete.
        for server in reversed(state.servers):
            server.stop()
        if failure is not None:
            print("FAILED: %s" % failure, file=sys.stderr)
            kept = [folder for folder, keep in state.folders if keep]
            for number, folder in enumerate(kept, 1):
                label = name + "-failure" + ("-%d" % number if len(kept) > 1 else "")
                print("screenshots, logs and the program's output are kept in " +
                      keep_for_diagnosis(folder, label), file=sys.stderr)
        for folder, _ in state.folders:
            shutil.rmtree(folder, ignore_errors=True)
    if failure is not None:
        return 1
    print(done)
    return 0


def keep_for_diagnosis(work, name):
    """Copies the screenshots, logs and journal of a failed run from its
    temporary folder into the current folder (a test's build folder); gives
    where they went."""
    kept = os.path.join(os.getcwd(), name)
    shutil.rmtree(kept, ignore_errors=True)
    shutil.copytree(work, kept, ignore=lambda folder, names: [
        n for n in names if not os.path.isfile(os.path.join(folder, n))
        or n in ("kelvor", "virtual-pointer")])
    show_program_output(work)
    return kept


def show_program_output(work, lines=80):
    """Prints the end of what the program wrote to its standard error (a
    sanitizer's report, a warning) into the test's own log."""
    for log in sorted(glob.glob(os.path.join(work, "kelvor*.log"))):
        with open(log, "rb") as text:
            tail = text.read().decode("utf-8", "replace").splitlines()[-lines:]
        print("--- the program's output (%s), last %d lines:" % (os.path.basename(log), lines),
              file=sys.stderr)
        for line in tail:
            print("  " + line, file=sys.stderr)
