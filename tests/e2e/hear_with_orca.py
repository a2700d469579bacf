# SPDX-License-Identifier: MIT
"""What Orca says, step by step, while the program is used from the keyboard.

Not a test: Orca's wording changes from one version to the next. A check by
ear, run by hand on the private desktop of the end-to-end tests:

    /usr/bin/python3 tests/e2e/hear_with_orca.py build/app/plexidor-english

In another language, as a learner hears it, with LANGUAGE set (the windows
are then found by their titles in that language's catalogue):

    LANGUAGE=de /usr/bin/python3 tests/e2e/hear_with_orca.py build/app/plexidor-english

Orca runs with speech off (-d speech), so no speech server or sound device is
needed; it still logs each utterance as a SPEECH OUTPUT line of its debug
file, and those are printed under the step that caused them. Orca 48 logs no
utterance for a notification then, only that it keeps it: printed as
"(notification) ...".

tests/web/hear_in_chromium.py takes the same walk in the browser edition.
"""

import datetime
import os
import re
import signal
import sys
import tempfile
import time

import desktop
from desktop import Desktop, Program, wait_until

# One verb whose two asked forms agree, so the answers are known; a longer
# list for the grid.
PRACTICE_WORDS = {"verbs.pxd": b"teach taught taught\n", "nouns.pxd": b"", "adjadv.pxd": b""}
GRID_WORDS = {"verbs.pxd": b"be was/were been\ngo went gone\n", "nouns.pxd": b"mouse mice\n",
              "adjadv.pxd": b"good better best\n"}
# Two lists missing: a "File error" box for each.
FILE_ERROR_WORDS = {"verbs.pxd": b"go went gone\n"}
PAUSE = 1.5  # seconds between steps, for Orca to speak


def window_titles():
    """The titles of the windows and boxes the steps wait for, in the
    language of LANGUAGE's first entry when the program has a catalogue of
    it, else in English."""
    titles = {"main": "Plexidor English", "practice": "Practice", "about": "About Plexidor English",
              "help": "Help", "file error": "File error"}
    language = os.environ.get("LANGUAGE", "").split(":")[0]
    import test_languages
    if language and os.path.exists(os.path.join(test_languages.CATALOGUES, f"plexidor-english_{language}.ts")):
        catalogue = test_languages.Catalogue(language)
        titles.update(practice=catalogue.tr("TForm2", "Practice"),
                      about=test_languages.arg(catalogue.tr("TForm1", "About %1"), "Plexidor English"),
                      help=catalogue.tr("TForm1", "Help", "box title"),
                      **{"file error": catalogue.tr("TForm1", "File error")})
    return titles


TITLES = window_titles()


def folder(desktop, files):
    path = tempfile.mkdtemp(dir=desktop.folder)
    for name, text in files.items():
        with open(os.path.join(path, name), "wb") as file:
            file.write(text)
    return path


def session(desktop, steps, files):
    """Runs the program through the steps; returns (step, start time) pairs."""
    program = Program(desktop, folder(desktop, files))
    times = [("start", datetime.datetime.now())]
    if len(files) == 3:  # else a "File error" box comes first
        program.window("Plexidor English")
    time.sleep(PAUSE)
    for name, action in steps:
        times.append((name, datetime.datetime.now()))
        action(program)
        time.sleep(PAUSE)
    program.process.terminate()
    program.process.wait(timeout=5)
    return times


def start_orca(d, command=("orca",)):
    """Starts Orca (the command given) on the desktop, its speech logged;
    returns (process, log) once it listens."""
    log = os.path.join(d.folder, "orca.log")
    orca = d._spawn([*command, "-d", "speech", "--debug-file", log], "orca")

    def orca_listens():
        # Orca ends at once when another of this user's runs, even on
        # another display: one walk at a time on a machine.
        if orca.poll() is not None:
            raise SystemExit("Orca ended as it started: another Orca of this user runs on this machine?")
        # Orca is on the accessibility bus once it listens. Its debug
        # file cannot tell: Orca 48 writes it out only now and then.
        screen = desktop.pyatspi.Registry.getDesktop(0)
        return any(app is not None and app.name == "orca" for app in screen)
    # Many seconds on a busy machine.
    wait_until(orca_listens, timeout=180, what="Orca to listen")
    return orca, log


# With speech off, Orca 48 logs no speech for a notification, only that it
# keeps it in its list of notifications: shown as such.
UTTERANCE = re.compile(r"^(\d\d:\d\d:\d\d\.\d+) - (SPEECH OUTPUT: |NOTIFICATION PRESENTER: Adding )'(.*?)'",
                       re.M | re.S)


