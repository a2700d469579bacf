#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""An X server of its own for the end-to-end tests, the benchmarks, the
package test and the screenshots: Xvfb on a free display that it picks
itself (-displayfd), with the clients that make it a desktop (a window
manager), each waited for until it is ready. Its logs stay when anything
fails.

As a command it runs COMMAND with DISPLAY set, ends the server afterwards
and exits with COMMAND's code:

    scripts/xserver.py [--size 1024x768x24] [--window-manager] [--logs DIR] -- COMMAND...

As a module (tests/e2e/desktop.py):

    server = XServer(folder, env)
    server.start([OPENBOX])
    ... server.display, server.env ...
    server.stop()
"""

import argparse
import os
import select
import signal
import subprocess
import sys
import tempfile
import time

TIMEOUT = 15  # seconds; generous, since CI machines are shared
ATTEMPTS = 3


class DisplayLost(Exception):
    """The display is not the server's own, or a client could not stay on it."""


def wait_until(condition, timeout=TIMEOUT, what="the condition"):
    """Polls until condition() gives a true value, and returns it; raises
    TimeoutError naming what was awaited when it does not come in time."""
    deadline = time.monotonic() + timeout
    while True:
        value = condition()
        if value:
            return value
        if time.monotonic() > deadline:
            raise TimeoutError(f"timed out after {timeout} s waiting for {what}")
        time.sleep(0.05)


class XServer:
    def __init__(self, folder, env=None, size="1024x768x24"):
        self.folder = folder  # the logs: one NAME.log a process
        self.env = dict(os.environ if env is None else env)
        self.size = size
        self.display = None
        self._processes = []  # (process, own process group)

    def spawn(self, argv, name, group=False, **kwargs):
        """Starts a process on the display, its output appended to name.log."""
        with open(os.path.join(self.folder, name + ".log"), "ab") as log:
            kwargs.setdefault("stdout", log)
            kwargs.setdefault("stderr", log)
            kwargs.setdefault("env", self.env)
            process = subprocess.Popen(argv, start_new_session=group, **kwargs)
        self._processes.append((process, group))
        return process

    def start(self, session=(), attempts=ATTEMPTS):
        """Starts the server and then each client of the session, a (name,
        argv, ready) triple, waiting until ready(server) holds. Returns the
        display. When the display turns out not to be ours, or a client ends
        before it is ready, everything is stopped and started again, on
        whichever display is free then."""
        for attempt in range(1, attempts + 1):
            try:
                self._start_server()
                for name, argv, ready in session:
                    self._start_client(name, argv, ready)
                return self.display
            except DisplayLost as lost:
                print(f"xserver: {lost} (attempt {attempt} of {attempts})", file=sys.stderr)
                self.stop()
        raise RuntimeError(f"no X server stayed usable in {attempts} attempts; logs in {self.folder}")

    def _start_server(self):
        read_end, write_end = os.pipe()
        xvfb = self.spawn(["Xvfb", "-displayfd", str(write_end), "-screen", "0", self.size, "-nolisten", "tcp"],
                          "xvfb", pass_fds=(write_end,))
        os.close(write_end)
        try:
            # Xvfb writes the number once it accepts connections.
            number = read_line(read_end, "Xvfb's display number")
        finally:
            os.close(read_end)
        if not number.isdigit():
            raise DisplayLost(f"Xvfb ended before it had a display (exit {xvfb.poll()})")
        self.display = ":" + number
        self.env["DISPLAY"] = self.display
        # Two servers started at once can both report one number, and the
        # clients of one then reach the other, or nothing. The display is
        # ours when its sockets are.
        if not listens_on(xvfb.pid, number):
            raise DisplayLost(f"the sockets of display {self.display} are not those of Xvfb {xvfb.pid}")
        self._xvfb = xvfb

    def _start_client(self, name, argv, ready):
        process = self.spawn(argv, name)

        def started():
            if ready(self):
                return True
            if process.poll() is not None:
                raise DisplayLost(f"{name} ended (exit {process.returncode}) before it was ready on {self.display}")
            if self._xvfb.poll() is not None:
                raise DisplayLost(f"Xvfb ended (exit {self._xvfb.returncode}) while {name} started")
            return False
        wait_until(started, what=f"{name} on {self.display}")

    def stop(self):
        """Ends every process started here, the clients before the server."""
        for process, group in reversed(self._processes):
            if process.poll() is None:
                try:
                    if group:
                        os.killpg(process.pid, signal.SIGTERM)
                    else:
                        process.terminate()
                    process.wait(timeout=5)
                except ProcessLookupError:
                    pass
                except subprocess.TimeoutExpired:
                    if group:
                        os.killpg(process.pid, signal.SIGKILL)
                    else:
                        process.kill()
                process.wait()
            for stream in (process.stdout, process.stderr):
                if stream:
                    stream.close()
        self._processes.clear()

    def run(self, argv):
        """The output of a short command on the display; empty on failure."""
        result = subprocess.run(argv, env=self.env, capture_output=True, text=True, timeout=TIMEOUT)
        return result.stdout if result.returncode == 0 else ""


