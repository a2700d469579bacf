# SPDX-License-Identifier: MIT
"""The main window on a real desktop: buttons pressed with Enter, the grid's
one selected cell, its columns, and the caption of a message box."""

import unittest

from desktop import DesktopTest, ROLE, extents, reddish, wait_until

MAIN = "Plexidor English"
WORDS = dict(verbs=b"go went gone\nsee saw seen\n", nouns=b"mouse mice\n")  # sorted: go, mouse, see


class TestMainWindow(DesktopTest):
    def press_and_see_box(self, program, key, caption):
        self.desktop.keys(program, MAIN, key)
        self.desktop.keys(program, caption, "Return")  # the box's own OK
        wait_until(lambda: not program.has_window(caption), what=f"the box '{caption}' to close")

    def test_enter_presses_the_focused_button_in_both_windows(self):
        d = self.desktop
        program = self.start_program(verbs=b"teach taught taught\n")
        d.keys(program, MAIN, "Tab", "Tab", "Tab", "Tab")  # Search, Practice, About, Help
        self.press_and_see_box(program, "Return", "Help")
        d.keys(program, MAIN, "shift+Tab")
        self.press_and_see_box(program, "KP_Enter", "About Plexidor English")

        d.keys(program, MAIN, "shift+Tab", "Return")  # Practice
        d.keys(program, "Practice", "Tab", "Return")  # OK, with the answer box empty: a wrong answer
        x, y, width, height = extents(program.find(None, "Result"))
        wait_until(lambda: d.screenshot().count(x, y + 104, width, 20, reddish) > 0,
                   what="OK to judge the empty answer")
        d.keys(program, "Practice", "Tab", "Tab", "Return")  # back in the answer box after OK; then Finish
        wait_until(lambda: not program.has_window("Practice"), what="Finish to close the practice window")

        d.keys(program, MAIN, "Tab", "Tab", "Tab", "Return")  # from Practice past About and Help to Exit
        self.assertEqual(program.wait_for_exit(), 0)

    def test_the_grid_keeps_one_selected_cell_and_its_columns_in_place(self):
        d = self.desktop
        program = self.start_program(**WORDS)
        grid = program.find(ROLE.TABLE, "Words")
        table = grid.queryTable()

        def selected():
            return [(row, col) for row in range(table.nRows) for col in range(table.nColumns)
                    if table.isSelected(row, col)]
        self.assertEqual(selected(), [(0, 0)], "cell (0, 0) is selected from the start")

        x, y, width, height = extents(grid)
        d.click(x + 60, y + height - 20)  # below the last row
        self.assertEqual(wait_until(selected, what="a selected cell"), [(0, 0)])
        d.xdotool("keydown", "ctrl")
        d.click(x + 60, y + 8)  # Ctrl and a click on the selected cell
        d.xdotool("keyup", "ctrl")
        d.keys(program, MAIN, "s")  # "see" starts with it, two rows down
        self.assertEqual(wait_until(selected, what="a selected cell"), [(0, 0)])

        # Rows 1 and 2 of the first three columns, before and after moving
        # into the last column: nothing may shift sideways.
        before = d.screenshot().region(x, y + 20, 480, 30)
        d.keys(program, MAIN, "Right", "Right", "Right")
        wait_until(lambda: selected() == [(0, 3)], what="the last column to be selected")
        self.assertEqual(d.screenshot().region(x, y + 20, 480, 30), before, "the columns moved sideways")

    def test_a_message_box_is_wide_enough_to_show_its_caption(self):
        d = self.desktop
        program = self.start_program(missing=("verbs.pxd",), nouns=b"mouse mice\n", adjadv=b"good better best\n")
        box = program.window("File error")
        left, top, width, _ = d.frame_geometry(box)
        # The title bar's text is drawn in white; with no room for it, the
        # bar between the window's icon and its buttons is empty.
        title_pixels = wait_until(
            lambda: d.screenshot().count(left + 24, top + 2, max(0, width - 90), 16,
                                         lambda r, g, b: min(r, g, b) > 230),
            timeout=3, what="the caption in the title bar")
        self.assertGreater(title_pixels, 20)
        d.keys(program, "File error", "Return")
        wait_until(lambda: not program.has_window("File error"), what="the box to close")


if __name__ == "__main__":
    unittest.main()
