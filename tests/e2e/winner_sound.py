#!/usr/bin/env python3
"""Wins a game of Kelvor on a real X display and listens for the winner.

With a sound server: a PulseAudio server of the test's own, with one null
sink whose monitor is recorded. The winning capture is silent; the next drop
announces the winner, and the recording taken then holds a sound.

Without a sound server: the same game ends with the winner line all the same,
and the board goes on answering (Start Game opens its message).

With a hung sound server (stopped with SIGSTOP after the winning capture):
the winner line appears, and the board answers later drops and Start Game,
at once rather than after the server's own time limits.

With a sound server started only after the first winner: the winner of a
new game, once the minute the game leaves a failed server alone has passed,
is heard.

Usage: winner_sound.py KELVOR_EXECUTABLE PICTURE_DIRECTORY with-server|without-server|stopped-server|late-server
"""

import os
import signal
import struct
import subprocess
import sys
import time

import game_run
import play_one_move as e2e

SINK = "kelvor_test"
WINNER_LINE = "The Winner is YELLOW."


class SoundServer:
    """A PulseAudio server for this test alone, in a runtime folder of its own."""

    def __init__(self, folder):
        self.socket = os.path.join(folder, "native")
        env = dict(os.environ, XDG_RUNTIME_DIR=folder, HOME=folder)
        # No configuration of the machine's: only the sink and the socket.
        self.process = subprocess.Popen(
            ["pulseaudio", "-n", "--daemonize=no", "--exit-idle-time=-1", "--use-pid-file=no",
             "--log-target=stderr", "-L", "module-null-sink sink_name=" + SINK,
             "-L", "module-native-protocol-unix auth-anonymous=1 socket=" + self.socket],
            env=env, stdout=subprocess.DEVNULL, stderr=open(os.path.join(folder, "pulse.log"), "wb"))
        self.env = {"PULSE_SERVER": "unix:" + self.socket}
        deadline = time.monotonic() + 15
        while subprocess.run(["pactl", "info"], env=dict(os.environ, **self.env),
                             capture_output=True).returncode != 0:
            if time.monotonic() > deadline or self.process.poll() is not None:
                raise e2e.Failure("the sound server did not start")
            time.sleep(0.2)

    def record(self, path):
        """Starts recording what the sink plays; stop it with stop_recording."""
        return subprocess.Popen(["parec", "-d", SINK + ".monitor", "--raw", "--format=s16le",
                                 "--channels=1", "--rate=22050", path],
                                env=dict(os.environ, **self.env))

    def pause(self):
        """Stops the server as a wedged one: its socket takes connections and
        requests, and nothing answers them."""
        self.process.send_signal(signal.SIGSTOP)

    def stop(self):
        if self.process.poll() is None:
            self.process.send_signal(signal.SIGCONT)
            self.process.terminate()
            self.process.wait(timeout=10)


