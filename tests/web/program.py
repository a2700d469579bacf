# SPDX-License-Identifier: MIT
"""The program's windows on the page, as a test meets them: Qt's windows are
elements of the page with their captions as text and their contents drawn on
a canvas each; a control is found where its form (app/Unit1.ui, Unit2.ui)
places it, mirrored in a right-to-left language."""

import os
import xml.etree.ElementTree as ET

from webtest import ROOT, RUNNING, catalogue

# Every Qt window of the page (in Qt's screen, inside a shadow root): its
# caption and where its contents are drawn, in CSS pixels of the viewport.
WINDOWS = """(() => {
    const found = [];
    const walk = node => {
        for (const element of node.querySelectorAll('*')) {
            if (element.classList.contains('qt-window')) {
                const canvas = element.querySelector('canvas.qt-window-content');
                const box = canvas.getBoundingClientRect();
                const name = element.querySelector('.window-name');
                found.push({ title: name ? name.textContent : '', x: box.x, y: box.y, width: box.width,
                             height: box.height, classes: element.className,
                             scrollX: window.scrollX, scrollY: window.scrollY });
            }
            if (element.shadowRoot)
                walk(element.shadowRoot);
        }
    };
    walk(document);
    return found;
})()"""


def form_controls(form):
    """Each control of a form: its rectangle in the window's client area,
    its parents' offsets added."""
    root = ET.parse(os.path.join(ROOT, "app", form)).getroot()
    controls = {}

    def walk(widget, dx, dy):
        for child in widget.findall("widget"):
            rect = child.find("property[@name='geometry']/rect")
            x, y, w, h = (int(rect.findtext(k)) for k in ("x", "y", "width", "height"))
            controls[child.get("name")] = (dx + x, dy + y, w, h)
            walk(child, dx + x, dy + y)

    top = root.find("widget")
    size = top.find("property[@name='geometry']/rect")
    walk(top, 0, 0)
    return controls, (int(size.findtext("width")), int(size.findtext("height")))


MAIN, MAIN_SIZE = form_controls("Unit1.ui")
PRACTICE, PRACTICE_SIZE = form_controls("Unit2.ui")


class Program:
    """The program running on a page, in a language (the catalogues give the
    texts it shows)."""

    def __init__(self, page, language="en"):
        self.page = page
        self.language = language
        self.texts = catalogue(language) if language != "en" else {}
        self.rtl = page.evaluate("document.documentElement.dir") == "rtl"

    def tr(self, context, text, comment=None):
        return self.texts.get((context, text, comment), text)

    def windows(self):
        return self.page.evaluate(WINDOWS)

    def window(self, title):
        for window in self.windows():
            if window["title"] == title:
                return window
        return None

    def wait_window(self, title, present=True):
        expression = (f"({WINDOWS}).some(w => w.title === {title!r})")
        if not present:
            expression = "!" + expression
        self.page.wait_for(expression, what=f"window {title!r} {'shown' if present else 'gone'}")
        return self.window(title)

    def main(self):
        return self.wait_window("Plexidor English")

    def practice(self):
        return self.wait_window(self.tr("TForm2", "Practice"))

    def point(self, window, control, form=MAIN):
        """The middle of a control of a window, in viewport pixels."""
        x, y, w, h = form[control]
        if self.rtl:
            x = round(window["width"]) - x - w
        return window["x"] + x + w / 2, window["y"] + y + h / 2

    def box(self, window, control, form=MAIN):
        """A control's rectangle, in viewport pixels."""
        x, y, w, h = form[control]
        if self.rtl:
            x = round(window["width"]) - x - w
        return (round(window["x"] + x), round(window["y"] + y), w, h)

    def click(self, window, control, form=MAIN, tap=False):
        x, y = self.point(window, control, form)
        if tap:
            self.page.tap(x, y)
        else:
            self.page.click(x, y)


def start(page, url, language="en"):
    page.navigate(url)
    page.wait_for(RUNNING)
    program = Program(page, language)
    program.main()
    return program


# What Qt's accessibility layer puts on the page, read as a screen reader
# would, so that a test can learn what the program shows without its code:
# the layer's button that switches it on, and the element that holds the
# browser's focus, named and described as the focused control.
ENABLE_SCREEN_READER = """(name => {
    const walk = node => {
        for (const element of node.querySelectorAll('button'))
            if (element.textContent === name) {
                element.click();
                return true;
            }
        for (const element of node.querySelectorAll('*'))
            if (element.shadowRoot && walk(element.shadowRoot))
                return true;
        return false;
    };
    return walk(document);
})"""

FOCUSED_CONTROL = """(() => {
    let element = document.activeElement;
    while (element && element.shadowRoot && element.shadowRoot.activeElement)
        element = element.shadowRoot.activeElement;
    return element ? { tag: element.tagName, name: element.getAttribute('aria-label'),
                       description: element.getAttribute('aria-description') } : null;
})()"""


def enable_screen_reader(program):
    """Presses the layer's button as a screen reader does (its default
    action), in the program's language."""
    name = program.tr("QWasmAccessibility", "Enable Screen Reader")
    program.page.wait_for(f"{ENABLE_SCREEN_READER}({name!r})", what=f"the button {name!r} pressed")


def focused_control(program, name):
    """The focused element once it is the control of that accessible name."""
    expression = f"(c => c && c.name === {name!r} ? c : null)({FOCUSED_CONTROL})"
    return program.page.wait_for(expression, what=f"the focus on {name!r}")
