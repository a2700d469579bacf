# SPDX-License-Identifier: MIT
"""A private desktop for end-to-end tests, and the built program on it.

Each test file gets its own: an X server (Xvfb, on a display it picks itself
with -displayfd), a D-Bus session bus that starts the accessibility bus when
asked, as a desktop session does, and openbox as the window manager. Tests
start the real program in a folder of word files, drive it with real X input
(XTest, through xdotool) and read it as a screen reader does (AT-SPI, through
pyatspi) and as a user sees it (pixels of the screen). Only the processes
started here are ended here.

    class TestSomething(DesktopTest):
        def test_it(self):
            program = self.start_program(verbs=b"go went gone\\n")
            main = program.window("Plexidor English")
            ...
"""

import os
import re
import shutil
import subprocess
import sys
import tempfile
import time
import unittest

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "scripts"))
from xserver import OPENBOX, TIMEOUT, XServer, log_tails, read_line, wait_until  # noqa: E402

PROGRAM = os.environ.get("PLEXIDOR_PROGRAM", "")
SCREEN_WIDTH, SCREEN_HEIGHT = 1024, 768

pyatspi = None  # imported once the desktop's buses are known


class _Roles:
    """pyatspi's role constants, looked up when used (ROLE.PUSH_BUTTON is
    pyatspi.ROLE_PUSH_BUTTON): pyatspi is imported only once the desktop is
    up. Roles are compared by value, never by name: at-spi2-core renames
    them between releases ("push button" is "button" in 2.56)."""

    def __getattr__(self, name):
        return getattr(pyatspi, "ROLE_" + name)


ROLE = _Roles()


