# SPDX-License-Identifier: MIT
"""What Orca says, step by step, while the browser edition is used from the
keyboard in Chromium: the walk of tests/e2e/hear_with_orca.py, taken in the
page, so that the two can be put side by side.

Not a test: Orca's and Chromium's wording change from one version to the
next. A check by ear, run by hand on a built site (bash scripts/web.sh):

    /usr/bin/python3 tests/web/hear_in_chromium.py --site build-web/site --lang de

With --beside FILE, FILE what tests/e2e/hear_with_orca.py printed for the
same language, it prints the two walks side by side, a table in Markdown.

It makes the private desktop of the end-to-end tests (Xvfb, openbox, a
session bus, AT-SPI), starts Orca there with its speech logged, and for each
start of the program in the walk a Chromium of its own: a window, not
headless, with a fresh profile, --force-renderer-accessibility (Chromium
then gives its tree to AT-SPI from the start) and the site at ?lang=LANG,
served from this machine. Each start has the walk's word files: a copy of
the site whose packed files hold them instead of the site's own lists (the
program reads them as its working directory's), so that the practice asks
what the desktop's walk asks. Keys come from xdotool, as a person's.

In the page the program's windows are drawn on a canvas, and a screen reader
finds nothing in them until Qt's "Enable Screen Reader" button is pressed:
each start first moves to it with Orca's browse-mode key for the next button
(b) and presses it with Space, as a screen-reader user finds it. Each step
waits for its window to be on the page (read through the DevTools protocol)
before its keys, and after them for Orca to have spoken and then to be
quiet for a moment.
"""

import argparse
import contextlib
import datetime
import functools
import http.server
import io
import json
import os
import re
import signal
import subprocess
import sys
import tempfile
import threading
import time

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "e2e"))

QUIET = 1.5  # seconds without speech that end a step (the desktop walk's pause)
SPEECH_LIMIT = 20  # seconds a step may take to be heard at all
WINDOW_LIMIT = 20  # seconds a step's window may take to come


def arguments():
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("--site", default=os.path.join(HERE, "..", "..", "build-web", "site"),
                        help="the built site (default build-web/site)")
    parser.add_argument("--lang", default="en", help="the learner's language, as the page's ?lang= (default en)")
    parser.add_argument("--focus", action="store_true",
                        help="name with each step the page's element that has the focus after it")
    parser.add_argument("--beside", metavar="FILE",
                        help="print a table of this walk beside the desktop's, FILE holding what "
                             "tests/e2e/hear_with_orca.py printed")
    parser.add_argument("--chromium", default=os.environ.get("CHROMIUM", "/usr/bin/chromium"))
    return parser.parse_args()


ARGS = arguments() if __name__ == "__main__" else None
if ARGS:
    # The walk finds the windows by their titles in the learner's language,
    # and Orca speaks with the same environment as on the desktop.
    # English is the program's own, without a catalogue.
    if ARGS.lang == "en":
        os.environ.pop("LANGUAGE", None)
    else:
        os.environ["LANGUAGE"] = ARGS.lang

import cdp  # noqa: E402
import desktop  # noqa: E402
import hear_with_orca  # noqa: E402
from desktop import Desktop, wait_until  # noqa: E402
from program import WINDOWS  # noqa: E402
from webtest import RUNNING  # noqa: E402

# The packed files of the site's program, as emscripten's file packager
# lists them in the program's .js: each file's place in the .data file.
PACKAGE = re.compile(r"loadPackage\(\{files:\[(.*?)\],remote_package_size:(\d+)\}\)")
PACKED_FILE = re.compile(r'\{filename:"([^"]*)",start:(\d+),end:(\d+)\}')
WORD_FILES = ("verbs.pxd", "nouns.pxd", "adjadv.pxd")


