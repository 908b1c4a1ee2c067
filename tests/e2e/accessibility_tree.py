"""The program's accessibility tree, read as a screen reader reads it.

A session bus and an accessibility bus of the test's own carry the tree; a
small lister in the system's Python, which has pyatspi, reads it. Controls and
squares are found there by role, name and description.
"""

import collections
import json
import os
import subprocess

from servers import Failure, start_server, wait_for

# Lists every showing object of the program's accessibility tree as JSON lines:
# role, name, description, the title of its top-level window, its extents and
# the window's, both in the program's own screen coordinates.
LIST_ACCESSIBLE = r"""
import json, pyatspi
def extents(node):
    box = node.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    return [box.x, box.y, box.width, box.height]
def walk(node, window, window_box):
    try:
        showing = node.getState().contains(pyatspi.STATE_SHOWING)
        print(json.dumps([node.getRoleName(), node.name, node.description, window,
                          extents(node), window_box]))
    except (NotImplementedError, RuntimeError):
        showing = True
    if showing:
        for child in node:
            walk(child, window, window_box)
for application in pyatspi.Registry.getDesktop(0):
    for window in application:
        try:
            walk(window, window.name, extents(window))
        except (NotImplementedError, RuntimeError):
            pass
"""

# Lists the objects that have the keyboard focus, innermost last, as JSON
# lines: role, name, the title of its top-level window.
LIST_FOCUSED = r"""
import json, pyatspi
def walk(node, window):
    try:
        state = node.getState()
        if state.contains(pyatspi.STATE_FOCUSED):
            print(json.dumps([node.getRoleName(), node.name, window]))
        if not state.contains(pyatspi.STATE_SHOWING):
            return
    except (NotImplementedError, RuntimeError):
        pass
    for child in node:
        walk(child, window)
for application in pyatspi.Registry.getDesktop(0):
    for window in application:
        try:
            walk(window, window.name)
        except (NotImplementedError, RuntimeError):
            pass
"""

# Lists every application on the bus as JSON lines: name and process id.
LIST_APPLICATIONS = r"""
import json, pyatspi
for application in pyatspi.Registry.getDesktop(0):
    print(json.dumps([application.name, application.get_process_id()]))
"""

# Roles as the tests name them, whatever the system's libatspi calls them:
# libatspi 2.56 (Debian 13) calls a push button "button", 2.46 "push button".
ROLE_NAMES = {"button": "push button"}


def role_name(atspi_name):
    """The tests' name for a role libatspi names `atspi_name`."""
    return ROLE_NAMES.get(atspi_name, atspi_name)


def system_role_name(role):
    """What the system's libatspi, and so a screen reader, calls the role the
    tests name `role` ("push button")."""
    constant = "ROLE_" + role.upper().replace(" ", "_")
    result = subprocess.run(
        ["/usr/bin/python3", "-c",
         "import pyatspi; print(pyatspi.Atspi.role_get_name(pyatspi.%s))" % constant],
        capture_output=True, text=True, timeout=30)
    if result.returncode != 0:
        raise Failure("cannot name the role %s: %s" % (role, result.stderr.strip()))
    return result.stdout.strip()


# box: (left, top, width, height) on the screen, in screen pixels; None while
# the window holding it has no known place.
Accessible = collections.namedtuple("Accessible", "role name description window box")


def centre(box):
    left, top, width, height = box
    return left + width // 2, top + height // 2