class Desktop:
    def __init__(self):
        self.folder = tempfile.mkdtemp(prefix="plexidor-e2e-")
        self.env = {k: v for k, v in os.environ.items()
                    if k not in ("QT_QPA_PLATFORM", "WAYLAND_DISPLAY", "AT_SPI_BUS_ADDRESS",
                                 "DBUS_SESSION_BUS_ADDRESS", "SESSION_MANAGER")}
        home = os.path.join(self.folder, "home")
        runtime = os.path.join(self.folder, "runtime")
        os.makedirs(home)
        os.makedirs(runtime, mode=0o700)
        self.env.update(HOME=home, XDG_RUNTIME_DIR=runtime, XDG_CONFIG_HOME=os.path.join(home, ".config"),
                        XDG_CACHE_HOME=os.path.join(home, ".cache"), XDG_SESSION_TYPE="x11", LANG="C.UTF-8")
        self.server = XServer(self.folder, self.env, f"{SCREEN_WIDTH}x{SCREEN_HEIGHT}x24")
        self.env = self.server.env  # DISPLAY, once the server has one

    def _spawn(self, argv, name, group=False, **kwargs):
        """Starts a process of the desktop's, its output in name.log."""
        return self.server.spawn(argv, name, group, **kwargs)

    def start(self):
        self.server.start(self._session())

        # Services the bus starts (the accessibility bus among them) are its
        # children, in its process group, and end with it.
        bus = self._spawn(["dbus-daemon", "--session", "--nofork", "--print-address=1"], "dbus", group=True,
                          stdout=subprocess.PIPE)
        self.env["DBUS_SESSION_BUS_ADDRESS"] = read_line(bus.stdout.fileno(), "the session bus address")
        if not self.env["DBUS_SESSION_BUS_ADDRESS"]:
            raise AssertionError("the session bus ended before it gave its address")
        # What a screen reader does when it starts: turn accessibility on.
        # Asking the bus for it starts the accessibility bus, which Qt then
        # finds through the session bus.
        subprocess.run(["dbus-send", "--session", "--print-reply", "--dest=org.a11y.Bus", "/org/a11y/bus",
                        "org.freedesktop.DBus.Properties.Set", "string:org.a11y.Status", "string:IsEnabled",
                        "variant:boolean:true"], env=self.env, check=True, stdout=subprocess.DEVNULL,
                       timeout=TIMEOUT)

        self._start_window_manager()

        # This process reads the desktop through AT-SPI as well.
        os.environ.update(DISPLAY=self.env["DISPLAY"],
                          DBUS_SESSION_BUS_ADDRESS=self.env["DBUS_SESSION_BUS_ADDRESS"])
        os.environ.pop("AT_SPI_BUS_ADDRESS", None)
        global pyatspi
        import pyatspi as module
        pyatspi = module
        return self

    def _session(self):
        """The clients that start with the X server: openbox. When one cannot
        stay on the display Xvfb picked, the server starts again on another."""
        return [OPENBOX]

    def _start_window_manager(self):
        """A desktop whose window manager needs the session bus starts it here."""

    def program_env(self):
        """The environment the program starts in."""
        return self.env

    def wait_active(self, program, title):
        """Waits until the program's window of that title is the active
        one, as the window manager has it; returns its X window."""
        window = program.window(title)
        wait_until(lambda: self.active_window() == window, what=f"the window '{title}' to be active")
        return window

    def window_shown(self, program, title):
        return program.has_window(title)

    def stop(self, failed=False):
        """Ends the desktop's processes. After a failure their logs (the X
        server's, the window manager's, the program's...) go to the test's
        output, and the folder stays."""
        self.server.stop()
        if failed:
            print(f"\nThe desktop's logs:\n{log_tails(self.folder)}(kept in {self.folder})", file=sys.stderr)
        else:
            shutil.rmtree(self.folder, ignore_errors=True)

    def run(self, argv, check=False):
        result = subprocess.run(argv, env=self.env, capture_output=True, text=True, timeout=TIMEOUT)
        if check and result.returncode != 0:
            raise AssertionError(f"{argv} failed: {result.stderr.strip()}")
        return result.stdout

    # --- real input, as from a keyboard and a mouse --------------------------
    def xdotool(self, *args):
        return self.run(["xdotool", *map(str, args)], check=True)

    def activate(self, window):
        self.xdotool("windowactivate", "--sync", window)

    def active_window(self):
        return int(self.xdotool("getactivewindow").strip() or 0)

    # Each key press names the program's window that must take it, and waits
    # for that window to be active first: a window that exists, and is even
    # on the accessibility bus, may not have the keyboard yet, and a key sent
    # then goes to the window below it, or nowhere.
    def keys(self, program, title, *names):
        """Key presses through XTest to the program's window of that title,
        once it is active."""
        self.wait_active(program, title)
        self.xdotool("key", "--delay", 40, *names)

    def type(self, program, title, text):
        self.wait_active(program, title)
        self.xdotool("type", "--delay", 40, text)

    def give_keys_to(self, *letters):
        """Puts each letter (a keysym name, such as eacute) on a spare key of
        the keyboard map, for the programs started after this. xdotool types
        a letter the map lacks by lending it a spare key for the moment of
        the key press; a busy program may fetch the map only after the letter
        is taken back, and then reads no letter at all."""
        spare = re.findall(r"^keycode\s+(\d+) =\s*$", self.run(["xmodmap", "-pke"], check=True), re.M)
        if len(spare) < len(letters):
            raise AssertionError(f"no spare keys for {letters} in the keyboard map")
        for letter, key in zip(letters, reversed(spare)):
            self.run(["xmodmap", "-e", f"keycode {key} = {letter} {letter.capitalize()}"], check=True)

    def click(self, x, y):
        # Without --sync: that can wait for many seconds for a motion event.
        self.xdotool("mousemove", x, y)
        time.sleep(0.1)
        self.xdotool("click", 1)

    def minimise(self, window):
        # --sync waits for the window to be unmapped; the window manager
        # sets WM_STATE to Iconic after that, in its own time.
        self.xdotool("windowminimize", "--sync", window)
        wait_until(lambda: self.window_state(window) == "Iconic", what="the window to be minimised")

    def window_state(self, window):
        out = self.run(["xprop", "-id", str(window), "WM_STATE"])
        return "Iconic" if "Iconic" in out else "Normal" if "Normal" in out else "Withdrawn"

    def frame_geometry(self, window):
        """x, y, width, height of the window with the window manager's frame."""
        out = self.run(["xwininfo", "-id", str(window)])
        fields = dict(line.strip().split(":", 1) for line in out.splitlines() if ":" in line)
        x, y, width, height = (int(fields[k].split()[0]) for k in
                               ("Absolute upper-left X", "Absolute upper-left Y", "Width", "Height"))
        extents = self.run(["xprop", "-id", str(window), "_NET_FRAME_EXTENTS"]).split("=")[-1]
        left, right, top, bottom = (int(n) for n in extents.split(","))
        return x - left, y - top, width + left + right, height + top + bottom

    # --- what a user sees ----------------------------------------------------
    def screenshot(self):
        raw = subprocess.run(["import", "-window", "root", "-depth", "8", "rgb:-"], env=self.env,
                             capture_output=True, check=True, timeout=TIMEOUT).stdout
        return Screenshot(raw, SCREEN_WIDTH, SCREEN_HEIGHT)