def loudest_sample(path):
    with open(path, "rb") as f:
        data = f.read()
    samples = struct.unpack("<%dh" % (len(data) // 2), data[:len(data) // 2 * 2])
    return max((abs(s) for s in samples), default=0)


# A sound is loud from this sample on; silence stays below SILENT.
HEARD = 1000
SILENT = 64
# How long a sound may take to come after the screen showed its cause: the
# first sound of a session loads the sound library, connects and fills the
# sound cache, which a loaded machine makes slow.
HEARD_LIMIT = 20


def listen(server, session, name, action, shown, expect_sound):
    """The loudest sample the sink played from just before `action` until
    `shown` has waited for its outcome on the screen, and a while after: until
    a sound was heard (at most HEARD_LIMIT seconds) when one is expected, two
    seconds when none is."""
    path = os.path.join(session.work, name + ".raw")
    recorder = server.record(path)
    try:
        session.wait_for("the recording to start",
                         lambda: os.path.exists(path) and os.path.getsize(path) > 0)
        action()
        shown()
        deadline = time.monotonic() + (HEARD_LIMIT if expect_sound else 2.0)
        while time.monotonic() < deadline:
            if expect_sound and loudest_sample(path) >= HEARD:
                break
            time.sleep(0.25)
    finally:
        recorder.terminate()
        recorder.wait(timeout=10)
    return loudest_sample(path)


def drag_square(session, squares, source, target):
    session.drag(e2e.square_centre(squares, source), e2e.square_centre(squares, target))


def text_drawn(shot, box):
    """Whether dark text shows in the box (left, top, width, height)."""
    left, top, width, height = box
    return any(sum(shot.at(x, y)) < 200
               for y in range(top, top + height) for x in range(left, left + width, 2))


def named_winner_lines(session):
    return [a for a in session.tree.objects()
            if a.role == "label" and a.name.startswith("The Winner is")]


# Far more than the window needs, far less than the sound server's own time
# limits (30 s to connect, 30 s for each request) that once held it.
ANSWER_LIMIT = 20


def answers_at_once(session, what, action):
    """Runs `action` (which waits for its outcome) and fails when the window
    took longer than ANSWER_LIMIT to give it."""
    started = time.monotonic()
    action()
    if time.monotonic() - started > ANSWER_LIMIT:
        raise e2e.Failure("the window froze during %s (%.1f s)" % (
            what, time.monotonic() - started))


def play_against_hung_server(session, server, squares, program):
    server.pause()
    def announce():
        drag_square(session, squares, 9, 17)
        session.wait_for("the winner line", lambda: text_drawn(
            session.screenshot("winner"), session.tree.find("label", WINNER_LINE)),
            timeout=ANSWER_LIMIT)
    answers_at_once(session, "the drop that shows the winner", announce)
    # A drop on the finished game sounds again, and the board goes on.
    answers_at_once(session, "a drop on the finished game",
                    lambda: drag_square(session, squares, 10, 18))
    answers_at_once(session, "Start Game", lambda: e2e.press_start_game(session))

    # Exit ends the program cleanly, though the server still holds its sound.
    kelvor = next(p for p in session.processes if list(p.args)[:1] == [program])
    session.click_control("menu item", "Exit")  # the board's: closes it
    session.wait_for("the board to close", lambda: not [
        a for a in session.tree.objects() if a.role == "push button" and a.name == "Start Game"])
    session.click_control("menu item", "Exit")  # the frame's: ends the program
    try:
        code = kelvor.wait(timeout=ANSWER_LIMIT)
    except subprocess.TimeoutExpired:
        session.screenshot("not-ended")
        raise e2e.Failure("Exit did not end the program while the sound server hung")
    if code != 0:
        raise e2e.Failure("the program ended with %d while the sound server hung" % code)


# How long the game leaves a sound server that failed alone, and a margin.
QUIET_TIME = 60 + 5


def play_with_late_server(session, start_server):
    """The first winner without a sound server; the server started then; the
    winner of a new game after the quiet time is heard."""
    squares = session.squares()
    drag_square(session, squares, 0, 57)
    drag_square(session, squares, 9, 17)
    session.wait_for("the winner line", lambda: text_drawn(
        session.screenshot("winner"), session.tree.find("label", WINNER_LINE)))
    failed = time.monotonic()
    server = start_server()
    time.sleep(max(0, failed + QUIET_TIME - time.monotonic()))

    e2e.press_start_game(session)
    session.wait_for("the start position", lambda: e2e.square_colors(
        session.screenshot("started-again"), squares, 0) == (e2e.YELLOW, e2e.BLACK))
    drag_square(session, squares, 0, 57)
    session.wait_for("the capture", lambda: e2e.square_colors(
        session.screenshot("captured-again"), squares, 57)[0] in (e2e.YELLOW, e2e.PALE_YELLOW))
    announce = lambda: drag_square(session, squares, 9, 17)
    announced = lambda: session.wait_for("the winner line", lambda: text_drawn(
        session.screenshot("winner-again"), session.tree.find("label", WINNER_LINE)))
    loudest = listen(server, session, "late-winner", announce, announced, expect_sound=True)
    if loudest < HEARD:
        raise e2e.Failure("the winner after the server started was not heard (loudest sample %d)"
                          % loudest)


def play(session, program, server, mode, start_server=None):
    e2e.start_and_open_board(session, program)
    e2e.press_start_game(session)
    squares = session.squares()
    session.wait_for("the start position", lambda: e2e.square_colors(
        session.screenshot("started"), squares, 0) == (e2e.YELLOW, e2e.BLACK))
    if mode == "late-server":
        play_with_late_server(session, start_server)
        return

    # Yellow on square 0 takes White on square 57, on the top row: no winner yet.
    capture = lambda: drag_square(session, squares, 0, 57)
    captured = lambda: session.wait_for("the capture", lambda: e2e.square_colors(
        session.screenshot("captured"), squares, 57)[0] in (e2e.YELLOW, e2e.PALE_YELLOW))
    if server:
        loudest = listen(server, session, "capture", capture, captured, expect_sound=False)
        if loudest > SILENT:
            raise e2e.Failure("the capture was heard (loudest sample %d)" % loudest)
    else:
        capture()
        captured()
    after_capture = session.screenshot("after-capture")
    if named_winner_lines(session):
        raise e2e.Failure("the winner was announced on the winning move itself")
    if mode == "stopped-server":
        play_against_hung_server(session, server, squares, program)
        return

    # The next drop announces the winner.
    announce = lambda: drag_square(session, squares, 9, 17)
    announced = lambda: session.wait_for("the winner line", lambda: text_drawn(
        session.screenshot("winner"), session.tree.find("label", WINNER_LINE)))
    if server:
        loudest = listen(server, session, "winner", announce, announced, expect_sound=True)
        if loudest < HEARD:
            raise e2e.Failure("the winner was not heard (loudest sample %d)" % loudest)
    else:
        announce()
        announced()
    # Its place known, the line must not have been drawn after the winning move.
    if text_drawn(after_capture, session.tree.find("label", WINNER_LINE)):
        raise e2e.Failure("the winner line was drawn on the winning move itself")

    # The board still answers.
    e2e.press_start_game(session)


def main():
    if len(sys.argv) != 4 or sys.argv[3] not in ("with-server", "without-server",
                                                   "stopped-server", "late-server"):
        print(__doc__, file=sys.stderr)
        return 2
    program, pictures, mode = sys.argv[1:]

    def game(run):
        work, installed = e2e.program_folder(program, pictures, "kelvor-sound-")
        run.folder(work)
        server = None
        if mode in ("with-server", "stopped-server"):
            runtime = os.path.join(work, "runtime")
            os.mkdir(runtime, 0o700)
            server = run.started(SoundServer(runtime))
        session = run.started(e2e.Session(work))
        if server:
            session.env.update(server.env)
        elif mode == "late-server":
            # Where the server will listen once started.
            runtime = os.path.join(work, "runtime")
            os.mkdir(runtime, 0o700)
            session.env["PULSE_SERVER"] = "unix:" + os.path.join(runtime, "native")
        else:
            # A server address where none listens: nothing to connect to.
            session.env["PULSE_SERVER"] = "unix:" + os.path.join(work, "no-server")
        play(session, installed, server, mode,
             start_server=lambda: run.started(SoundServer(os.path.join(work, "runtime"))))

    return game_run.run("winner-sound-" + mode, (), game, "the winner was announced %s" % {
        "with-server": "and heard", "without-server": "without a sound server",
        "stopped-server": "with the sound server hung, and the board answered",
        "late-server": "and heard once the sound server had started"}[mode])


if __name__ == "__main__":
    sys.exit(main())