def site_with_words(site, files, out):
    """A copy of the site in out whose program finds the word files given
    (name: bytes) and no others of WORD_FILES; the rest is linked."""
    os.makedirs(out)
    for name in os.listdir(site):
        if name not in ("plexidor-english.js", "plexidor-english.data"):
            os.symlink(os.path.abspath(os.path.join(site, name)), os.path.join(out, name))
    with open(os.path.join(site, "plexidor-english.js"), encoding="utf-8") as source:
        script = source.read()
    with open(os.path.join(site, "plexidor-english.data"), "rb") as source:
        data = source.read()
    package = PACKAGE.search(script)
    if not package:
        raise SystemExit("the site's program lists its packed files in a way this script does not know")
    contents = []
    for name, start, end in PACKED_FILE.findall(package[1]):
        if name.lstrip("/") not in WORD_FILES:
            contents.append((name, data[int(start):int(end)]))
    contents += [("/" + name, text) for name, text in files.items()]
    contents.sort()
    entries, packed = [], b""
    for name, content in contents:
        entries.append(f"{{filename:{json.dumps(name)},start:{len(packed)},end:{len(packed) + len(content)}}}")
        packed += content
    listing = f"loadPackage({{files:[{','.join(entries)}],remote_package_size:{len(packed)}}})"
    script = script[:package.start()] + listing + script[package.end():]
    with open(os.path.join(out, "plexidor-english.js"), "w", encoding="utf-8") as target:
        target.write(script)
    with open(os.path.join(out, "plexidor-english.data"), "wb") as target:
        target.write(packed)


def serve(folder):
    """Serves the folder on a free port of this machine; returns its address."""
    class Quiet(http.server.SimpleHTTPRequestHandler):
        def log_message(self, *_):
            pass
    server = http.server.ThreadingHTTPServer(("127.0.0.1", 0), functools.partial(Quiet, directory=folder))
    threading.Thread(target=server.serve_forever, daemon=True).start()
    return f"http://127.0.0.1:{server.server_address[1]}/"


class Chromium(cdp.Browser):
    """Debian's Chromium in a window of the desktop, with a fresh profile
    and its tree given to AT-SPI; its page read through the DevTools
    protocol only to wait for states."""

    def __init__(self, d, url):
        self.desktop = d
        self.profile = tempfile.mkdtemp(dir=d.folder, prefix="chromium-")
        # No offer to translate the page, which Orca would read at the start.
        os.makedirs(os.path.join(self.profile, "Default"))
        with open(os.path.join(self.profile, "Default", "Preferences"), "w") as preferences:
            json.dump({"translate": {"enabled": False}}, preferences)
        command = [ARGS.chromium, "--force-renderer-accessibility", "--remote-debugging-port=0",
                   f"--user-data-dir={self.profile}", "--no-first-run", "--no-default-browser-check",
                   "--disable-background-networking", "--disable-component-update", "--disable-sync",
                   "--disable-features=Translate,MediaRouter,OptimizationHints",
                   # No bar about the flags (as root it runs without its
                   # sandbox): it would be read as part of the window.
                   "--test-type", "--window-position=0,0",
                   # Chromium's own texts in the learner's language, as the
                   # learner's browser has them.
                   f"--lang={ARGS.lang}",
                   f"--window-size={desktop.SCREEN_WIDTH},{desktop.SCREEN_HEIGHT}", f"--app={url}"]
        if os.geteuid() == 0:
            command.insert(1, "--no-sandbox")
        self.process = d._spawn(command, "chromium", stdin=subprocess.DEVNULL)
        port_file = os.path.join(self.profile, "DevToolsActivePort")
        wait_until(lambda: os.path.exists(port_file) and os.path.getsize(port_file), timeout=60,
                   what="Chromium to start")
        with open(port_file) as lines:
            self.port = int(lines.readline())
        self.pages = []
        target = wait_until(lambda: next((t for t in self._json("/json/list") if t["type"] == "page"), None),
                            what="Chromium's page")
        self.page = cdp.Page(target["webSocketDebuggerUrl"], target["id"], self)
        self.window = wait_until(self._window, what="Chromium's window")

    def _window(self):
        found = self.desktop.run(["xdotool", "search", "--onlyvisible", "--pid", str(self.process.pid)]).split()
        return int(found[-1]) if found else None

    def keys(self, *names):
        self.desktop.activate(self.window)
        self.desktop.xdotool("key", "--delay", 40, *names)

    def type(self, text):
        self.desktop.activate(self.window)
        self.desktop.xdotool("type", "--delay", 40, text)

    def window_shown(self, title):
        return self.page.evaluate(f"({WINDOWS}).some(w => w.title === {json.dumps(title)})")

    def accessible(self):
        """Chromium's application on the accessibility bus."""
        return desktop.accessible_application(self.process.pid, "Chromium on the accessibility bus", timeout=60)

    def close(self):
        self.page.socket.close()
        super().close()


