#!/usr/bin/env python3
"""The desktop's standard shortcuts, pressed as a player presses them: real
keys through the X server, on a display with a window manager (openbox).

Each shortcut is checked by what it does: the window it opens or closes (the
main frame's caption names the active window), Start Game's message, the
board's squares and the journal after Cancel Last Move by key and by button,
the frame's full-screen state, the program gone. Where a shortcut does not
apply, pressing it changes nothing a player could see: the caption, the
full-screen state, the message shown, the journal and every pixel of the
screen. The accessible descriptions of Start Game and Cancel Last Move name
their shortcuts.

Usage: desktop_shortcuts.py KELVOR_EXECUTABLE PICTURE_DIRECTORY
"""

import os
import sys

import game_run
import play_one_move as e2e
from managed_desktop import ManagedDesktop

WELCOME = "Kelvor - [Welcome]"
HELP_PAGE = "Kelvor - [Help 1 -- General Information]"
BOARD = "Kelvor - [Playing Board]"
DIRECTIONS = "Kelvor - [Directions]"

# Where each shortcut does not apply: pressing it there changes nothing.
NOT_APPLYING = {
    "the welcome screen": ["ctrl+n", "ctrl+z", "ctrl+w"],
    "the help page": ["F1", "ctrl+n", "ctrl+z"],
    "the About box": ["ctrl+n", "ctrl+z", "ctrl+w"],
    "the Directions page": ["F1", "ctrl+n", "ctrl+z"],
}

DESCRIPTIONS = [("Start Game", "Shortcut: Ctrl+N"), ("Cancel Last Move", "Shortcut: Ctrl+Z")]


class Player:
    def __init__(self, session, frame):
        self.session = session
        self.frame = frame

    def journal(self):
        try:
            with open(os.path.join(self.session.work, "LastMove.dat"), "rb") as f:
                return f.read()
        except FileNotFoundError:
            return None

    def seen(self):
        """What a player could see change, by name."""
        return {"caption": self.session.title(self.frame),
                "full screen": self.session.full_screen(self.frame),
                "message": self.session.message_shown(),
                "journal": self.journal(),
                "screen": self.session.screenshot("seen").pixels}

    def press(self, keys, what, test):
        self.session.key(keys)
        try:
            return self.session.wait_for(what, test)
        except e2e.Failure:
            raise e2e.Failure("after %s: no %s (caption %r)" %
                              (keys, what, self.session.title(self.frame)))

    def press_for_caption(self, keys, caption):
        self.press(keys, "caption %r" % caption, lambda: self.session.title(self.frame) == caption)

    def toggle_full_screen(self, keys="F11"):
        """Takes the frame into full screen and back, each time waiting for the window
        manager to say so; keys pressed before have been handled by then."""
        for wanted in (True, False):
            self.press(keys, "full screen %s" % ("on" if wanted else "off"),
                       lambda: self.session.full_screen(self.frame) == wanted)

    def check_not_applying(self, where):
        for keys in NOT_APPLYING[where]:
            before = self.seen()
            self.session.key(keys)
            # The event queue is handled in order: once F11 has acted twice,
            # the key before it has had its effect.
            self.toggle_full_screen()
            after = self.seen()
            changed = [name for name in before if before[name] != after[name]]
            if changed:
                raise e2e.Failure("%s on %s changed the %s" % (keys, where, ", ".join(changed)))
        print("on %s, %s change nothing" % (where, ", ".join(NOT_APPLYING[where])))


def board_after_cancel(player, squares, cancel):
    """Moves 9 -> 17, cancels it with `cancel`; gives the journal and the board's pixels."""
    session = player.session
    session.drag(e2e.square_centre(squares, 9), e2e.square_centre(squares, 17))
    session.wait_for("the move's journal record",
                     lambda: player.journal() == e2e.JOURNAL_AFTER_MOVE)
    session.wait_for("the move on the board", lambda: e2e.square_colors(
        session.screenshot("moved"), squares, 17)[0] == e2e.PALE_YELLOW)
    cancel()
    session.wait_for("the move taken back", lambda: e2e.square_colors(
        session.screenshot("cancelled"), squares, 9) == (e2e.YELLOW, e2e.BLACK))
    return player.journal(), board_pixels(session.screenshot("after-cancel"), squares)


