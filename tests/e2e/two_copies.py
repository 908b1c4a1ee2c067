#!/usr/bin/env python3
"""Two copies of Kelvor started from one folder, each on an X display of its own.

The folder's name is not UTF-8 (Latin-1 "lat\\xfcn"), both copies run under a
Turkish locale, and the White-on-black picture is supplied as "WHITEB.BMP",
with a blue top edge that the built-in picture does not have. Copy A plays
9 -> 17 and 17 -> 25, copy B then plays 9 -> 17; Cancel in A must take back
A's own last move, not B's.

Usage: two_copies.py KELVOR_EXECUTABLE PICTURE_DIRECTORY
"""

import os
import shutil
import subprocess
import sys
import tempfile

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import game_run  # noqa: E402
from play_one_move import (BLACK, PALE_YELLOW, PICTURES, RED, YELLOW, Failure,  # noqa: E402
                           Session, press_start_game, square_centre, square_colors,
                           start_and_open_board)

BLUE = (0, 0, 255)
FOLDER_NAME = b"lat\xfcn"
STEP_9_17 = b" 9 \r\nYellowB.bmp\r\n 5 \r\n 1 \r\n 17 \r\nboard2.bmp\r\n 10 \r\n 0 \r\n"
STEP_17_25 = b" 17 \r\nYellowR.bmp\r\n 10 \r\n 1 \r\n 25 \r\nboard3.bmp\r\n 5 \r\n 0 \r\n"


def blue_topped(bmp):
    """A 32 x 32, 24-bit bitmap with its top four rows painted blue."""
    offset = int.from_bytes(bmp[10:14], "little")
    data = bytearray(bmp)
    row = 32 * 3
    for r in range(28, 32):  # bottom-up rows: the last ones are the top
        data[offset + r * row:offset + (r + 1) * row] = b"\xff\x00\x00" * 32
    return bytes(data)


def turkish_locale(work):
    """Environment entries that make tr_TR.UTF-8 available, built here if need be:
    Turkish letter case with the game speaking English, whose names the test
    finds the controls by."""
    listed = subprocess.run(["locale", "-a"], capture_output=True, text=True).stdout.split()
    if "tr_TR.utf8" in listed or "tr_TR.UTF-8" in listed:
        return {"LC_ALL": "tr_TR.UTF-8", "LANGUAGE": "en"}
    path = os.path.join(work, "locales")
    os.makedirs(path)
    made = subprocess.run(["localedef", "-i", "tr_TR", "-f", "UTF-8",
                           os.path.join(path, "tr_TR.UTF-8")], capture_output=True)
    if made.returncode not in (0, 1) or not os.path.isdir(os.path.join(path, "tr_TR.UTF-8")):
        raise Failure("cannot make the locale tr_TR.UTF-8 (package \"locales\"): %s" %
                      made.stderr.decode(errors="replace"))
    return {"LC_ALL": "tr_TR.UTF-8", "LANGUAGE": "en", "LOCPATH": path}


def open_board(session, program):
    """Starts the program, opens the Playing Board and presses Start Game;
    gives the squares' places on screen."""
    start_and_open_board(session, program)
    press_start_game(session)
    squares = session.squares()

    def start_position_shown():
        shot = session.screenshot("started")
        # Square 48 holds White on black: the supplied picture, found as "WHITEB.BMP".
        return (square_colors(shot, squares, 9) == (YELLOW, BLACK) and
                square_colors(shot, squares, 17) == (RED, RED) and
                square_colors(shot, squares, 48)[1] == BLUE)

    try:
        session.wait_for("the start position with the supplied pictures", start_position_shown)
    except Failure:
        shot = session.screenshot("started")
        raise Failure("at the start square 9 shows %s and square 48 %s" %
                      (square_colors(shot, squares, 9), square_colors(shot, squares, 48)))
    return squares


def move(session, squares, source, target):
    session.drag(square_centre(squares, source), square_centre(squares, target))


def play(a, b, program, journal):
    def journal_holds(record):
        def test():
            try:
                with open(journal, "rb") as f:
                    return f.read() == record
            except OSError:
                return False
        return test

    squares_a = open_board(a, program)
    move(a, squares_a, 9, 17)
    a.wait_for("A's first move in the program folder's journal", journal_holds(STEP_9_17), 10)
    move(a, squares_a, 17, 25)
    a.wait_for("A's second move in the journal", journal_holds(STEP_17_25), 10)

    squares_b = open_board(b, program)
    move(b, squares_b, 9, 17)
    b.wait_for("B's move in the journal", journal_holds(STEP_9_17), 10)

    a.click_control("push button", "Cancel Last Move")

    def cancelled():
        shot = a.screenshot("cancelled")
        return (square_colors(shot, squares_a, 9) == (BLACK, BLACK) and
                square_colors(shot, squares_a, 17) == (PALE_YELLOW, RED) and
                square_colors(shot, squares_a, 25) == (BLACK, BLACK))

    try:
        a.wait_for("A's own last move to be taken back", cancelled, timeout=5)
    except Failure:
        shot = a.screenshot("cancelled")
        raise Failure("after Cancel in A squares 9, 17, 25 show %s, %s, %s" %
                      tuple(square_colors(shot, squares_a, s) for s in (9, 17, 25)))


def main():
    if len(sys.argv) != 3:
        print(__doc__, file=sys.stderr)
        return 2
    program, pictures = sys.argv[1], sys.argv[2]

    def game(run):
        work = run.folder(tempfile.mkdtemp(prefix="kelvor-two-"), keep=False)
        folder = os.path.join(os.fsencode(work), FOLDER_NAME)
        os.mkdir(folder)
        installed = os.path.join(folder, b"kelvor")
        shutil.copy2(program, installed)
        for name in PICTURES:
            with open(os.path.join(pictures, name), "rb") as f:
                picture = f.read()
            if name == "WhiteB.bmp":
                name, picture = "WHITEB.BMP", blue_topped(picture)
            with open(os.path.join(folder, os.fsencode(name)), "wb") as f:
                f.write(picture)

        # Each copy starts from a folder of its own, so a journal that missed
        # the program folder would land there.
        a, b = Session(os.path.join(work, "a")), Session(os.path.join(work, "b"))
        for session in (a, b):
            os.mkdir(session.work)
            run.folder(session.work)
            run.started(session)
        locale_env = turkish_locale(work)
        for session in (a, b):
            session.env.update(locale_env)
        play(a, b, installed, os.path.join(folder, b"LastMove.dat"))

    return game_run.run("two-copies", ("Xvfb", "xdotool", "import", "localedef"), game,
                        "two copies in one folder: Cancel took back each copy's own move")


if __name__ == "__main__":
    sys.exit(main())
