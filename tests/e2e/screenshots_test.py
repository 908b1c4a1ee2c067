#!/usr/bin/env python3
"""The README's pictures, taken by tools/take_screenshots.py into a folder of
the test's own, are what their names say, at a modest size.

The script itself checks the program's accessibility tree before each
picture (the winner line's text for the won game, the About box's buttons,
the game's moved pieces); here each picture is read back: a PNG of the main
window no larger than a small screen, the welcome screen's light cyan
filling most of its picture, pieces on the board pictures, the About box
without the welcome screen, and the dark theme's pictures darker than the
light theme's.

Usage: screenshots_test.py TAKE_SCREENSHOTS_SCRIPT KELVOR_EXECUTABLE PICTURE_DIRECTORY
"""

import os
import struct
import subprocess
import sys
import tempfile

import game_run
import play_one_move as e2e

SITUATIONS = ["welcome", "game", "won", "about"]
THEMES = ["light", "dark"]
MOST_BYTES = 100 * 1024
SMALLEST, LARGEST = (640, 480), (1024, 768)


def png_size(path):
    with open(path, "rb") as f:
        head = f.read(24)
    if head[:8] != b"\x89PNG\r\n\x1a\n" or head[12:16] != b"IHDR":
        raise e2e.Failure("%s is not a PNG picture" % path)
    return struct.unpack(">II", head[16:24])


def pixels(path):
    ppm = subprocess.run(["convert", path, "-depth", "8", "ppm:-"], capture_output=True,
                         check=True, timeout=60).stdout
    return e2e.Screenshot(ppm)


def share(shot, colour):
    target = bytes(colour)
    count = sum(1 for i in range(0, len(shot.pixels), 3) if shot.pixels[i:i + 3] == target)
    return count / (shot.width * shot.height)


def brightness(shot):
    return sum(shot.pixels) / len(shot.pixels)


def check(folder):
    seen = {}
    for theme in THEMES:
        for situation in SITUATIONS:
            path = os.path.join(folder, "%s-%s.png" % (situation, theme))
            if not os.path.isfile(path):
                raise e2e.Failure("no picture %s" % os.path.basename(path))
            width, height = png_size(path)
            if not (SMALLEST[0] <= width <= LARGEST[0] and SMALLEST[1] <= height <= LARGEST[1]):
                raise e2e.Failure("%s is %d x %d pixels" % (path, width, height))
            if os.path.getsize(path) > MOST_BYTES:
                raise e2e.Failure("%s takes %d bytes" % (path, os.path.getsize(path)))
            seen[situation, theme] = pixels(path)
    for theme in THEMES:
        cyan = {s: share(seen[s, theme], e2e.WELCOME_CYAN) for s in SITUATIONS}
        if cyan["welcome"] < 0.5:
            raise e2e.Failure("the %s welcome picture is %.0f%% light cyan" %
                              (theme, 100 * cyan["welcome"]))
        for situation in ("game", "won", "about"):
            if cyan[situation] > 0.01:
                raise e2e.Failure("the %s %s picture shows the welcome screen" %
                                  (theme, situation))
        for situation in ("game", "won"):
            if share(seen[situation, theme], e2e.YELLOW) < 0.002:
                raise e2e.Failure("the %s %s picture shows no Yellow piece" % (theme, situation))
    for situation in ("game", "won", "about"):
        light, dark = brightness(seen[situation, "light"]), brightness(seen[situation, "dark"])
        if dark > light - 40:
            raise e2e.Failure("the %s pictures are as bright in the dark theme (%.0f) as in "
                              "the light one (%.0f)" % (situation, dark, light))
    print("%d pictures, each showing what its name says" % len(seen))


def main():
    if len(sys.argv) != 4:
        print(__doc__, file=sys.stderr)
        return 2
    script, program, pictures = sys.argv[1:]

    def game(run):
        folder = run.folder(tempfile.mkdtemp(prefix="kelvor-pictures-"))
        taken = subprocess.run([sys.executable, "-B", script, "--program", program,
                                "--pictures", pictures, "--out", folder], timeout=600)
        if taken.returncode != 0:
            raise e2e.Failure("the screenshot script failed")
        check(folder)

    return game_run.run("screenshots", (), game, "every screenshot shows its window")


if __name__ == "__main__":
    sys.exit(main())