class AccessibilityTree:
    """The accessibility tree of the programs started with `env`, which gets
    the buses' addresses. Every helper runs as the user `as_user` names (a
    command prefix), with its sockets in `runtime`.

    `scale` is the screen's pixels per device-independent pixel. Where a
    program cannot know where its windows are (Wayland), `window_places` gives
    each top-level window's top left corner on screen by title, and an
    object's place is its offset in its window from there."""

    def __init__(self, env, runtime, log, processes, as_user=(), scale=1, window_places=None):
        self.env = env
        self.runtime = runtime
        self.log = log
        self.processes = processes
        self.as_user = list(as_user)
        self.scale = scale
        self.window_places = window_places
        self.address = None

    def start(self):
        """Starts the session bus and the accessibility bus's launcher; gives
        the accessibility bus's address."""
        os.makedirs(self.runtime, mode=0o700, exist_ok=True)
        self.env.update({"XDG_RUNTIME_DIR": self.runtime, "QT_LINUX_ACCESSIBILITY_ALWAYS_ON": "1"})
        self.env.pop("AT_SPI_BUS_ADDRESS", None)
        self.env["DBUS_SESSION_BUS_ADDRESS"] = start_server(
            self.processes, "the session bus",
            self.as_user + ["dbus-daemon", "--session", "--nofork", "--nopidfile",
                            "--address=unix:path=" + os.path.join(self.runtime, "bus"),
                            "--print-address={fd}"],
            env=self.env, cwd=self.runtime, stdin=subprocess.DEVNULL, start_new_session=True)
        log = open(self.log, "wb")
        self.processes.append(subprocess.Popen(
            self.as_user + ["/usr/libexec/at-spi-bus-launcher", "--launch-immediately"],
            env=self.env, cwd=self.runtime, stdout=log, stderr=subprocess.STDOUT,
            stdin=subprocess.DEVNULL, start_new_session=True))
        self.address = wait_for("the accessibility bus", self.bus_address)
        return self.address

    def bus_address(self):
        result = subprocess.run(
            self.as_user + ["dbus-send", "--session", "--print-reply=literal",
                            "--dest=org.a11y.Bus", "/org/a11y/bus", "org.a11y.Bus.GetAddress"],
            env=self.env, cwd=self.runtime, capture_output=True, text=True, timeout=10)
        return result.stdout.strip() if result.returncode == 0 else None

    def run_lister(self, lister):
        """The JSON lines a lister prints of this tree."""
        # The lister reads this bus, whichever bus the display's root window names.
        result = subprocess.run(self.as_user + ["/usr/bin/python3", "-c", lister],
                                env=dict(self.env, AT_SPI_BUS_ADDRESS=self.address),
                                cwd=self.runtime, capture_output=True, text=True, timeout=30)
        if result.returncode != 0:
            raise Failure("cannot read the accessibility tree: " + result.stderr.strip())
        return [json.loads(line) for line in result.stdout.splitlines()]

    def focused(self):
        """The objects with the keyboard focus, innermost last, each as
        (role, name, title of its top-level window)."""
        return [tuple(line) for line in self.run_lister(LIST_FOCUSED)]

    def applications(self):
        """Every application registered on the bus: (name, process id)."""
        return [tuple(application) for application in self.run_lister(LIST_APPLICATIONS)]

    def objects(self):
        """Every showing object of the tree, as Accessible."""
        places = self.window_places() if self.window_places else None
        objects = []
        for role, name, description, window, box, window_box in self.run_lister(LIST_ACCESSIBLE):
            if places is None:
                box = tuple(self.scale * v for v in box)
            elif window in places:
                left, top = places[window]
                box = (left + box[0] - window_box[0], top + box[1] - window_box[1],
                       box[2], box[3])
            else:
                box = None
            objects.append(Accessible(role_name(role), name, description, window, box))
        return objects

    def find(self, role, name=None, description=None, timeout=15):
        """Waits for the one showing object with this role, name and
        description (None: any) and gives its extents on screen."""
        def matches():
            return [a.box for a in self.objects() if a.role == role and name in (None, a.name)
                    and description in (None, a.description)]
        def found():
            boxes = matches()
            return len(boxes) == 1 and boxes[0]
        try:
            return wait_for("%s %r" % (role, name or description), found, timeout)
        except Failure:
            raise Failure("expected one showing %s named %r described %r; found %s" %
                          (role, name, description, matches()))

    def squares(self):
        """Waits for the board's 64 squares to show (a game has started); gives
        each square's top left corner on screen."""
        def shown():
            cells = {}
            for a in self.objects():
                if (a.role == "table cell" and a.description.startswith("square ") and a.box
                        and a.box[2] > 0):
                    cells[int(a.description.split()[1].rstrip(","))] = a.box[:2]
            return cells
        def all_shown():
            cells = shown()
            return sorted(cells) == list(range(64)) and cells
        try:
            return wait_for("the board's squares", all_shown)
        except Failure:
            raise Failure("the board shows the squares %s" % sorted(shown()))
