#!/usr/bin/env python3
"""Plays Kelvor with the keyboard on a real X display, and checks what dense screens show.

  keyboard  The same moves are played twice, once with keys and once with the
            mouse: a step, a far capture, a piece lifted and put back with Esc,
            and Cancel Last Move (reached with Tab, or clicked). The journal
            bytes and the board's pixels must be the same.
  crisp     At QT_SCALE_FACTOR=2 a piece shows its double-resolution picture
            pixel for pixel: real detail, not a 32-pixel picture blown up.

Usage: play_by_keyboard.py KELVOR_EXECUTABLE PICTURE_DIRECTORY keyboard|crisp
"""

import os
import shutil
import struct
import sys
import tempfile
import time

import game_run
import play_one_move as e2e


def read_bmp(path):
    """A 24-bit BMP as rows of (r, g, b), top row first."""
    with open(path, "rb") as f:
        data = f.read()
    offset, = struct.unpack_from("<I", data, 10)
    width, height, _, bits = struct.unpack_from("<iiHH", data, 18)
    if bits != 24:
        raise e2e.Failure("%s is not a 24-bit picture" % path)
    stride = (width * 3 + 3) & ~3
    rows = []
    for y in range(abs(height)):
        source = height - 1 - y if height > 0 else y
        start = offset + source * stride
        rows.append([tuple(reversed(data[start + 3 * x:start + 3 * x + 3])) for x in range(width)])
    return rows


def open_started_board(session, program, scale):
    """Starts the program, opens the board and starts a game; gives the
    squares' places on screen."""
    session.scale = scale
    frame, _ = e2e.start_and_open_board(session, program)
    e2e.press_start_game(session)
    # A window manager gives the frame back the keyboard when the message
    # closes; there is none here.
    session.xdotool("windowfocus", frame)
    squares = session.squares()

    def started():
        shot = session.screenshot("started")
        x, y = squares[9]
        return shot.at(x + scale * 16, y + scale * 16) == e2e.YELLOW

    session.wait_for("the start position", started)
    return squares


def board_pixels(shot, squares):
    """The pixels of the eight by eight squares."""
    left = min(x for x, _ in squares.values())
    top = min(y for _, y in squares.values())
    right = max(x for x, _ in squares.values()) + e2e.SQUARE_SIDE
    bottom = max(y for _, y in squares.values()) + e2e.SQUARE_SIDE
    return [shot.at(x, y) for y in range(top, bottom) for x in range(left, right)]


def journal_bytes(work):
    path = os.path.join(work, "LastMove.dat")
    with open(path, "rb") as f:
        return f.read()


def play_by_keys(session, squares):
    # Focus on Start Game after the message: Tab enters the board on square 0.
    for keys in ("Tab", "Up Right space Up space",       # step 9 -> 17
                 "space Up Up Up Up space",              # far capture 17 -> 49
                 "Down space Escape",                    # lifted and put back
                 "Tab space"):                           # Cancel Last Move
        for key in keys.split():
            session.xdotool("key", key)
            time.sleep(0.15)
    time.sleep(0.5)


def play_by_mouse(session, squares):
    session.drag(e2e.square_centre(squares, 9), e2e.square_centre(squares, 17))
    time.sleep(0.3)
    session.drag(e2e.square_centre(squares, 17), e2e.square_centre(squares, 49))
    time.sleep(0.3)
    session.click_control("push button", "Cancel Last Move")
    time.sleep(0.5)


def program_folder(program, pictures):
    """A temporary program folder: the program with every picture, the
    double-resolution ones included; gives the folder and the program."""
    work = tempfile.mkdtemp(prefix="kelvor-e2e-")
    installed = os.path.join(work, "kelvor")
    shutil.copy2(program, installed)
    for name in os.listdir(pictures):
        if name.lower().endswith(".bmp"):
            shutil.copy2(os.path.join(pictures, name), work)
    return work, installed


def one_game(program, pictures, play, run):
    work, installed = program_folder(program, pictures)
    run.folder(work)
    session = e2e.Session(work)
    try:
        squares = open_started_board(session, installed, 1)
        play(session, squares)
        shot = session.screenshot("played")
        return journal_bytes(work), board_pixels(shot, squares)
    finally:
        session.stop()


def keyboard_game(program, pictures, run):
    key_journal, key_board = one_game(program, pictures, play_by_keys, run)
    mouse_journal, mouse_board = one_game(program, pictures, play_by_mouse, run)
    if b"49" not in key_journal:
        raise e2e.Failure("the capture was not journalled: %r" % key_journal)
    if key_journal != mouse_journal:
        raise e2e.Failure("journal by keyboard %r, by mouse %r" % (key_journal, mouse_journal))
    if key_board != mouse_board:
        raise e2e.Failure("the boards differ after the same moves")


def crisp_piece(program, pictures, run):
    e2e.SCREEN = (2048, 1536)
    work, installed = program_folder(program, pictures)
    run.folder(work)
    session = e2e.Session(work)
    session.env["QT_SCALE_FACTOR"] = "2"
    try:
        squares = open_started_board(session, installed, 2)
        shot = session.screenshot("dense")
    finally:
        session.stop()
    expected = read_bmp(os.path.join(pictures, "YellowB@2x.bmp"))
    left, top = squares[9]
    shown = [[shot.at(left + i, top + j) for i in range(64)] for j in range(64)]
    if shown != expected:
        raise e2e.Failure("square 9 does not show YellowB@2x.bmp")
    doubled = all(shown[j][i] == shown[j][i + 1] == shown[j + 1][i] == shown[j + 1][i + 1]
                  for j in range(0, 64, 2) for i in range(0, 64, 2))
    if doubled:
        raise e2e.Failure("square 9 shows doubled pixels")


def main():
    if len(sys.argv) != 4 or sys.argv[3] not in ("keyboard", "crisp"):
        print(__doc__, file=sys.stderr)
        return 2
    program, pictures, case = sys.argv[1:]

    def game(run):
        (keyboard_game if case == "keyboard" else crisp_piece)(program, pictures, run)

    return game_run.run(case, ("Xvfb", "xdotool", "import"), game,
                        "the keyboard game journalled and showed what the mouse game did"
                        if case == "keyboard" else
                        "at scale factor 2 the piece shows its double-resolution picture")


if __name__ == "__main__":
    sys.exit(main())
