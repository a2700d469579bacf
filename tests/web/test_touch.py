# SPDX-License-Identifier: MIT
"""On a phone: a viewport smaller than the windows (390×844 and 844×390 CSS
pixels, device pixel ratios 3 and 2) scrolls to every control, nothing is
cut off or shrunk below its designed size, the windows are drawn at the
device's own resolution, a tap presses a button where the page is scrolled
to it, sideways too, and the answer box, tapped, takes the focus as the
on-screen keyboard's input."""

import unittest

from program import MAIN, MAIN_SIZE, PRACTICE, start
from webtest import URL, BrowserTest

RED = (255, 0, 0)

# The canvases of Qt's windows: their size on the page and in device pixels.
CANVASES = """(() => {
    const found = [];
    const walk = node => {
        for (const element of node.querySelectorAll('*')) {
            if (element.tagName === 'CANVAS' && element.classList.contains('qt-window-content'))
                found.push([element.getBoundingClientRect().width, element.width]);
            if (element.shadowRoot)
                walk(element.shadowRoot);
        }
    };
    walk(document);
    return found;
})()"""

# Where the focus is, through the shadow roots: the element that the
# on-screen keyboard types into.
FOCUSED = """(() => {
    let element = document.activeElement;
    while (element && element.shadowRoot && element.shadowRoot.activeElement)
        element = element.shadowRoot.activeElement;
    return element ? element.tagName : null;
})()"""


def on_page(window, box):
    """A rectangle of the viewport where a screenshot's clip takes it: on
    the page, the scroll added."""
    x, y, w, h = box
    return (x + window["scrollX"], y + window["scrollY"], w, h)


class TestTouch(BrowserTest):
    def phone(self, width, height, scale):
        page = self.page(width=width, height=height, scale=scale, mobile=True, touch=True)
        program = start(page, URL + "?lang=en")
        return page, program

    def scroll_to(self, page, program, control, form=MAIN, title="Plexidor English"):
        """Scrolls the page until the control is wholly in view, and returns
        the window as it then stands."""
        inner = page.evaluate("[innerWidth, innerHeight]")
        window = program.window(title)
        x, y, w, h = program.box(window, control, form)
        # A control wider or taller than the viewport (the grid on a phone)
        # must be reachable at both its ends.
        ends = [(x + w / 2, y + h / 2)] if w <= inner[0] and h <= inner[1] else [(x + 4, y + 4), (x + w - 4, y + h - 4)]
        for end_x, end_y in ends:
            window = program.window(title)
            x, y, w, h = program.box(window, control, form)
            shift_x, shift_y = end_x - x, end_y - y
            page.evaluate(f"window.scrollBy({x + shift_x} - innerWidth / 2, {y + shift_y} - innerHeight / 2)")
            page.pump(0.1)
            window = program.window(title)
            x, y, w, h = program.box(window, control, form)
            left, top = x + shift_x, y + shift_y
            if len(ends) == 1:
                self.assertTrue(0 <= x and x + w <= inner[0] and 0 <= y and y + h <= inner[1],
                                f"{control} at {(x, y, w, h)} is not reachable in a {inner} viewport")
            else:
                self.assertTrue(0 <= left < inner[0] and 0 <= top < inner[1],
                                f"{control}'s end at {(left, top)} is not reachable in a {inner} viewport")
        return window

    def test_phone_portrait_and_landscape(self):
        for width, height, scale in ((390, 844, 3), (844, 390, 2)):
            with self.subTest(width=width, height=height, scale=scale):
                page, program = self.phone(width, height, scale)
                main = program.main()
                self.assertGreaterEqual(round(main["width"]), MAIN_SIZE[0], "not shrunk")
                self.assertGreaterEqual(round(main["height"]), MAIN_SIZE[1], "not shrunk")
                self.assertEqual(page.evaluate("visualViewport.scale"), 1, "the page is not zoomed out")
                # Drawn at the device's resolution, so that the text is sharp.
                for css, device in page.evaluate(CANVASES):
                    self.assertEqual(device, round(css * scale))
                for control in ("Edit1", "Button1", "Button2", "Button3", "Button4", "Button5", "StringGrid1"):
                    self.scroll_to(page, program, control)
                self.picture(page, f"phone-{width}x{height}-main")

                # A tap on Practice opens the practice window; a tap on the
                # answer box gives it the keyboard's input; Enter answers.
                main = self.scroll_to(page, program, "Button2")
                if width < MAIN_SIZE[0]:
                    self.assertGreater(main["scrollX"], 0, "the page scrolled sideways to Practice")
                program.click(main, "Button2", tap=True)
                practice = program.practice()
                title = practice["title"]
                practice = self.scroll_to(page, program, "Edit1", PRACTICE, title)
                program.click(practice, "Edit1", PRACTICE, tap=True)
                page.wait_for(f"['INPUT', 'TEXTAREA'].includes({FOCUSED})", what="the keyboard's input focused")
                page.send("Input.insertText", text="zzzz")
                page.press("Enter")
                practice = self.scroll_to(page, program, "PaintBox1", PRACTICE, title)
                panel = on_page(practice, program.box(practice, "PaintBox1", PRACTICE))
                for _ in range(100):
                    practice = program.window(title)
                    panel = on_page(practice, program.box(practice, "PaintBox1", PRACTICE))
                    if page.screenshot(clip=panel).count(RED, tolerance=8) > 2000:
                        break
                    page.pump(0.05)
                self.assertGreater(page.screenshot(clip=panel).count(RED, tolerance=8), 2000)
                self.picture(page, f"phone-{width}x{height}-practice")
                practice = self.scroll_to(page, program, "Button2", PRACTICE, title)
                program.click(practice, "Button2", PRACTICE, tap=True)
                program.wait_window(title, present=False)
                page.close()


if __name__ == "__main__":
    unittest.main()
