#!/usr/bin/env python3
"""Starts a game of Kelvor in another language on a real X display, as a
person whose desktop speaks that language would.

The program runs unchanged under the given locale (LANG), on an X server
started here; its menus, buttons, Start Game's message and its squares are
found in the program's accessibility tree by the names the language's
catalogue gives them; a move is made with the keyboard, told to screen readers
in the catalogue's words and journalled, and one with the mouse. The board is
drawn the same in every language, right-to-left ones too.

Usage: play_in_language.py LOCALE TRANSLATIONS_FOLDER KELVOR_EXECUTABLE PICTURE_DIRECTORY
"""

import os
import sys
import time
import xml.etree.ElementTree as ElementTree

import game_run
from accessibility_tree import centre
from play_one_move import (JOURNAL_AFTER_MOVE, Session, program_folder, show_maximised_frame,
                           square_centre, welcome_origin)
from servers import Failure


def read_catalogue(folder, locale):
    """The translations of the locale's catalogue by context and English text."""
    language = locale.split(".")[0]
    for name in (language, language.split("_")[0]):
        path = os.path.join(folder, "kelvor_%s.ts" % name)
        if os.path.exists(path):
            break
    else:
        raise Failure("no catalogue for %s in %s" % (locale, folder))
    catalogue = {}
    for context in ElementTree.parse(path).getroot().iter("context"):
        for message in context.iter("message"):
            translation = message.find("translation")
            if translation is not None and translation.text:
                source = "".join(message.find("source").itertext())
                catalogue[(context.findtext("name"), source)] = translation.text
    return catalogue


def shown_name(caption):
    """A caption as screen readers get it: without the "&" of its keyboard letter."""
    return caption.replace("&&", "\x01").replace("&", "").replace("\x01", "&")


def play(session, program, catalogue):
    def words(context, english):
        if (context, english) not in catalogue:
            raise Failure("the catalogue has no %r in %s" % (english, context))
        return shown_name(catalogue[(context, english)])

    session.start_display()
    session.start_accessibility()
    session.start_program(program)
    show_maximised_frame(session)
    welcome_origin(session)

    for english in ("&Help", "&Start", "&About", "E&xit"):
        session.tree.find("menu item", words("kelvor::MainFrame", english))
    session.click_control("menu item", words("kelvor::MainFrame", "&Start"))
    for english in ("Start Game", "Cancel Last Move", "Reset Counter"):
        session.tree.find("push button", words("kelvor::BoardWindow", english))

    session.click_control("push button", words("kelvor::BoardWindow", "Start Game"))
    first = {words("Game", "YELLOW moves first."), words("Game", "WHITE moves first.")}
    session.wait_for("Start Game's message, as the catalogue says it", lambda: any(
        a.name in first for a in session.tree.objects() if a.role == "label"))
    time.sleep(0.3)
    session.xdotool("key", "Return")

    # A move by keyboard, from Start Game: Tab onto square 0, then Up and
    # Right to square 9 and Up to 17, as the board is drawn whatever the
    # language's writing direction. What screen readers are told, and the
    # journal, say the same move.
    place = words("MoveNarration", "row %1, column %2")
    told = (words("MoveNarration", "Yellow piece moves from %1 to %2.")
            .replace("%1", place.replace("%1", "2").replace("%2", "2"), 1)
            .replace("%2", place.replace("%1", "3").replace("%2", "2"), 1))
    time.sleep(0.3)
    for keys in ("Tab", "Up", "Right", "space", "Up", "space"):
        session.xdotool("key", keys)
        time.sleep(0.2)
    session.wait_for("screen readers to be told %r" % told, lambda: any(
        a.name == told for a in session.tree.objects() if a.role == "notification"))
    journal = os.path.join(session.work, "LastMove.dat")

    def journal_bytes():
        with open(journal, "rb") as f:
            return f.read()
    session.wait_for("the keyboard move's journal record",
                     lambda: os.path.exists(journal) and journal_bytes() == JOURNAL_AFTER_MOVE)
    session.click(*centre(session.tree.find("push button",
                                            words("kelvor::BoardWindow", "Cancel Last Move"))))

    # Each square is described by its number, in the language's words.
    square_word = words("kelvor::SquareView", "square %1").replace("%1", "")

    def squares():
        cells = {}
        for a in session.tree.objects():
            if (a.role == "table cell" and a.description.startswith(square_word) and a.box
                    and a.box[2] > 0):
                number = a.description[len(square_word):].split(",")[0]
                cells[int(number)] = (a.box[:2], a.name)
        return len(cells) == 64 and cells

    cells = session.wait_for("the board's 64 squares", squares)
    places = {square: place for square, (place, _) in cells.items()}
    # The board as drawn in every language: square 0 at the bottom left.
    if not (places[0][0] < places[7][0] and places[0][1] > places[56][1]):
        raise Failure("square 0 is not at the bottom left: %r" % places)
    expected = words("MoveNarration", "yellow piece on a black square")
    if cells[9][1] != expected:
        raise Failure("square 9 is called %r, not %r" % (cells[9][1], expected))

    session.drag(square_centre(places, 9), square_centre(places, 17))
    moved = words("MoveNarration", "yellow piece on a red square")
    session.wait_for("square 17 to be called %r" % moved, lambda: squares()[17][1] == moved)
    session.wait_for("the mouse move's journal record", lambda: journal_bytes() == JOURNAL_AFTER_MOVE)
    session.click(*centre(session.tree.find("push button",
                                            words("kelvor::BoardWindow", "Cancel Last Move"))))
    back = words("MoveNarration", "empty red square")
    session.wait_for("square 17 to be called %r again" % back, lambda: squares()[17][1] == back)


def main():
    if len(sys.argv) != 5:
        print(__doc__, file=sys.stderr)
        return 2
    locale, translations, program, pictures = sys.argv[1:]

    def game(run):
        catalogue = read_catalogue(translations, locale)
        work, installed = program_folder(program, pictures, "kelvor-e2e-")
        run.folder(work)
        session = run.started(Session(work))
        for variable in ("LANGUAGE", "LC_ALL", "LC_MESSAGES"):
            session.env.pop(variable, None)
        session.env["LANG"] = locale
        play(session, installed, catalogue)

    return game_run.run("play-in-" + locale.split(".")[0], ("Xvfb", "xdotool", "import"), game,
                        "a move played in %s, every name as the catalogue says" % locale)


if __name__ == "__main__":
    sys.exit(main())
