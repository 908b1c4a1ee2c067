#!/usr/bin/env python3
"""Plays Kelvor as a blind player does: keyboard only, with Orca speaking.

A private desktop (screen_reader.Desktop) runs Orca (43 or 48), speech-dispatcher and
espeak-ng. The walk opens the board, starts a game, lifts, steps, has a drop
refused, captures, puts a piece back, cancels the last move, wins, presses
both Win buttons, reads the Directions page and the About box, and after each
key checks what Orca spoke. A listener on the accessibility bus checks that
every announcement reaches it with its text.

Usage: play_with_orca.py KELVOR_EXECUTABLE PICTURE_DIRECTORY
"""

import os
import sys

import play_one_move as e2e
import screen_reader
from accessibility_tree import system_role_name

# Records every announcement on the accessibility bus with its text: a
# notification that shows (Qt 6.4), or an announcement event (Qt 6.8).
BUS_LISTENER = r"""
import sys
import pyatspi
out = open(sys.argv[1], "w", buffering=1)
def showing(event):
    if event.detail1 and event.source.getRole() == pyatspi.ROLE_NOTIFICATION:
        out.write("shown\t%s\n" % event.source.name)
def announced(event):
    out.write("announced\t%s\n" % event.any_data)
pyatspi.Registry.registerEventListener(showing, "object:state-changed:showing")
pyatspi.Registry.registerEventListener(announced, "object:announcement")
out.write("listening\n")
pyatspi.Registry.start()
"""

# Each step: the keys, then what Orca must say afterwards. A step makes at
# most one announcement, and no focus it passes is expected: Orca reads a
# notification's text, and presents the focus, when it gets to the event, and
# on a busy machine the next key may have changed them by then.
WALK = [
    ("alt+s", ["Start Game push button"]),
    ("Return", ["moves first"]),
    ("Return", ["Kelvor - [Playing Board]", "Start Game push button"]),
    # Orca 43 tells the table's size, Orca 48 reads the whole row instead.
    ("Tab", [("table with 8 rows 8 columns", "square 7"), "yellow piece on a black square",
             "square 0"]),
    ("Up Right", ["yellow piece on a black square"]),
    ("space", ["Lifted yellow piece from row 2, column 2."]),
    ("Up space", ["Yellow piece moves from row 2, column 2 to row 3, column 2."]),
    ("space", ["Lifted yellow piece from row 3, column 2."]),
    ("Up Right", ["empty red square"]),
    ("space", ["Refused: a piece steps only onto a square of the other colour."]),
    ("Left Down space", ["Lifted yellow piece from row 3, column 2."]),
    ("Up Up Up Up", ["white piece on a red square"]),
    ("space", ["Yellow piece from row 3, column 2 captures the white piece on row 7, column 2."]),
    ("Up space", ["Lifted white piece from row 8, column 2."]),
    ("Escape", ["Put back on row 8, column 2."]),
    ("Tab", ["Cancel Last Move push button"]),
    ("Return", ["Cancel Last Move restored row 3, column 2: yellow piece on a red square; "
                "row 7, column 2: white piece on a red square."]),
    # A win: the far capture once more, then on to the top row.
    ("shift+Tab Down Down Down Down Down space", ["Lifted yellow piece from row 3, column 2."]),
    ("Up Up Up Up space", ["captures the white piece on row 7, column 2."]),
    ("space", ["Lifted yellow piece from row 7, column 2."]),
    ("Left Up space", ["captures the white piece on row 8, column 1."]),
    ("space", ["Lifted yellow piece from row 8, column 1."]),
    ("Down space", ["The Winner is YELLOW."]),
    ("Left space", ["Lifted"]),
    ("Up space", ["Refused: the game is over. The Winner is YELLOW."]),
    # The winning capture taken back: the line stays, and a drop is a move again.
    ("Tab", ["Cancel Last Move push button"]),
    ("Return", ["Cancel Last Move restored row 7, column 2: yellow piece on a red square; "
                "row 8, column 1: white piece on a red square."]),
    ("shift+Tab Down Right space", ["Lifted yellow piece from row 7, column 2."]),
    ("Down space", ["Yellow piece moves from row 7, column 2 to row 6, column 2."]),
    ("Tab Tab", ["Win push button", "White: 0 wins"]),
    ("Return", ["White: 1 win"]),
    ("Tab", ["Win push button", "Yellow: 0 wins"]),
    ("Return", ["Yellow: 1 win"]),
    # Round the window with no stop on its frame.
    ("Tab", ["Reset Counter push button"]),
    ("Tab", ["Start Game push button"]),
    ("alt+d", ["Directions", "The object of the game is to get one playing piece"]),
    ("alt+x", ["Playing Board"]),
    ("alt+x alt+a", ["About Kelvor", "OK push button", "Version 4.0.0"]),
    ("Return", ["Welcome"]),
]


def start_bus_listener(desktop):
    path = os.path.join(desktop.home, "announcements.log")
    desktop.spawn(["/usr/bin/python3", "-c", BUS_LISTENER, path], "bus-listener")
    desktop.wait_for("the bus listener", lambda: os.path.exists(path) and
                     open(path).read().startswith("listening"))
    return path


def play(desktop, program):
    desktop.start()
    heard_on_bus = start_bus_listener(desktop)
    desktop.start_program(program)
    desktop.wait_for("Orca to read the welcome screen",
                     lambda: any("Welcome" in line for line in desktop.spoken_all()), timeout=60)
    announced = []
    # WALK names a push button as the tests do; Orca says what libatspi calls it.
    button = system_role_name("push button")
    for keys, expected in WALK:
        expected = [text.replace("push button", button) if isinstance(text, str) else text
                    for text in expected]
        spoken = desktop.press(keys, expected)
        print("%-40s %s" % (keys, spoken))
        for line in spoken:
            if line.startswith("notification "):
                announced.append(line[len("notification "):].rstrip("."))
    with open(heard_on_bus) as f:
        on_bus = [line.rstrip("\n").split("\t", 1) for line in f][1:]
    # Orca speaks a notification as "notification TEXT": its text must be on
    # the bus; an announcement event (Qt 6.8) as its text: Orca must say it.
    shown = [text for kind, text in on_bus if kind == "shown"]
    for text in announced:
        if not any(line.rstrip(".") == text for line in shown):
            raise e2e.Failure("announcement %r is not on the accessibility bus as text: %s" %
                              (text, shown))
    events = [text for kind, text in on_bus if kind == "announced"]
    for text in events:
        # The last may still be on its way; a long one may come in parts.
        desktop.wait_for("Orca to say %r" % text,
                         lambda: text.rstrip(".") in " ".join(desktop.spoken_all()), timeout=15)
    if not announced and not events:
        raise e2e.Failure("no announcement was spoken")


def main():
    return screen_reader.main(
        "play-with-orca", play, __doc__,
        "a whole game, the score board, the rules and the About box were heard through Orca")


if __name__ == "__main__":
    sys.exit(main())
