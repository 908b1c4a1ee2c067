#!/usr/bin/env python3
"""The program's X11 window carries its icon and the class its desktop entry
names, so that task bars show the entry's name and icon for it.

  built-in   no icon theme holds the program's icon: the copy built into it
  installed  the desktop's icon theme holds one (here a plain magenta square):
             that one

Usage: window_identity.py KELVOR_EXECUTABLE PICTURE_DIRECTORY DESKTOP_ENTRY built-in|installed
"""

import os
import re
import subprocess
import sys
import time

import game_run
import play_one_move as e2e

MAGENTA = 0xFFFF00FF  # as _NET_WM_ICON holds a pixel: alpha, red, green, blue


def entry_value(path, key):
    with open(path, encoding="utf-8") as entry:
        for line in entry:
            if line.startswith(key + "="):
                return line.strip().split("=", 1)[1]
    raise e2e.Failure("the desktop entry has no " + key)


def install_icon(data_folder, entry):
    """A hicolor icon theme in `data_folder` with the entry's icon, all magenta."""
    theme = os.path.join(data_folder, "icons", "hicolor")
    apps = os.path.join(theme, "48x48", "apps")
    os.makedirs(apps)
    with open(os.path.join(theme, "index.theme"), "w") as index:
        index.write("[Icon Theme]\nName=Hicolor\nDirectories=48x48/apps\n\n"
                    "[48x48/apps]\nSize=48\nContext=Applications\nType=Threshold\n")
    subprocess.run(["convert", "-size", "48x48", "xc:#ff00ff",
                    os.path.join(apps, entry_value(entry, "Icon") + ".png")], check=True)


def icons(numbers):
    """The images of _NET_WM_ICON: (width, height, pixels) each."""
    found = []
    while len(numbers) >= 2:
        width, height = numbers[0], numbers[1]
        found.append((width, height, numbers[2:2 + width * height]))
        numbers = numbers[2 + width * height:]
    return found


def check(session, program, entry, source):
    session.start_display()
    session.start_program(program)
    frame = e2e.show_maximised_frame(session)
    # The icon follows the first frame.
    deadline = time.monotonic() + 20
    while True:
        properties = subprocess.run(["xprop", "-id", frame, "-f", "_NET_WM_ICON", "32c",
                                     "WM_CLASS", "_NET_WM_ICON"],
                                    env=session.env, capture_output=True, text=True,
                                    timeout=30).stdout
        if "_NET_WM_ICON(CARDINAL) =" in properties or time.monotonic() > deadline:
            break
        time.sleep(0.1)
    wm_class = re.search(r'^WM_CLASS\(STRING\) = "([^"]*)", "([^"]*)"', properties, re.M)
    if not wm_class:
        raise e2e.Failure("the window has no class: %s" % properties[:300])
    expected = entry_value(entry, "StartupWMClass")
    if wm_class.group(2) != expected:
        raise e2e.Failure("the window's class is %r, the desktop entry names %r"
                          % (wm_class.group(2), expected))
    icon = re.search(r"^_NET_WM_ICON\(CARDINAL\) = ([0-9, ]+)$", properties, re.M)
    if not icon:
        raise e2e.Failure("the window has no icon: %s" % properties[:300])
    images = icons([int(n) for n in icon.group(1).split(",")])
    if not any(w >= 48 and w == h and len(pixels) == w * h for w, h, pixels in images):
        raise e2e.Failure("the window's icons are only %s" % [(w, h) for w, h, _ in images])
    all_magenta = all(set(pixels) == {MAGENTA} for _, _, pixels in images)
    if source == "installed" and not all_magenta:
        raise e2e.Failure("the window does not show the icon theme's icon")
    if source == "built-in" and any(set(pixels) == {MAGENTA} or len(set(pixels)) < 3
                                    for _, _, pixels in images):
        raise e2e.Failure("the window does not show the built-in icon")


def main():
    if len(sys.argv) != 5 or sys.argv[4] not in ("built-in", "installed"):
        print(__doc__, file=sys.stderr)
        return 2
    program, pictures, entry, source = sys.argv[1:]

    def game(run):
        work, installed = e2e.program_folder(program, pictures, "kelvor-identity-")
        run.folder(work)
        session = run.started(e2e.Session(work))
        # The desktop's data folders: only this test's own.
        session.env["XDG_DATA_DIRS"] = work
        if source == "installed":
            install_icon(work, entry)
        check(session, installed, entry, source)

    return game_run.run("window-identity-" + source, (), game,
                        "the window shows the %s icon and the desktop entry's class" % source)


if __name__ == "__main__":
    sys.exit(main())