class WaylandDesktop(Desktop):
    """The same desktop with weston as the compositor instead of openbox.

    Weston runs on its X11 back end: its output is one window on the Xvfb, as
    large as the screen, and the X input that xdotool sends to that window
    reaches the program as ordinary Wayland input. The program runs on Qt's
    wayland platform with no X display at all, and logs its side of the
    Wayland protocol (WAYLAND_DEBUG), where the tests read what the
    compositor was asked for. Windows are found and read through AT-SPI:
    X tools see only weston's output."""

    SOCKET = "wayland-plexidor"
    BACKGROUND = (0x20, 0x40, 0x60)
    # Weston's output fills the screen but for a strip at the right, where
    # the pointer can leave weston's window and come back. Weston at times
    # takes in no pointer move at all while the pointer stays inside its
    # window since it started (its pointer stays at the top left however
    # the X pointer moves: about one start in two on a machine here); once
    # the pointer has come in from outside, it follows.
    MARGIN = 16

    def __init__(self):
        super().__init__()
        self.server.size = f"{SCREEN_WIDTH + self.MARGIN}x{SCREEN_HEIGHT}x24"

    def screenshot(self):
        """What weston shows, without the strip beside it."""
        raw = subprocess.run(["import", "-window", "root", "-crop", f"{SCREEN_WIDTH}x{SCREEN_HEIGHT}+0+0",
                              "-depth", "8", "rgb:-"], env=self.env, capture_output=True, check=True,
                             timeout=TIMEOUT).stdout
        return Screenshot(raw, SCREEN_WIDTH, SCREEN_HEIGHT)

    def _session(self):
        return []  # weston needs the session bus, so it starts after it

    def _start_window_manager(self):
        config = os.path.join(self.folder, "weston.ini")
        with open(config, "w") as file:
            # No panel, no animations, no on-screen keyboard: a plain
            # background of one colour, windows that appear at once.
            file.write("[core]\nidle-time=0\n"
                       "[shell]\npanel-position=none\nlocking=false\nanimation=none\n"
                       "startup-animation=none\nclose-animation=none\nfocus-animation=none\n"
                       "background-color=0xff%02x%02x%02x\n" % self.BACKGROUND
                       + "[input-method]\npath=\n[keyboard]\nkeymap_layout=us\n")
        # Pixman: the GL renderer over llvmpipe costs seconds and can stall
        # a busy machine.
        self._spawn(["weston", "--backend=x11-backend.so", "--use-pixman", "--config=" + config,
                     "--socket=" + self.SOCKET, f"--width={SCREEN_WIDTH}", f"--height={SCREEN_HEIGHT}"],
                    "weston", group=True)

        def output():
            with open(os.path.join(self.folder, "weston.log"), errors="replace") as log:
                found = re.search(r"x11 output \d+x\d+, window id (\d+)", log.read())
            return int(found.group(1)) if found else None
        self.output = wait_until(output, what="weston's output window")
        socket = os.path.join(self.env["XDG_RUNTIME_DIR"], self.SOCKET)
        wait_until(lambda: os.path.exists(socket), what="weston's socket")
        # Ready once its shell has drawn the background, which it draws
        # whole: seen at either of two places far apart, since weston draws
        # its pointer over one of them at times (the top left, before the
        # pointer first moves).
        def background():
            shot = self.screenshot()
            return self.BACKGROUND in (shot.pixel(8, 8), shot.pixel(SCREEN_WIDTH // 2, SCREEN_HEIGHT // 2))
        wait_until(background, what="weston's desktop")
        # Each try takes the X pointer out of weston's window, into the strip
        # beside it, and back in at the bottom right, until weston's pointer
        # has left the top left.
        def pointer_taken():
            self.xdotool("mousemove", SCREEN_WIDTH + self.MARGIN // 2, SCREEN_HEIGHT - 1)
            self.xdotool("mousemove", SCREEN_WIDTH - 1, SCREEN_HEIGHT - 1)
            return self.screenshot().pixel(8, 8) == self.BACKGROUND
        wait_until(pointer_taken, what="weston to take in the pointer")
        # Xvfb has no window manager to give weston's window the keyboard.
        self.xdotool("windowfocus", "--sync", self.output)

    def wait_active(self, program, title):
        """Waits until the program's window of that title is active, as the
        program was told by the compositor; returns its accessible."""
        def active():
            window = program.top_level(title)
            return window if window.getState().contains(pyatspi.STATE_ACTIVE) else None
        return wait_until(active, what=f"the window '{title}' to be active")

    def window_shown(self, program, title):
        return program.shown_top_level(title) is not None

    def program_env(self):
        env = {k: v for k, v in self.env.items() if k != "DISPLAY"}
        env.update(WAYLAND_DISPLAY=self.SOCKET, QT_QPA_PLATFORM="wayland", XDG_SESSION_TYPE="wayland",
                   WAYLAND_DEBUG="client")
        return env

    def click(self, x, y):
        """Weston passes a pointer move on to the program in its own time: a
        click sent before the program has heard the pointer arrive is taken
        where the pointer was before. So the button is pressed only once the
        program's protocol log shows a pointer event it did not show before
        the move."""
        def pointer_events():
            with open(os.path.join(self.folder, "program.log"), errors="replace") as log:
                return len(_POINTER_EVENT.findall(log.read()))
        seen = pointer_events()
        self.xdotool("mousemove", x, y)
        wait_until(lambda: pointer_events() > seen, what=f"the program to hear the pointer move to {x}, {y}")
        self.xdotool("click", 1)

    def requests(self):
        """The requests the program sent, from its protocol log, in order."""
        with open(os.path.join(self.folder, "program.log"), errors="replace") as log:
            return protocol_requests(log.read())

    def window_geometry(self, program, title):
        """Width and height of the program's window of that title, title bar
        included, as last told to the compositor."""
        surfaces, sizes = {}, {}
        for target, request, arguments in self.requests():
            if request == "get_toplevel":
                surfaces[arguments[0]] = target
            elif request == "set_title" and arguments == [title]:
                sizes["surface"] = surfaces.get(target)
            elif request == "set_window_geometry" and target == sizes.get("surface"):
                sizes["size"] = (arguments[2], arguments[3])
        if "size" not in sizes:
            raise AssertionError(f"the window '{title}' told the compositor no size")
        return sizes["size"]

    def toplevels(self, program):
        """The program's live xdg toplevels, from its protocol log: each as
        (title, title of its parent or None)."""
        live = {}
        for target, request, arguments in self.requests():
            if request == "get_toplevel":
                live[arguments[0]] = {"title": None, "parent": None}
            elif target in live:
                if request == "set_title":
                    live[target]["title"] = arguments[0]
                elif request == "set_parent":
                    live[target]["parent"] = arguments[0]
                elif request == "destroy":
                    del live[target]
        return [(top["title"], live.get(top["parent"], {}).get("title")) for top in live.values()]


# A request line of a client's WAYLAND_DEBUG log. libwayland up to 1.22 (on
# Debian 12) writes an object as interface@id; 1.23 (on Debian 13) writes it
# as interface#id and names the event queue first, in braces:
#   [1234.567]  -> xdg_surface@21.get_toplevel(new id xdg_toplevel@22)
#   [1234.567] {Default Queue}  -> xdg_surface#21.get_toplevel(new id xdg_toplevel#22)
_REQUEST = re.compile(r"\]\s+(?:\{[^}]*\}\s+)?-> (\w+[@#]\d+)\.(\w+)\((.*)\)\s*$")
_ARGUMENT = re.compile(r'\s*(?:"((?:[^"\\]|\\.)*)"|new id (\w+[@#]\d+)|(\w+[@#]\d+)|(nil)|([^,]*))\s*(?:,|$)')


# A pointer event the program received, in its protocol log (an event line
# has no arrow): "[1234.567]  wl_pointer@12.motion(1234, 100.0, 20.0)".
_POINTER_EVENT = re.compile(r"^\[[^\]]*\]\s+(?:\{[^}]*\}\s+)?wl_pointer[@#]\d+\.(?:enter|motion)\(", re.M)


def protocol_requests(text):
    """The requests in a client's protocol log, in order: each as (object,
    request, arguments). An object is named interface#id whichever way the
    log wrote it; a string argument is its text, a null object None, a
    number an int, anything else (fixed, fd, array) as written."""
    requests = []
    for line in text.splitlines():
        found = _REQUEST.search(line)
        if not found:
            continue
        arguments = []
        for argument in _ARGUMENT.finditer(found.group(3)):
            text_, new_id, reference, nil, other = argument.groups()
            if argument.group(0).strip() == "" and argument.end() == len(found.group(3)):
                break
            if text_ is not None:
                arguments.append(text_)
            elif new_id or reference:
                arguments.append((new_id or reference).replace("@", "#"))
            elif nil:
                arguments.append(None)
            else:
                other = other.strip()
                arguments.append(int(other) if re.fullmatch(r"-?\d+", other) else other)
        requests.append((found.group(1).replace("@", "#"), found.group(2), arguments))
    return requests


class Screenshot:
    def __init__(self, raw, width, height):
        self.raw, self.width, self.height = raw, width, height

    def pixel(self, x, y):
        at = (y * self.width + x) * 3
        return tuple(self.raw[at:at + 3])

    def region(self, left, top, width, height):
        """The pixels of a rectangle, row by row: for comparing two shots."""
        return [self.raw[((top + y) * self.width + left) * 3:((top + y) * self.width + left + width) * 3]
                for y in range(height)]

    def count(self, left, top, width, height, predicate):
        return sum(1 for y in range(top, top + height) for x in range(left, left + width)
                   if predicate(*self.pixel(x, y)))


def greenish(r, g, b):
    return g > r + 40 and g > b + 40


def reddish(r, g, b):
    return r > g + 80 and r > b + 80


def accessible_application(pid, what, timeout=TIMEOUT):
    """The application object of process pid on the accessibility bus, once
    it is there."""
    def find():
        for app in pyatspi.Registry.getDesktop(0):
            try:
                if app and app.get_process_id() == pid:
                    return app
            except Exception:  # an application that went away meanwhile
                continue
        return None
    return wait_until(find, timeout=timeout, what=what)


class Program:
    """The built program, started in a folder of word files."""

    def __init__(self, desktop, folder, language=None):
        self.desktop = desktop
        env = dict(desktop.program_env())
        if language is not None:
            env["LANGUAGE"] = language
        self.process = desktop._spawn([PROGRAM], "program", cwd=folder, env=env)

    def window(self, title, timeout=TIMEOUT):
        """The X window of a visible top-level window of the program, by title."""
        def find():
            out = self.desktop.run(["xdotool", "search", "--all", "--onlyvisible", "--pid", str(self.process.pid),
                                    "--name", f"^{title}$"])
            return int(out.split()[0]) if out.split() else None
        return wait_until(find, timeout, f"the window '{title}'")

    def has_window(self, title):
        out = self.desktop.run(["xdotool", "search", "--all", "--onlyvisible", "--pid", str(self.process.pid),
                                "--name", f"^{title}$"])
        return bool(out.split())

    def wait_for_exit(self, timeout=TIMEOUT):
        try:
            return self.process.wait(timeout=timeout)
        except subprocess.TimeoutExpired:
            raise AssertionError("the program did not end")

    # --- what a screen reader reads ------------------------------------------
    def accessible(self):
        """The program's application object on the accessibility bus."""
        return accessible_application(self.process.pid, "the program on the accessibility bus")

    def shown_top_level(self, title):
        """The accessible object of the program's showing window of that
        title, or None."""
        app = self.accessible()
        for i in range(app.childCount):
            child = app.getChildAtIndex(i)
            if child and child.name == title and child.getState().contains(pyatspi.STATE_SHOWING):
                return child
        return None

    def top_level(self, title):
        """The accessible object of one of the program's windows, by title."""
        return wait_until(lambda: self.shown_top_level(title), what=f"the window '{title}' on the accessibility bus")

    def find(self, role, name=None, root=None, timeout=TIMEOUT):
        """The first showing object with the role (a ROLE constant; any, for
        None) and the name (any, for None) at or below root."""
        def search():
            return find_accessible(root or self.accessible(), role, name)
        return wait_until(search, timeout, f"an accessible {role} '{name}'")


def find_accessible(root, role, name=None, depth=0):
    # Table cells are many and never searched here: a table is a leaf.
    try:
        if role in (None, root.getRole()) and (name is None or root.name == name) \
                and root.getState().contains(pyatspi.STATE_SHOWING):
            return root
        if root.getRole() == pyatspi.ROLE_TABLE or depth > 12:
            return None
        children = [root.getChildAtIndex(i) for i in range(root.childCount)]
    except Exception:  # an object that went away meanwhile
        return None
    for child in children:
        found = child and find_accessible(child, role, name, depth + 1)
        if found:
            return found
    return None


class Events:
    """AT-SPI events of one type, as a screen reader receives them: each as
    (detail1, role, name) of its source, in the order they came."""

    def __init__(self, event_type):
        self.type = event_type
        self._events = []
        pyatspi.Registry.registerEventListener(self._record, event_type)

    def _record(self, event):
        try:
            self._events.append((event.detail1, event.source.getRole(), event.source.name))
        except Exception:  # a source that went away meanwhile
            pass

    def received(self):
        """The events so far, those waiting in the main loop taken in first."""
        from gi.repository import GLib
        while GLib.MainContext.default().iteration(False):
            pass
        return list(self._events)

    def close(self):
        pyatspi.Registry.deregisterEventListener(self._record, self.type)


def extents(accessible):
    """x, y, width, height of an object on the screen."""
    box = accessible.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    return box.x, box.y, box.width, box.height


class DesktopTest(unittest.TestCase):
    """One desktop for the test class; a fresh program for each test."""

    desktop_class = Desktop  # or WaylandDesktop

    @classmethod
    def setUpClass(cls):
        if not PROGRAM or not os.access(PROGRAM, os.X_OK):
            raise AssertionError("PLEXIDOR_PROGRAM must name the built program")
        cls.failed = False
        cls.desktop = cls.desktop_class()
        try:
            cls.desktop.start()
        except BaseException:
            cls.desktop.stop(failed=True)
            raise

    @classmethod
    def tearDownClass(cls):
        cls.desktop.stop(cls.failed)

    def run(self, result=None):
        result = result or self.defaultTestResult()
        problems = len(result.failures) + len(result.errors)
        super().run(result)
        if len(result.failures) + len(result.errors) > problems:
            type(self).failed = True
        return result

    def start_program(self, verbs=b"", nouns=b"", adjadv=b"", missing=(), language=None):
        """Starts the program on word files of the test's own, in the
        desktop's language or the one LANGUAGE names, and waits for its main
        window to be active."""
        folder = tempfile.mkdtemp(dir=self.desktop.folder)
        for name, text in (("verbs.pxd", verbs), ("nouns.pxd", nouns), ("adjadv.pxd", adjadv)):
            if name not in missing:
                with open(os.path.join(folder, name), "wb") as file:
                    file.write(text)
        program = Program(self.desktop, folder, language)
        self.addCleanup(self._end, program)
        if not missing:
            self.desktop.wait_active(program, "Plexidor English")
        return program

    def listen(self, program, event_type):
        """Records the events of the type from now on, until the test ends."""
        # Qt asks the registry for its listeners once its bridge is up; one
        # registered before that may never be sent anything.
        program.accessible()
        events = Events(event_type)
        self.addCleanup(events.close)
        return events

    @staticmethod
    def _end(program):
        if program.process.poll() is None:
            program.process.terminate()
            program.process.wait(timeout=5)
