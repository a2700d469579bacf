# SPDX-License-Identifier: MIT
"""The practice window as a dialog of the main window, on both desktops a
Debian user meets: X11 under openbox, and Wayland under weston with the
program on Qt's wayland platform. The same checks run on each; the two leg
classes at the end say how each desktop is read.

- The practice window is transient for the main window while it is open.
- Minimising it takes the main window along; restoring brings both back with
  the practice window on top and active, its practice as it was.
- The main window's Practice button pressed through AT-SPI, as switch access
  and voice control press it, does nothing while the practice window is open:
  the next practice still starts from zero.
- One whole use: search, Practice, an answer, Finish, Exit, exit code 0.
"""

import unittest

import desktop
from desktop import DesktopTest, ROLE, WaylandDesktop, wait_until

# One verb whose two asked forms agree: "taught" is right whatever is asked.
ONE_VERB = b"teach taught taught\n"
MAIN, PRACTICE = "Plexidor English", "Practice"


class DialogChecks:
    def open_practice(self, program):
        # From the search box past Search to Practice, pressed with Space.
        self.desktop.keys(program, MAIN, "Tab", "Tab", "space")
        return self.desktop.wait_active(program, PRACTICE)

    def result(self, program):
        return program.find(None, "Result", root=program.top_level(PRACTICE))

    def question(self, program):
        return program.find(ROLE.LABEL, root=program.top_level(PRACTICE)).name

    def answer(self, program, text):
        """Types an answer and waits until the result panel tells the
        verdict; returns what it tells."""
        result = self.result(program)
        before = result.description
        self.desktop.type(program, PRACTICE, text)
        self.desktop.keys(program, PRACTICE, "Return")
        return wait_until(lambda: result.description != before and result.description,
                          what="the answer to be judged")

    def finish(self, program, keys=("Tab", "Tab", "space")):
        # From the answer box past OK to Finish.
        self.desktop.keys(program, PRACTICE, *keys)
        wait_until(lambda: not self.desktop.window_shown(program, PRACTICE), what="the practice window to close")
        self.desktop.wait_active(program, MAIN)

    def test_the_practice_window_is_a_dialog_of_the_main_window(self):
        program = self.start_program(verbs=ONE_VERB)
        self.open_practice(program)
        wait_until(lambda: self.parent_title(program, PRACTICE) == MAIN,
                   what="the practice window to be transient for the main window")
        self.assertIsNone(self.parent_title(program, MAIN))
        self.finish(program)

    def test_minimising_the_practice_window_minimises_the_program(self):
        program = self.start_program(verbs=ONE_VERB)
        self.open_practice(program)
        verdict = self.answer(program, "wrong")
        question = self.question(program)
        self.remember_windows(program)
        self.minimise(program, PRACTICE)
        self.wait_minimised(program, (MAIN, PRACTICE))
        for number, restore in enumerate(self.restore_ways):
            with self.subTest(restore=restore):
                if number:
                    self.minimise(program, PRACTICE)
                    self.wait_minimised(program, (MAIN, PRACTICE))
                self.restore(program, restore)
                self.wait_restored(program, (MAIN, PRACTICE))
                self.desktop.wait_active(program, PRACTICE)
                # The same practice goes on: the same question and score.
                self.assertEqual(self.question(program), question)
                self.assertEqual(self.result(program).description, verdict)
        if self.restore_ways:
            self.finish(program)

    def test_an_accessible_press_on_a_blocked_button_does_nothing(self):
        d = self.desktop
        program = self.start_program(verbs=ONE_VERB)
        self.open_practice(program)
        self.answer(program, "taught")
        button = program.find(ROLE.PUSH_BUTTON, "Practice", root=program.top_level(MAIN))
        action = button.queryAction()
        names = [action.getName(i) for i in range(action.nActions)]
        press = next(i for i, name in enumerate(names) if name.lower() in ("press", "click"))
        action.doAction(press)
        # A press shows the button down until it clicks; once it is up, the
        # click, if any, has been handled.
        wait_until(lambda: not button.getState().contains(desktop.pyatspi.STATE_PRESSED),
                   what="the Practice button to be up")
        d.wait_active(program, PRACTICE)
        self.finish(program)

        # The next practice starts from zero: no verdict, no score.
        d.keys(program, MAIN, "space")  # the focus is back on Practice
        d.wait_active(program, PRACTICE)
        self.assertEqual(self.result(program).description, "", "the next practice goes on with the old score")
        self.finish(program, keys=("space",))  # the focus is back on Finish

    def test_search_practice_answer_finish_and_exit(self):
        d = self.desktop
        # Each word's asked forms agree, so the question's word tells the answer.
        answers = {"bring": "brought", "teach": "taught", "mouse": "mice"}
        program = self.start_program(verbs=b"bring brought brought\nteach taught taught\n", nouns=b"mouse mice\n")
        table = program.find(ROLE.TABLE, "Words").queryTable()
        self.assertEqual(table.nRows, 3)
        d.type(program, MAIN, "augh")
        d.keys(program, MAIN, "Return")
        wait_until(lambda: table.nRows == 1, what="the search to leave one row")
        self.assertEqual(table.getAccessibleAt(0, 0).name, "teach")

        # The search box keeps the focus; on to Practice.
        self.open_practice(program)
        word = self.question(program).split("\n")[-1]
        self.assertTrue(self.answer(program, answers[word]).startswith("Right"))
        self.finish(program)

        d.keys(program, MAIN, "Tab", "Tab", "Tab", "space")  # from Practice past About and Help to Exit
        self.assertEqual(program.wait_for_exit(), 0)


