#!/usr/bin/env python3
"""The program's X11 window carries its icon and the class its desktop entry
names, so that task bars show the entry's name and icon for it.

Usage: window_identity.py KELVOR_EXECUTABLE PICTURE_DIRECTORY DESKTOP_ENTRY
"""

import os
import re
import shutil
import subprocess
import sys

import play_one_move as e2e


def entry_value(path, key):
    with open(path, encoding="utf-8") as entry:
        for line in entry:
            if line.startswith(key + "="):
                return line.strip().split("=", 1)[1]
    raise e2e.Failure("the desktop entry has no " + key)


def check(session, program, entry):
    session.start_display()
    session.start_program(program)
    frame = e2e.show_maximised_frame(session)
    properties = subprocess.run(["xprop", "-id", frame, "WM_CLASS", "_NET_WM_ICON"],
                                env=session.env, capture_output=True, text=True,
                                timeout=30).stdout
    wm_class = re.search(r'^WM_CLASS\(STRING\) = "([^"]*)", "([^"]*)"', properties, re.M)
    if not wm_class:
        raise e2e.Failure("the window has no class: %s" % properties[:300])
    expected = entry_value(entry, "StartupWMClass")
    if wm_class.group(2) != expected:
        raise e2e.Failure("the window's class is %r, the desktop entry names %r"
                          % (wm_class.group(2), expected))
    sizes = re.findall(r"Icon \((\d+) x (\d+)\)", properties)
    if not sizes:
        raise e2e.Failure("the window has no icon: %s" % properties[:300])
    if not any(int(w) >= 48 and w == h for w, h in sizes):
        raise e2e.Failure("the window's icons are only %s" % sizes)


def main():
    if len(sys.argv) != 4:
        print(__doc__, file=sys.stderr)
        return 2
    program, pictures, entry = sys.argv[1:]
    work, installed = e2e.program_folder(program, pictures, "kelvor-identity-")
    session = e2e.Session(work)
    # Away from any icon theme of the machine's: the built-in icon.
    session.env["XDG_DATA_DIRS"] = work
    try:
        check(session, installed, entry)
    except e2e.Failure as failure:
        print("FAILED: %s" % failure, file=sys.stderr)
        return 1
    finally:
        session.stop()
        shutil.rmtree(work, ignore_errors=True)
    print("the window shows its icon and the desktop entry's class")
    return 0


if __name__ == "__main__":
    sys.exit(main())