# The element of the page that has the keyboard, inside Qt's shadow roots:
# what the screen reader is told has the focus.
FOCUSED = """(() => {
    let element = document.activeElement;
    while (element && element.shadowRoot && element.shadowRoot.activeElement)
        element = element.shadowRoot.activeElement;
    if (!element)
        return "none";
    const name = element.getAttribute("aria-label") || element.title || element.value || element.textContent || "";
    const role = element.getAttribute("role");
    return `${element.tagName.toLowerCase()}${role ? " role=" + role : ""} '${name.trim().slice(0, 60)}'`;
})()"""


# Orca as it is, but writing its debug log a line at a time, so that each
# utterance can be read as soon as it is spoken (Orca keeps the file
# buffered, and writes it out only now and then).
ORCA_LINE_BY_LINE = """
import builtins, shutil, sys
log = sys.argv[sys.argv.index("--debug-file") + 1]
plain_open = builtins.open
def line_by_line(file, mode="r", *args, **kwargs):
    if file == log and "w" in mode and not args:
        kwargs["buffering"] = 1
    return plain_open(file, mode, *args, **kwargs)
builtins.open = line_by_line
sys.argv[0] = shutil.which("orca")
with plain_open(sys.argv[0]) as program:
    exec(compile(program.read(), sys.argv[0], "exec"), {"__name__": "__main__"})
"""


class OrcaSpeech:
    """What Orca has logged that it spoke, read as it comes."""

    def __init__(self, log):
        self.log = log
        self.offset = 0
        self.text = ""
        self.spoken = []

    def read(self):
        if os.path.exists(self.log):
            with open(self.log, "rb") as file:
                file.seek(self.offset)
                chunk = file.read()
            # Only whole lines: an utterance may be written in parts.
            end = chunk.rfind(b"\n") + 1
            self.offset += end
            self.text += chunk[:end].decode("utf-8", errors="replace")
            self.spoken = hear_with_orca.utterances(self.text)
        return self.spoken

    def heard_since(self, start):
        """Waits until Orca has said something since start and then been
        quiet for QUIET seconds (or has said nothing for SPEECH_LIMIT)."""
        deadline = time.monotonic() + SPEECH_LIMIT
        while True:
            last = max((at for at, _ in self.read() if at >= start), default=None)
            now = datetime.datetime.now()
            if last is not None and (now - last).total_seconds() >= QUIET:
                return
            if last is None and time.monotonic() > deadline:
                return
            time.sleep(0.1)


def find_button(root, name, depth=0):
    """The showing push button of that name at or below root, or None."""
    if root is None or depth > 40:
        return None
    try:
        if root.getRole() == desktop.ROLE.PUSH_BUTTON and root.name == name:
            return root
        for i in range(root.childCount):
            found = find_button(root.getChildAtIndex(i), name, depth + 1)
            if found:
                return found
    except Exception:  # a node that went away meanwhile
        return None
    return None


def enable_text():
    """Qt's "Enable Screen Reader" in the learner's language."""
    language = os.environ.get("LANGUAGE", "").split(":")[0]
    import test_languages
    if language and os.path.exists(os.path.join(test_languages.CATALOGUES, f"plexidor-english_{language}.ts")):
        return test_languages.Catalogue(language).tr("QWasmAccessibility", "Enable Screen Reader")
    return "Enable Screen Reader"


def session(d, speech, actions, folder, first_window):
    """One start of the program in a Chromium of its own: the way in, then
    the steps. Returns (step, start time) pairs."""
    url = serve(folder) + f"?lang={ARGS.lang}"
    times = [("start", datetime.datetime.now())]
    browser = Chromium(d, url)
    try:
        browser.page.wait_for(RUNNING, timeout=180, what="the program to run")
        wait_until(lambda: browser.window_shown(first_window), timeout=60, what=f"the window '{first_window}'")
        enable = enable_text()
        try:
            wait_until(lambda: find_button(browser.accessible(), enable), timeout=WINDOW_LIMIT,
                       what=f"the button '{enable}' on the accessibility bus")
            steps = [("Orca's next button (b)", lambda b: b.keys("b"), first_window),
                     (f"Space: {enable}", lambda b: b.keys("space"), first_window)]
        except TimeoutError:
            # A page whose windows are mirrored from the start needs no way in.
            times.append((f"the way in [no button '{enable}' on the page]", datetime.datetime.now()))
            steps = []
        speech.heard_since(times[0][1])
        steps += [(name, action, to) for name, (action, to) in actions]
        for name, action, to in steps:
            # A window that does not come is what the learner meets too:
            # said with the step, whose keys then go nowhere, and the walk
            # goes on.
            try:
                wait_until(lambda: browser.window_shown(to), timeout=WINDOW_LIMIT, what=f"the window '{to}'")
            except TimeoutError:
                times.append((f"{name} [the window '{to}' is not on the page: no keys sent]",
                              datetime.datetime.now()))
                continue
            start = datetime.datetime.now()
            seen, logged = len(browser.page.exceptions), len(browser.page.console)
            action(browser)
            speech.heard_since(start)
            browser.page.pump(0.05)
            # What went wrong in the page meanwhile, once each.
            errors = [*browser.page.exceptions[seen:],
                      *(line for line in browser.page.console[logged:] if "Error" in line)]
            thrown = "".join(f" [the page: {' '.join(str(e).split())[:160]}]" for e in dict.fromkeys(errors))
            focus = f" [focus on the page: {browser.page.evaluate(FOCUSED)}]" if ARGS.focus else ""
            times.append((name + thrown + focus, start))
        return times
    finally:
        browser.close()


