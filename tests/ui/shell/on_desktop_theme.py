#!/usr/bin/env python3
"""Runs a program on an X display of its own under a desktop theme.

  light          the GTK 3 platform theme with Adwaita
  dark           the GTK 3 platform theme with Adwaita's dark variant
  high-contrast  the qt6ct platform theme with a yellow-on-black colour scheme

The theme's name reaches the program as KELVOR_DESKTOP_THEME, so it can check
that the theme is in force.

Usage: on_desktop_theme.py THEME COLOUR_SCHEME PROGRAM [ARGUMENTS...]
"""

import os
import subprocess
import sys
import tempfile


def start_display(env):
    read_end, write_end = os.pipe()
    server = subprocess.Popen(
        ["Xvfb", "-displayfd", str(write_end), "-screen", "0", "1024x768x24", "-nolisten", "tcp"],
        pass_fds=(write_end,), stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    os.close(write_end)
    with os.fdopen(read_end) as pipe:
        number = pipe.readline().strip()
    if not number:
        server.kill()
        sys.exit("Xvfb did not start")
    env["DISPLAY"] = ":" + number
    return server


def theme_settings(theme, colour_scheme, config):
    if theme in ("light", "dark"):
        return {"QT_QPA_PLATFORMTHEME": "gtk3",
                "GTK_THEME": "Adwaita" if theme == "light" else "Adwaita:dark"}
    if theme == "high-contrast":
        os.makedirs(os.path.join(config, "qt6ct"))
        with open(os.path.join(config, "qt6ct", "qt6ct.conf"), "w") as settings:
            settings.write("[Appearance]\ncustom_palette=true\ncolor_scheme_path=%s\n"
                           "style=Fusion\n" % colour_scheme)
        return {"QT_QPA_PLATFORMTHEME": "qt6ct"}
    sys.exit("unknown theme " + theme)


def main():
    theme, colour_scheme, program = sys.argv[1:4]
    with tempfile.TemporaryDirectory(prefix="kelvor-theme-") as config:
        env = dict(os.environ)
        for name in ("QT_QPA_PLATFORMTHEME", "QT_STYLE_OVERRIDE", "GTK_THEME", "WAYLAND_DISPLAY"):
            env.pop(name, None)
        env.update(QT_QPA_PLATFORM="xcb", XDG_CONFIG_HOME=config, KELVOR_DESKTOP_THEME=theme)
        env.update(theme_settings(theme, colour_scheme, config))
        server = start_display(env)
        try:
            result = subprocess.run([program, *sys.argv[4:]], env=env, timeout=240)
        finally:
            server.terminate()
            server.wait()
    sys.exit(result.returncode)


if __name__ == "__main__":
    main()
