#!/usr/bin/env python3
"""Menu letters and the menu bar pressed as a fast hand presses them, with
Orca running: the keys a few milliseconds apart, as a chord.

Orca hears every key before the program gets it. Each round opens the
Playing Board with Alt+S from the welcome screen and checks that the keyboard
is on the board's first control, Start Game, as the accessibility tree shows
the focus and as Orca says it. Then Alt alone brings the keyboard into the
board's menu bar, and Return, or Right and Return, chooses the item Orca
named: Directions opens the rules page, Exit closes the board.

Usage: menu_keys_with_orca.py KELVOR_EXECUTABLE PICTURE_DIRECTORY
"""

import sys
import time

import play_one_move as e2e
import screen_reader

BOARD = "Kelvor - [Playing Board]"
START_GAME = ("push button", "Start Game", BOARD)

# Each round: seconds between one key event of a chord and the next, and the
# key of Alt+S let go of first.
ROUNDS = [(0, "Alt_L"), (0.002, "Alt_L"), (0.005, "s"), (0.010, "Alt_L"), (0, "s"),
          (0.010, "Alt_L")]

# The board's menu item chosen in a round, the keys that reach it after Alt,
# what Orca says when it is chosen, and where the keyboard is then.
CHOICES = [
    ("Directions", [], "The object of the game is to get one playing piece",
     ("label", "The Rules", "Kelvor - [Directions]")),
    ("Exit", ["Right"], "Welcome", ("label", "Kelvor", "Kelvor - [Welcome]")),
]


def focus_after_keys(desktop):
    """The innermost object with the keyboard focus once the keys have
    settled: the program gets a key a moment after Orca decided on it."""
    time.sleep(1)
    focused = desktop.tree.focused()
    return focused[-1] if focused else None


def check_focus(desktop, keys, expected):
    focus = focus_after_keys(desktop)
    if expected is not None and focus != expected:
        raise e2e.Failure("after %s the keyboard is on %s, not on %s; Orca said %s" %
                          (keys, focus, expected, desktop.spoken()))


def open_board(desktop, gap, first_up):
    keys = ["Alt_L", "s"]
    desktop.chord(keys, sorted(keys, key=lambda key: key != first_up), gap)
    spoken = desktop.wait_to_hear("Alt+S", ["Start Game push button"])
    check_focus(desktop, "Alt+S", START_GAME)
    if any("Directions" in line for line in desktop.spoken()):
        raise e2e.Failure("after Alt+S Orca spoke of the menu: %s" % desktop.spoken())
    return spoken


def choose_from_menu(desktop, gap, choice):
    item, arrows, heard, focus = choice
    desktop.chord(["Alt_L"], ["Alt_L"], gap)
    desktop.wait_to_hear("Alt", ["Directions"])
    check_focus(desktop, "Alt", ("menu item", "Directions", BOARD))
    for arrow in arrows:
        desktop.press(arrow, [item])
        check_focus(desktop, arrow, ("menu item", item, BOARD))
    spoken = desktop.press("Return", [heard])
    check_focus(desktop, "Return on " + item, focus)
    return spoken


def back_to_welcome(desktop, choice):
    """From the window the chosen item left open back to the welcome screen."""
    if choice[0] == "Directions":
        desktop.press("alt+x", ["Start Game push button"])
        desktop.press("ctrl+w", ["Welcome"])


def play(desktop, program):
    desktop.start()
    desktop.start_program(program)
    desktop.wait_for("Orca to read the welcome screen",
                     lambda: any("Welcome" in line for line in desktop.spoken_all()), timeout=60)
    for round_number, (gap, first_up) in enumerate(ROUNDS):
        choice = CHOICES[round_number % len(CHOICES)]
        print("round %d, keys %g ms apart, %s up first: Alt+S %s" %
              (round_number + 1, gap * 1000, first_up, open_board(desktop, gap, first_up)))
        print("  Alt, %s: %s" % (choice[0], choose_from_menu(desktop, gap, choice)))
        back_to_welcome(desktop, choice)


def main():
    return screen_reader.main(
        "menu-keys-with-orca", play, __doc__,
        "Alt+S and the board's menu, pressed as chords, left the keyboard where Orca said")


if __name__ == "__main__":
    sys.exit(main())