def parse_walk(text):
    """A walk as hear_with_orca prints it: for each start of the program a
    list of [step, [utterances]]."""
    starts = []
    for line in text.splitlines():
        if line.startswith("    ") and starts and starts[-1]:
            starts[-1][-1][1].append(line.strip())
        elif line.endswith(":") and not line.startswith(" "):
            if line == "start:":
                starts.append([])
            if starts:
                starts[-1].append([line[:-1], []])
    return starts


def beside(desktop_text, browser_text):
    """The two walks side by side, a table in Markdown: a row a step of the
    browser's walk, the desktop's words for the same step beside it (a dash
    for the steps of the browser's way in)."""
    def words(said):
        return " · ".join(said) if said else "(nothing)"
    rows = ["| Step | Orca on the desktop | Orca in Chromium |", "|---|---|---|"]
    for on_desktop, in_browser in zip(parse_walk(desktop_text), parse_walk(browser_text)):
        remaining = list(on_desktop)
        for name, said in in_browser:
            step = re.sub(r" \[.*$", "", name)
            notes = "".join(f" *[{note}]*" for note in re.findall(r"\[(.*?)\]", name))
            desktop_said = remaining.pop(0)[1] if remaining and remaining[0][0] == step else None
            rows.append(f"| {step} | {'—' if desktop_said is None else words(desktop_said)} | {words(said)}{notes} |")
    return "\n".join(rows)


def main():
    # Ended from outside, it ends its desktop too.
    signal.signal(signal.SIGTERM, lambda *_: sys.exit("ended"))
    site = os.path.abspath(ARGS.site)
    if not os.path.isfile(os.path.join(site, "plexidor-english.js")):
        raise SystemExit(f"{site} holds no built site (bash scripts/web.sh builds one)")
    d = Desktop().start()
    try:
        orca, log = hear_with_orca.start_orca(d, [sys.executable, "-c", ORCA_LINE_BY_LINE])
        speech = OrcaSpeech(log)
        main_title = hear_with_orca.TITLES["main"]

        # The walk's actions, each with the window it waits for first.
        def keys(*names, to=main_title):
            return (lambda browser: browser.keys(*names)), to

        def answer(text, to=main_title):
            def act(browser):
                if text:
                    typed = datetime.datetime.now()
                    browser.type(text)
                    speech.heard_since(typed)  # as a person does: Orca echoes the typing first
                browser.keys("Return")
            return act, to

        def select_all_and(then):
            action, to = then

            def act(browser):
                browser.keys("ctrl+a")
                action(browser)
            return act, to

        steps = []
        for number, (files, actions) in enumerate(hear_with_orca.walk(keys, answer, select_all_and)):
            folder = os.path.join(d.folder, f"site-{number}")
            site_with_words(site, files, folder)
            first = main_title if len(files) == len(WORD_FILES) else hear_with_orca.TITLES["file error"]
            steps += session(d, speech, actions, folder, first)
        heard = io.StringIO()
        with contextlib.redirect_stdout(heard):
            hear_with_orca.print_steps(steps, hear_with_orca.stop_orca(orca, log))
        if ARGS.beside:
            with open(ARGS.beside, encoding="utf-8") as walk:
                print(beside(walk.read(), heard.getvalue()))
        else:
            print(heard.getvalue(), end="")
    finally:
        d.stop()


if __name__ == "__main__":
    main()