def board_pixels(shot, squares):
    return [shot.at(x + i, y + j) for x, y in squares.values()
            for i in range(e2e.SQUARE_SIDE) for j in range(e2e.SQUARE_SIDE)]


def play(session, program):
    frame = session.start(program)
    game = session.processes[-1]
    player = Player(session, frame)
    session.wait_for("the welcome screen", lambda: session.title(frame) == WELCOME)
    player.check_not_applying("the welcome screen")

    player.press_for_caption("F1", HELP_PAGE)
    player.check_not_applying("the help page")
    # The child behind the one that closed is named again.
    player.press_for_caption("ctrl+w", WELCOME)

    player.press("alt+a", "the About box", lambda: session.tree.find("push button", "OK"))
    player.check_not_applying("the About box")
    player.press("Return", "the About box to close",
                 lambda: not [a for a in session.tree.objects() if a.name == "OK"])

    player.press_for_caption("alt+s", BOARD)
    player.press_for_caption("ctrl+w", WELCOME)
    session.wait_for("the board to close", lambda: not [
        a for a in session.tree.objects() if a.name == "Start Game"])
    print("Ctrl+W closed the board")

    player.press_for_caption("alt+s", BOARD)
    for name, description in DESCRIPTIONS:
        session.tree.find("push button", name, description)
    print("the buttons' descriptions name their shortcuts")

    message = player.press("ctrl+n", "Start Game's message", lambda: session.message_shown())
    if message not in ("YELLOW moves first.", "WHITE moves first."):
        raise e2e.Failure("Ctrl+N showed the message %r" % message)
    session.key("Return")
    squares = session.squares()
    print("Ctrl+N started a game: %s" % message)

    by_key = board_after_cancel(player, squares, lambda: session.key("ctrl+z"))
    by_button = board_after_cancel(
        player, squares, lambda: session.click_control("push button", "Cancel Last Move"))
    if by_key != by_button:
        raise e2e.Failure("Ctrl+Z left another journal or board than Cancel Last Move")
    print("Ctrl+Z took the move back as Cancel Last Move does")

    player.toggle_full_screen()
    print("F11 took the frame into full screen and back")

    # A move not taken back: Cancel Last Move from behind the page would show.
    session.drag(e2e.square_centre(squares, 9), e2e.square_centre(squares, 17))
    session.wait_for("the move on the board", lambda: e2e.square_colors(
        session.screenshot("moved"), squares, 17)[0] == e2e.PALE_YELLOW)
    board = player.journal(), board_pixels(session.screenshot("before-page"), squares)
    player.press_for_caption("F1", DIRECTIONS)
    player.check_not_applying("the Directions page")
    player.press_for_caption("ctrl+w", BOARD)
    if session.message_shown() is not None:
        raise e2e.Failure("a message showed behind the Directions page")
    if (player.journal(), board_pixels(session.screenshot("after-page"), squares)) != board:
        raise e2e.Failure("the board or the journal changed behind the Directions page")
    print("Ctrl+W closed the Directions page; the board behind it is as it was")

    session.key("ctrl+q")
    session.wait_for("the program to end", lambda: game.poll() is not None)
    if game.returncode != 0:
        raise e2e.Failure("Ctrl+Q ended the program with status %d" % game.returncode)
    print("Ctrl+Q ended the program")


def main():
    if len(sys.argv) != 3:
        print(__doc__, file=sys.stderr)
        return 2
    program, pictures = sys.argv[1:]

    def game(run):
        work, installed = e2e.program_folder(program, pictures, "kelvor-shortcuts-")
        run.folder(work)
        play(run.started(ManagedDesktop(work)), installed)

    return game_run.run("desktop-shortcuts", ("Xvfb", "xdotool", "xprop", "import", "openbox"),
                        game, "every shortcut did what its menu item or button does")


if __name__ == "__main__":
    sys.exit(main())