def window_manager_ready(server):
    return "window id" in server.run(["xprop", "-root", "_NET_SUPPORTING_WM_CHECK"])


OPENBOX = ("openbox", ["openbox", "--sm-disable"], window_manager_ready)


def read_line(fd, what):
    """One line from fd; empty when the writer closes it first."""
    data = b""
    deadline = time.monotonic() + TIMEOUT
    while not data.endswith(b"\n"):
        ready, _, _ = select.select([fd], [], [], max(0.0, deadline - time.monotonic()))
        if not ready:
            raise TimeoutError(f"timed out after {TIMEOUT} s waiting for {what}")
        chunk = os.read(fd, 256)
        if not chunk:
            break
        data += chunk
    return data.decode().strip()


def listens_on(pid, number):
    """Whether process pid holds the listening sockets of display number:
    the abstract one and the one in /tmp/.X11-unix, which clients try."""
    names = {f"@/tmp/.X11-unix/X{number}", f"/tmp/.X11-unix/X{number}"}
    listening = {}
    with open("/proc/net/unix") as table:
        next(table)
        for line in table:
            fields = line.split()
            # Flags 00010000: accepts connections.
            if len(fields) == 8 and fields[7] in names and fields[3] == "00010000":
                listening[fields[7]] = fields[6]
    try:
        held = {os.readlink(f"/proc/{pid}/fd/{fd}") for fd in os.listdir(f"/proc/{pid}/fd")}
    except OSError:  # the server has ended
        return False
    return len(listening) == len(names) and all(f"socket:[{inode}]" in held for inode in listening.values())


def log_tails(folder, lines=25):
    """The last lines of each log in folder, for a failure's report."""
    parts = []
    for name in sorted(os.listdir(folder)):
        path = os.path.join(folder, name)
        if name.endswith(".log") and os.path.isfile(path):
            with open(path, "rb") as log:
                tail = log.read().decode(errors="replace").splitlines()[-lines:]
            parts.append(f"--- {path} (last {len(tail)} lines)\n" + "".join(line + "\n" for line in tail))
    return "".join(parts)


def main():
    parser = argparse.ArgumentParser(description="Runs a command on an X server of its own.")
    parser.add_argument("--size", default="1024x768x24", help="the screen, WIDTHxHEIGHTxDEPTH")
    parser.add_argument("--window-manager", action="store_true", help="start openbox and wait for it")
    parser.add_argument("--logs", help="keep the logs in this folder (default: a scratch folder, kept on failure)")
    parser.add_argument("command", nargs=argparse.REMAINDER, help="-- COMMAND [ARGUMENTS...]")
    args = parser.parse_args()
    command = args.command[1:] if args.command[:1] == ["--"] else args.command
    if not command:
        parser.error("no command given")

    # Ended by a signal, it still ends what it started.
    def end(signum, frame):
        raise SystemExit(128 + signum)
    for signum in (signal.SIGTERM, signal.SIGHUP):
        signal.signal(signum, end)

    folder = args.logs or tempfile.mkdtemp(prefix="xserver-")
    os.makedirs(folder, exist_ok=True)
    server = XServer(folder, size=args.size)
    code = 1
    child = None
    try:
        server.start([OPENBOX] if args.window_manager else [])
        child = subprocess.Popen(command, env=server.env)
        code = child.wait()
        if code < 0:  # ended by a signal, as a shell reports it
            code = 128 - code
    except (RuntimeError, TimeoutError) as error:
        print(f"xserver: {error}", file=sys.stderr)
    finally:
        if child and child.poll() is None:
            child.terminate()
            child.wait()
        server.stop()
        if code != 0:
            print(log_tails(folder) + f"xserver: the logs are kept in {folder}", file=sys.stderr)
        elif not args.logs:
            for name in os.listdir(folder):
                os.remove(os.path.join(folder, name))
            os.rmdir(folder)
    return code


if __name__ == "__main__":
    sys.exit(main())