class TestDialogOnX11(DialogChecks, DesktopTest):
    """openbox: the window manager keeps a transient window with its owner
    and minimises and restores them as a group, and so does the program."""

    restore_ways = ("the main window from a task bar", "the practice window from a task bar")

    def x_window(self, program, title):
        return program.window(title)

    def parent_title(self, program, title):
        out = self.desktop.run(["xprop", "-id", str(program.window(title)), "WM_TRANSIENT_FOR"])
        if "window id #" not in out:
            return None
        owner = out.split("#")[-1].strip()
        name = self.desktop.run(["xprop", "-id", owner, "_NET_WM_NAME"])
        return name.split("=", 1)[-1].strip().strip('"') if "=" in name else None

    def minimise(self, program, title):
        self.desktop.xdotool("windowminimize", self.window_of(program, title))

    def wait_minimised(self, program, titles):
        windows = [self.window_of(program, title) for title in titles]
        wait_until(lambda: all(self.desktop.window_state(w) == "Iconic" for w in windows),
                   what=f"{titles} to be minimised")

    def wait_restored(self, program, titles):
        windows = [self.window_of(program, title) for title in titles]
        wait_until(lambda: all(self.desktop.window_state(w) == "Normal" for w in windows),
                   what=f"{titles} to be restored")

    def restore(self, program, way):
        # What a task bar does: ask the window manager to activate a window.
        title = MAIN if "main" in way else PRACTICE
        self.desktop.xdotool("windowactivate", self.window_of(program, title))

    def remember_windows(self, program):
        # A minimised window is hidden from xdotool's search.
        self._windows = {title: program.window(title) for title in (MAIN, PRACTICE)}

    def window_of(self, program, title):
        return self._windows[title]


class TestDialogOnWayland(DialogChecks, DesktopTest):
    """weston: the program on Qt's wayland platform; xdg-shell tells a client
    nothing of minimising, so minimising and restoring are read from the
    screen."""

    desktop_class = WaylandDesktop
    # Weston has no task bar, and its window switcher (Super+Tab) passes
    # minimised windows by: it offers no way to restore one.
    restore_ways = ()

    def remember_windows(self, program):
        pass

    def minimise(self, program, title):
        """Clicks the minimise button of the window's title bar, which Qt
        draws itself (weston draws no title bars): the rightmost but two."""
        width = self.desktop.window_geometry(program, title)[0]
        x, y = self.find_title_bar(width)
        self.desktop.click(x + width - 63, y + 16)

    def find_title_bar(self, width):
        """The top left corner of the topmost window of that width: the
        first row with a run of exactly that many pixels of one colour,
        not the background's, between pixels of others."""
        shot = self.desktop.screenshot()
        for y in range(shot.height):
            row = [shot.pixel(x, y) for x in range(shot.width)]
            x = 0
            while x < shot.width:
                end = x
                while end < shot.width and row[end] == row[x]:
                    end += 1
                if end - x == width and row[x] != WaylandDesktop.BACKGROUND:
                    return x, y
                x = end
        raise AssertionError(f"no window {width} pixels wide on the screen")

    def wait_minimised(self, program, titles):
        # The program is told nothing; the screen shows the background alone
        # (and the pointer).
        def background_only():
            shot = self.desktop.screenshot()
            step = 4
            others = sum(1 for y in range(0, shot.height, step) for x in range(0, shot.width, step)
                         if shot.pixel(x, y) != WaylandDesktop.BACKGROUND)
            return others < 50
        wait_until(background_only, what=f"{titles} to be gone from the screen")

    def parent_title(self, program, title):
        parents = [parent for top, parent in self.desktop.toplevels(program) if top == title]
        return parents[0] if parents else None


if __name__ == "__main__":
    unittest.main()