def utterances(text):
    """What Orca's debug log says it spoke: (time, words) pairs."""
    spoken = []
    for match in UTTERANCE.finditer(text):
        at = datetime.datetime.combine(datetime.date.today(),
                                       datetime.datetime.strptime(match[1], "%H:%M:%S.%f").time())
        words = " ".join(match[3].split())
        spoken.append((at, words if match[2].startswith("SPEECH") else f"(notification) {words}"))
    return spoken


def stop_orca(orca, log):
    """Ends Orca; returns all it spoke, as utterances() gives it."""
    orca.send_signal(signal.SIGTERM)  # Orca writes its log out as it ends
    try:
        orca.wait(timeout=20)
    except Exception:
        orca.kill()
    wait_until(lambda: os.path.exists(log), what="Orca's log")
    with open(log, encoding="utf-8", errors="replace") as file:
        return utterances(file.read())


def print_steps(steps, spoken):
    """Prints each step's name and what Orca said from its start to the
    next step's."""
    for i, (name, start) in enumerate(steps):
        end = steps[i + 1][1] if i + 1 < len(steps) else datetime.datetime.max
        print(f"{name}:")
        for at, words in spoken:
            if start <= at < end:
                print(f"    {words}")


def walk(keys, answer, select_all_and):
    """The walk: (word files, steps) for each start of the program, a step
    a (name, action) pair. The actions come from the three makers given:
    keys(*key names, to=title), answer(text, to=title) (typed, then Enter)
    and select_all_and(action) (ctrl+a first), where to names the window
    that must take the keys, the main window's by default."""
    practice = TITLES["practice"]
    return [
        (PRACTICE_WORDS, [
            ("Tab to Search", keys("Tab")), ("Tab to Practice", keys("Tab")), ("Tab to About", keys("Tab")),
            ("Tab to Help", keys("Tab")), ("Tab to Exit", keys("Tab")), ("Tab to the grid", keys("Tab")),
            ("Tab to the search box", keys("Tab")), ("Tab, Tab to Practice", keys("Tab", "Tab")),
            ("Space: practice", keys("space")), ("where am I (keypad Enter)", keys("KP_Enter", to=practice)),
            ("answer 'teached', Enter", answer("teached", to=practice)),
            ("answer 'taught', Enter", answer("taught", to=practice)),
            ("Enter on an empty answer", answer("", to=practice)),
            ("Tab, Tab to Finish", keys("Tab", "Tab", to=practice)), ("Space: finish", keys("space", to=practice)),
            ("Space: practice again, the focus given back to Finish", keys("space")),
            ("Space: finish", keys("space", to=practice)),
            ("Tab to About", keys("Tab")), ("Space: About box", keys("space")),
            ("Space: OK", keys("space", to=TITLES["about"])),
            ("Tab to Help", keys("Tab")), ("Space: Help box", keys("space")),
            ("Space: OK", keys("space", to=TITLES["help"])),
        ]),
        (GRID_WORDS, [
            ("search 'o', Enter", answer("o")), ("search 'zz', Enter", select_all_and(answer("zz"))),
            ("empty search, Enter", select_all_and(keys("BackSpace", "Return"))),
            ("Tab six times to the grid", keys(*["Tab"] * 6)), ("Down", keys("Down")),
            ("Right", keys("Right")), ("Right", keys("Right")), ("Down", keys("Down")),
            ("Down to the noun's empty cell", keys("Down")), ("Right", keys("Right")),
            ("where am I (keypad Enter)", keys("KP_Enter")),
        ]),
        (FILE_ERROR_WORDS, [("Space: OK", keys("space", to=TITLES["file error"])),
                            ("Space: OK", keys("space", to=TITLES["file error"]))]),
    ]


def main():
    if len(sys.argv) != 2:
        sys.exit(__doc__)
    desktop.PROGRAM = os.path.abspath(sys.argv[1])
    d = Desktop().start()
    try:
        orca, log = start_orca(d)
        main = TITLES["main"]

        def keys(*names, to=main):
            return lambda program: d.keys(program, to, *names)

        def answer(text, to=main):
            def act(program):
                if text:
                    d.type(program, to, text)
                time.sleep(0.5)  # as a person does: Orca echoes the typing first
                d.keys(program, to, "Return")
            return act

        def select_all_and(then):
            def act(program):
                d.keys(program, main, "ctrl+a")
                then(program)
            return act

        steps = []
        for files, actions in walk(keys, answer, select_all_and):
            steps += session(d, actions, files)
        print_steps(steps, stop_orca(orca, log))
    finally:
        d.stop()


if __name__ == "__main__":
    main()
