#!/usr/bin/env python3
"""Takes the README's pictures of Kelvor from the real program.

The program runs from a temporary folder on an X display of its own (Xvfb)
with a window manager (openbox), once under the desktop's light theme and
once under its dark one (Qt's GTK 3 platform theme with Adwaita). It is
played, with real mouse and keyboard input, to each situation worth showing;
before each picture the program's accessibility tree must show what the
picture's caption says (the winner line's text for the won game, say), so a
picture never shows something else. The pictures are the main window alone,
written as PNG files:

  welcome-THEME.png  the welcome screen
  game-THEME.png     a game in progress on the Playing Board
  won-THEME.png      a won game with its winner line
  about-THEME.png    the About box

Usage: take_screenshots.py [--program build/kelvor] [--pictures assets] [--out docs/screenshots]
                           [--themes light,dark]

Needs Xvfb, openbox, xdotool, ImageMagick's import and the accessibility bus
(scripts/install-deps.sh test installs them all).
"""

import argparse
import os
import shutil
import subprocess
import sys

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
sys.path.insert(0, os.path.join(ROOT, "tests", "e2e"))

import game_run  # noqa: E402
import play_one_move as e2e  # noqa: E402
from managed_desktop import THEMES, ManagedDesktop  # noqa: E402

# A modest screen: the main window fills it, the Playing Board shows whole.
SCREEN = (800, 600)

# The moves of the pictured game: a Yellow step and a White one, then two
# Yellow captures that reach White's home row, and a last drop that finds
# the winner.
GAME_MOVES = [(9, 17), (54, 46)]
WINNING_MOVES = [(17, 49), (49, 58), (10, 18)]
WINNER = "The Winner is YELLOW."

SITUATIONS = ["welcome", "game", "won", "about"]


class Photographer:
    def __init__(self, session, frame, out, theme):
        self.session = session
        self.frame = frame
        self.out = out
        self.theme = theme

    def take(self, situation, role, name, description=None):
        """Writes the main window's picture once the tree shows the object
        with this role, name and description."""
        self.session.tree.find(role, name, description)
        path = os.path.join(self.out, "%s-%s.png" % (situation, self.theme))
        subprocess.run(["import", "-window", self.frame, "-depth", "8", "-strip",
                        "png:" + path], env=self.session.env, check=True, timeout=60)
        print("%s: %s %r showing" % (os.path.relpath(path), role, name))


def move(session, squares, moves):
    for start, end in moves:
        session.drag(e2e.square_centre(squares, start), e2e.square_centre(squares, end))


def program_folder(program, assets):
    """A temporary folder with a copy of the program and what it reads beside
    it: the pictures, the logo and the notes page; gives the folder and the copy."""
    work, installed = e2e.program_folder(program, assets, "kelvor-screenshots-")
    for name in os.listdir(assets):
        if name.endswith((".bmp", ".html")):
            shutil.copy2(os.path.join(assets, name), work)
    return work, installed


def photograph(program, pictures, out, theme):
    work, installed = program_folder(program, pictures)
    session = ManagedDesktop(work, theme)
    try:
        frame = session.start(installed)
        camera = Photographer(session, frame, out, theme)
        session.wait_for("the welcome screen",
                         lambda: session.title(frame) == "Kelvor - [Welcome]")
        camera.take("welcome", "label", "Version 4.0.0")

        session.key("alt+a")
        camera.take("about", "push button", "System Info...")
        session.key("Return")
        session.wait_for("the About box to close",
                         lambda: not [a for a in session.tree.objects() if a.name == "OK"])

        session.key("alt+s")
        session.click_control("push button", "Start Game")
        session.wait_for("the first player's message", session.message_shown)
        session.key("Return")
        squares = session.squares()
        # The mouse leaves the board, so no square shows it hovering.
        parked = (SCREEN[0] - 1, SCREEN[1] - 1)
        move(session, squares, GAME_MOVES)
        session.xdotool("mousemove", *parked)
        camera.take("game", "table cell", "white piece on a red square", "square 46")
        move(session, squares, WINNING_MOVES)
        session.xdotool("mousemove", *parked)
        camera.take("won", "label", WINNER)
    except e2e.Failure:
        print("screenshots and the program's output are kept in " +
              game_run.keep_for_diagnosis(work, "screenshots-failure-" + theme), file=sys.stderr)
        raise
    finally:
        session.stop()
        shutil.rmtree(work, ignore_errors=True)


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    parser.add_argument("--program", default=os.path.join(ROOT, "build", "kelvor"))
    parser.add_argument("--pictures", default=os.path.join(ROOT, "assets"))
    parser.add_argument("--out", default=os.path.join(ROOT, "docs", "screenshots"))
    parser.add_argument("--themes", default=",".join(THEMES))
    args = parser.parse_args()
    for tool in ("Xvfb", "xdotool", "xprop", "import", "openbox"):
        if shutil.which(tool) is None:
            print("%s is not installed (scripts/install-deps.sh test installs it)" % tool,
                  file=sys.stderr)
            return 1
    e2e.SCREEN = SCREEN
    os.makedirs(args.out, exist_ok=True)
    try:
        for theme in args.themes.split(","):
            photograph(os.path.abspath(args.program), args.pictures, args.out, theme)
    except e2e.Failure as failure:
        print("FAILED: %s" % failure, file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
