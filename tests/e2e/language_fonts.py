#!/usr/bin/env python3
"""Starts Kelvor in Japanese (LANGUAGE=ja) on a real X display with fonts of
the test's own choosing, as fontconfig gives them to the program.

With a CJK font (the one of fonts-noto-cjk, beside Liberation) the menus are
in Japanese, as the catalogue says. With Liberation's fonts alone, which have
no Japanese letters, they are in English rather than rows of boxes, and the
program says why on standard error (category kelvor.language).

Usage: language_fonts.py TRANSLATIONS_FOLDER KELVOR_EXECUTABLE PICTURE_DIRECTORY with-cjk-font|without-cjk-font
"""

import os
import subprocess
import sys

import game_run
from play_in_language import read_catalogue, shown_name
from play_one_move import Session, program_folder
from servers import Failure

LIBERATION = "/usr/share/fonts/truetype/liberation"
MENU = ("&Help", "&Start", "&About", "E&xit")


def japanese_font_folder():
    """The folder of a font that fontconfig, as the machine sets it up, says
    covers Japanese."""
    files = subprocess.run(["fc-list", ":lang=ja", "file"], capture_output=True,
                           text=True).stdout.split()
    if not files:
        raise Failure("no font covers Japanese (fonts-noto-cjk; scripts/install-deps.sh test "
                      "installs it)")
    return os.path.dirname(files[0].rstrip(":"))


def font_setup(work, folders):
    """A fontconfig set-up that knows only the fonts in these folders; gives its file."""
    path = os.path.join(work, "fonts.conf")
    with open(path, "w") as f:
        f.write('<?xml version="1.0"?>\n<!DOCTYPE fontconfig SYSTEM "urn:fontconfig:fonts.dtd">\n'
                "<fontconfig>\n%s  <cachedir>%s</cachedir>\n</fontconfig>\n" % (
                    "".join("  <dir>%s</dir>\n" % folder for folder in folders),
                    os.path.join(work, "font-cache")))
    return path


def main():
    if len(sys.argv) != 5 or sys.argv[4] not in ("with-cjk-font", "without-cjk-font"):
        print(__doc__, file=sys.stderr)
        return 2
    translations, program, pictures, mode = sys.argv[1:]

    def game(run):
        catalogue = read_catalogue(translations, "ja")
        work, installed = program_folder(program, pictures, "kelvor-fonts-")
        run.folder(work)
        if not os.path.isdir(LIBERATION):
            raise Failure("%s is missing (fonts-liberation)" % LIBERATION)
        folders = [LIBERATION]
        if mode == "with-cjk-font":
            folders.append(japanese_font_folder())
        session = run.started(Session(work))
        for variable in ("LC_ALL", "LC_MESSAGES"):
            session.env.pop(variable, None)
        session.env.update(LANGUAGE="ja", LANG="C.UTF-8",
                           FONTCONFIG_FILE=font_setup(work, folders))
        session.start_display()
        session.start_accessibility()
        session.start_program(installed)

        if mode == "with-cjk-font":
            expected = [shown_name(catalogue[("kelvor::MainFrame", english)]) for english in MENU]
        else:
            expected = [shown_name(english) for english in MENU]
        for name in expected:
            session.tree.find("menu item", name)
        log = open(os.path.join(work, "kelvor.log"), errors="replace").read()
        warned = "kelvor.language: " in log
        if warned != (mode == "without-cjk-font"):
            raise Failure("the program %s why it does not speak Japanese:\n%s" % (
                "did not say" if not warned else "said", log))

    return game_run.run("language-fonts-" + mode, ("Xvfb", "fc-list"), game,
                        "the menus in %s" % ("Japanese" if mode == "with-cjk-font" else
                                              "English, with no font for Japanese"))


if __name__ == "__main__":
    sys.exit(main())
