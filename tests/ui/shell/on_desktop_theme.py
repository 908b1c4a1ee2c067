#!/usr/bin/env python3
"""Runs a program on an X display of its own under a desktop theme.

  light          the GTK 3 platform theme with Adwaita
  dark           the GTK 3 platform theme with Adwaita's dark variant
  high-contrast  the qt6ct platform theme with a yellow-on-black colour scheme
  portal-dark    the GTK 3 platform theme with Adwaita, and a settings portal
                 that reports GNOME's "Dark style"
  portal-slow    the same, with a portal that takes a minute to answer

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


def start_portal(env, slow):
    """The settings portal of the session bus, saying the desktop prefers dark."""
    portal = subprocess.Popen(
        ["/usr/bin/python3", "-B", os.path.join(os.path.dirname(os.path.abspath(__file__)),
                                                "..", "..", "support", "fake_settings_portal.py"),
         "1"] + (["--slow"] if slow else []), env=env, stdout=subprocess.PIPE, text=True)
    if portal.stdout.readline().strip() != "ready":
        portal.kill()
        sys.exit("the settings portal did not start")
    return portal


def theme_settings(theme, colour_scheme, config):
    if theme in ("light", "dark", "portal-dark", "portal-slow"):
        return {"QT_QPA_PLATFORMTHEME": "gtk3",
                "GTK_THEME": "Adwaita:dark" if theme == "dark" else "Adwaita"}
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
        servers = [start_display(env)]
        try:
            if theme.startswith("portal-"):
                servers.append(start_portal(env, slow=theme == "portal-slow"))
            result = subprocess.run([program, *sys.argv[4:]], env=env, timeout=240)
        finally:
            for server in reversed(servers):
                server.terminate()
                server.wait()
    sys.exit(result.returncode)


if __name__ == "__main__":
    main()
