"""What every end-to-end session needs: servers of its own, started with their
address read back and stopped with whatever they started, and waiting for what
it expects."""

import os
import signal
import subprocess
import time


class Failure(Exception):
    pass


def wait_for(what, test, timeout=15):
    """Calls `test` until it gives something true, and gives that."""
    deadline = time.monotonic() + timeout
    while True:
        result = test()
        if result:
            return result
        if time.monotonic() > deadline:
            raise Failure("timed out waiting for " + what)
        time.sleep(0.2)


def start_server(processes, what, arguments, **options):
    """Starts a server that writes its address as one line to the file
    descriptor named by "{fd}" in its arguments; gives that line."""
    read_end, write_end = os.pipe()
    server = subprocess.Popen([a.replace("{fd}", str(write_end)) for a in arguments],
                              pass_fds=(write_end,), stdout=subprocess.DEVNULL,
                              stderr=subprocess.DEVNULL, **options)
    processes.append(server)
    os.close(write_end)
    with os.fdopen(read_end) as pipe:
        line = pipe.readline().strip()
    if not line:
        raise Failure(what + " did not start")
    return line


def stop_processes(processes):
    """Ends the processes, the last started first. A bus or its launcher leads
    a process group with whatever it started."""
    for process in reversed(processes):
        send_signal(process, signal.SIGTERM)
        try:
            process.wait(timeout=5)
        except subprocess.TimeoutExpired:
            send_signal(process, signal.SIGKILL)
            process.wait()


def send_signal(process, number):
    try:
        if os.getpgid(process.pid) == process.pid:
            os.killpg(process.pid, number)
        else:
            process.send_signal(number)
    except ProcessLookupError:
        pass
