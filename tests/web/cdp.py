# SPDX-License-Identifier: MIT
"""A small driver of headless Chromium through the DevTools protocol, on
python3-websocket: enough for the browser tests to load the site, wait for
states, type, click and tap, read the pixels, the accessibility tree and the
requests made, and to take the network away.

    with cdp.Browser() as browser:
        page = browser.page(width=1024, height=768)
        page.navigate(url)
        page.wait_for("document.body.dataset.state === 'running'")
        image = page.screenshot()          # an Image: image.pixel(x, y)

Every wait is for a state, with a generous limit; nothing sleeps and hopes.
CHROMIUM names the browser (Debian's /usr/bin/chromium by default).
"""

import base64
import json
import os
import shutil
import struct
import subprocess
import tempfile
import time
import urllib.request
import zlib

import websocket

# Long enough for a slow two-core machine to download, compile and start a
# program of megabytes; a state that never comes fails the test at the end.
DEFAULT_TIMEOUT = 120


class Error(Exception):
    pass


class Image:
    """A decoded PNG screenshot: width, height and the RGB of each pixel."""

    def __init__(self, png):
        self.png = png
        self.width, self.height, self.rows = _decode_png(png)

    def pixel(self, x, y):
        row = self.rows[y]
        return tuple(row[x * 3:x * 3 + 3])

    def count(self, colour, box=None, tolerance=0):
        """How many pixels of the box (x, y, width, height) are the colour,
        each channel within the tolerance."""
        x0, y0, w, h = box or (0, 0, self.width, self.height)
        found = 0
        for y in range(max(0, y0), min(self.height, y0 + h)):
            row = self.rows[y]
            for x in range(max(0, x0), min(self.width, x0 + w)):
                r, g, b = row[x * 3], row[x * 3 + 1], row[x * 3 + 2]
                if (abs(r - colour[0]) <= tolerance and abs(g - colour[1]) <= tolerance
                        and abs(b - colour[2]) <= tolerance):
                    found += 1
        return found

    def save(self, path):
        with open(path, "wb") as out:
            out.write(self.png)


def _decode_png(data):
    """RGB rows of an 8-bit, non-interlaced PNG (what Chromium writes)."""
    if data[:8] != b"\x89PNG\r\n\x1a\n":
        raise Error("not a PNG")
    position, idat, header = 8, [], None
    while position < len(data):
        length, kind = struct.unpack(">I4s", data[position:position + 8])
        chunk = data[position + 8:position + 8 + length]
        position += 12 + length
        if kind == b"IHDR":
            header = struct.unpack(">IIBBBBB", chunk)
        elif kind == b"IDAT":
            idat.append(chunk)
        elif kind == b"IEND":
            break
    width, height, depth, colour_type, _, _, interlace = header
    channels = {2: 3, 6: 4}.get(colour_type)
    if depth != 8 or channels is None or interlace:
        raise Error(f"PNG of depth {depth}, colour type {colour_type}, interlace {interlace}")
    raw = zlib.decompress(b"".join(idat))
    stride = width * channels
    rows, previous, offset = [], bytearray(stride), 0
    for _ in range(height):
        kind = raw[offset]
        line = bytearray(raw[offset + 1:offset + 1 + stride])
        offset += 1 + stride
        if kind == 1:
            for i in range(channels, stride):
                line[i] = (line[i] + line[i - channels]) & 0xFF
        elif kind == 2:
            for i in range(stride):
                line[i] = (line[i] + previous[i]) & 0xFF
        elif kind == 3:
            for i in range(stride):
                left = line[i - channels] if i >= channels else 0
                line[i] = (line[i] + ((left + previous[i]) >> 1)) & 0xFF
        elif kind == 4:
            for i in range(stride):
                a = line[i - channels] if i >= channels else 0
                b = previous[i]
                c = previous[i - channels] if i >= channels else 0
                p = a + b - c
                pa, pb, pc = abs(p - a), abs(p - b), abs(p - c)
                predictor = a if pa <= pb and pa <= pc else (b if pb <= pc else c)
                line[i] = (line[i] + predictor) & 0xFF
        previous = line
        if channels == 4:
            rgb = bytearray(width * 3)
            rgb[0::3], rgb[1::3], rgb[2::3] = line[0::4], line[1::4], line[2::4]
            rows.append(rgb)
        else:
            rows.append(line)
    return width, height, rows


class Browser:
    """Debian's Chromium, headless, with a profile of its own that ends with
    it: no first-run pages, no updates, no network of its own."""

    def __init__(self, extra_arguments=()):
        self.profile = tempfile.mkdtemp(prefix="plexidor-web-")
        command = [os.environ.get("CHROMIUM", "/usr/bin/chromium"), "--headless",
                   "--remote-debugging-port=0", f"--user-data-dir={self.profile}",
                   "--disable-background-networking", "--disable-component-update", "--disable-sync",
                   "--no-first-run", "--no-default-browser-check", "--disable-quic",
                   "--disable-features=Translate,MediaRouter,OptimizationHints",
                   "about:blank", *extra_arguments]
        if os.geteuid() == 0:
            command.insert(1, "--no-sandbox")
        with open(os.path.join(self.profile, "chromium.log"), "wb") as log:
            self.process = subprocess.Popen(command, stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL,
                                            stderr=log)
        port_file = os.path.join(self.profile, "DevToolsActivePort")
        deadline = time.monotonic() + 60
        while not os.path.exists(port_file) or os.path.getsize(port_file) == 0:
            if self.process.poll() is not None or time.monotonic() > deadline:
                raise Error("Chromium did not start: " + self.log())
            time.sleep(0.05)
        with open(port_file) as lines:
            self.port = int(lines.readline())
        self.pages = []

    def log(self):
        try:
            with open(os.path.join(self.profile, "chromium.log"), errors="replace") as text:
                return text.read()[-4000:]
        except OSError:
            return ""

    def _json(self, path, method="GET"):
        request = urllib.request.Request(f"http://127.0.0.1:{self.port}{path}", method=method)
        with urllib.request.urlopen(request, timeout=30) as response:
            return json.loads(response.read())

    def page(self, width=1280, height=800, scale=1, mobile=False, touch=False):
        """A new tab of the given viewport (CSS pixels) and device pixel
        ratio; mobile and touch make it a phone's."""
        target = self._json("/json/new?about:blank", method="PUT")
        page = Page(target["webSocketDebuggerUrl"], target["id"], self)
        page.set_viewport(width, height, scale, mobile, touch)
        self.pages.append(page)
        return page

    def close(self):
        for page in self.pages:
            page.close()
        if self.process.poll() is None:
            self.process.terminate()
            try:
                self.process.wait(timeout=20)
            except subprocess.TimeoutExpired:
                self.process.kill()
                self.process.wait()
        shutil.rmtree(self.profile, ignore_errors=True)

    def __enter__(self):
        return self

    def __exit__(self, *_):
        self.close()


class Page:
    """One tab: commands and their answers, and every event kept in order,
    so that a test can wait for one or read all of them (the requests)."""

    def __init__(self, url, target_id, browser):
        self.browser = browser
        self.target_id = target_id
        self.socket = websocket.create_connection(url, timeout=DEFAULT_TIMEOUT, suppress_origin=True,
                                                  max_size=None)
        self.next_id = 0
        self.events = []
        self.console = []
        self.exceptions = []
        # The sessions of the page's workers, and whether they are offline.
        self.sessions = []
        self.offline_now = False
        self.send("Page.enable")
        self.send("Runtime.enable")
        self.send("Network.enable")
        # The page's service worker is a target of its own; attaching to it
        # puts its network under the page's emulation (offline) too.
        self.send("Target.setAutoAttach", autoAttach=True, waitForDebuggerOnStart=False, flatten=True)

    # -- the protocol

    def send(self, method, session=None, **params):
        self.next_id += 1
        ident = self.next_id
        message = {"id": ident, "method": method, "params": params}
        if session:
            message["sessionId"] = session
        self.socket.send(json.dumps(message))
        while True:
            answer = self._receive(DEFAULT_TIMEOUT)
            if answer.get("id") == ident and answer.get("sessionId") == session:
                if "error" in answer:
                    raise Error(f"{method}: {answer['error'].get('message')}")
                return answer.get("result", {})

    def _receive(self, timeout):
        self.socket.settimeout(max(0.01, timeout))
        message = json.loads(self.socket.recv())
        if "method" in message:
            self._note(message)
        return message

    def _note(self, message):
        self.events.append(message)
        method, params = message["method"], message.get("params", {})
        if method == "Runtime.consoleAPICalled":
            self.console.append(" ".join(str(arg.get("value", arg.get("description", "")))
                                         for arg in params.get("args", [])))
        elif method == "Runtime.exceptionThrown":
            details = params.get("exceptionDetails", {})
            self.exceptions.append(details.get("exception", {}).get("description") or details.get("text"))
        elif method == "Target.attachedToTarget":
            session = params["sessionId"]
            # A worker attached: its network is followed and it runs on.
            self._send_nowait("Network.enable", session)
            if self.offline_now:
                self._send_nowait("Network.emulateNetworkConditions", session, **OFFLINE)
            self._send_nowait("Runtime.runIfWaitingForDebugger", session)
            self.sessions.append(session)

    def _send_nowait(self, method, session, **params):
        self.next_id += 1
        self.socket.send(json.dumps({"id": self.next_id, "method": method, "params": params,
                                     "sessionId": session}))

    def pump(self, seconds):
        """Takes the events that come within the time."""
        deadline = time.monotonic() + seconds
        while time.monotonic() < deadline:
            try:
                self._receive(deadline - time.monotonic())
            except websocket.WebSocketTimeoutException:
                break

    def wait_event(self, method, predicate=lambda params: True, start=0, timeout=DEFAULT_TIMEOUT):
        """The first event of the method, from the index start of the events
        on, whose parameters the predicate accepts."""
        deadline = time.monotonic() + timeout
        index = start
        while True:
            while index < len(self.events):
                event = self.events[index]
                index += 1
                if event["method"] == method and predicate(event.get("params", {})):
                    return event["params"]
            if time.monotonic() > deadline:
                raise Error(f"no {method} within {timeout} s")
            try:
                self._receive(deadline - time.monotonic())
            except websocket.WebSocketTimeoutException:
                pass

    # -- script

    def evaluate(self, expression, await_promise=True):
        result = self.send("Runtime.evaluate", expression=expression, returnByValue=True,
                           awaitPromise=await_promise, userGesture=True)
        if "exceptionDetails" in result:
            details = result["exceptionDetails"]
            raise Error(f"{expression}: {details.get('exception', {}).get('description') or details.get('text')}")
        return result["result"].get("value")

    def wait_for(self, expression, timeout=DEFAULT_TIMEOUT, what=None):
        """Waits until the expression is true, evaluating it again whenever
        an event came and at least every 50 ms; returns its value."""
        deadline = time.monotonic() + timeout
        while True:
            value = self.evaluate(expression)
            if value:
                return value
            if time.monotonic() > deadline:
                raise Error(f"not within {timeout} s: {what or expression}; console: "
                            + " | ".join(self.console[-10:]) + "; exceptions: " + " | ".join(map(str, self.exceptions[-5:])))
            self.pump(0.05)

    # -- the page

    def navigate(self, url, wait_load=True):
        start = len(self.events)
        result = self.send("Page.navigate", url=url)
        if result.get("errorText") and result["errorText"] != "net::ERR_ABORTED":
            raise Error(f"{url}: {result['errorText']}")
        if wait_load:
            self.wait_event("Page.loadEventFired", start=start)

    def reload(self):
        start = len(self.events)
        self.send("Page.reload", ignoreCache=False)
        self.wait_event("Page.loadEventFired", start=start)

    def add_script_on_load(self, source):
        """Runs the script in every document before the page's own."""
        self.send("Page.addScriptToEvaluateOnNewDocument", source=source)

    def set_viewport(self, width, height, scale=1, mobile=False, touch=False):
        self.send("Emulation.setDeviceMetricsOverride", width=width, height=height, deviceScaleFactor=scale,
                  mobile=mobile)
        self.send("Emulation.setTouchEmulationEnabled", enabled=touch, maxTouchPoints=5 if touch else 1)
        if touch:
            self.send("Emulation.setEmitTouchEventsForMouse", enabled=True, configuration="mobile")

    def set_languages(self, accept_language):
        """What navigator.languages says: a list such as "de-AT,de,en"."""
        self.send("Emulation.setUserAgentOverride", userAgent=self.evaluate("navigator.userAgent"),
                  acceptLanguage=accept_language)

    def set_offline(self, offline):
        self.offline_now = offline
        conditions = OFFLINE if offline else ONLINE
        self.send("Network.emulateNetworkConditions", **conditions)
        for session in self.sessions:
            try:
                self.send("Network.emulateNetworkConditions", session=session, **conditions)
            except Error:
                pass  # a worker that has ended

    def block(self, patterns):
        """Makes requests for addresses matching the patterns (* for any
        characters) fail as a broken network does."""
        self.send("Network.setBlockedURLs", urls=list(patterns))

    def requests(self):
        """Every address the page and its workers asked for, in order."""
        return [event["params"]["request"]["url"] for event in self.events
                if event["method"] == "Network.requestWillBeSent"]

    def responses(self):
        return [event["params"]["response"] for event in self.events if event["method"] == "Network.responseReceived"]

    def screenshot(self, clip=None):
        """The page as drawn, in device pixels; clip is (x, y, width, height)
        in CSS pixels."""
        params = {"format": "png", "captureBeyondViewport": False}
        if clip:
            params["clip"] = {"x": clip[0], "y": clip[1], "width": clip[2], "height": clip[3], "scale": 1}
        return Image(base64.b64decode(self.send("Page.captureScreenshot", **params)["data"]))

    def accessibility_tree(self):
        self.send("Accessibility.enable")
        return self.send("Accessibility.getFullAXTree")["nodes"]

    # -- input, at CSS pixels of the viewport

    def click(self, x, y, button="left"):
        for kind in ("mouseMoved", "mousePressed", "mouseReleased"):
            self.send("Input.dispatchMouseEvent", type=kind, x=x, y=y, button="none" if kind == "mouseMoved" else button,
                      buttons=1 if kind == "mousePressed" else 0, clickCount=0 if kind == "mouseMoved" else 1)

    def tap(self, x, y):
        point = [{"x": x, "y": y, "radiusX": 4, "radiusY": 4, "force": 1, "id": 1}]
        self.send("Input.dispatchTouchEvent", type="touchStart", touchPoints=point)
        self.send("Input.dispatchTouchEvent", type="touchEnd", touchPoints=[])

    def scroll_touch(self, x, y, dx, dy):
        """A finger's swipe that moves the page by dx, dy."""
        self.send("Input.synthesizeScrollGesture", x=x, y=y, xDistance=-dx, yDistance=-dy,
                  gestureSourceType="touch", speed=2000)

    KEYS = {
        "Enter": ("Enter", "Enter", 13, "\r"),
        "Tab": ("Tab", "Tab", 9, ""),
        "Escape": ("Escape", "Escape", 27, ""),
        "Space": (" ", "Space", 32, " "),
        "Backspace": ("Backspace", "Backspace", 8, ""),
    }

    def press(self, name, modifiers=0):
        key, code, virtual, text = self.KEYS[name]
        common = {"key": key, "code": code, "windowsVirtualKeyCode": virtual, "nativeVirtualKeyCode": virtual,
                  "modifiers": modifiers}
        self.send("Input.dispatchKeyEvent", type="keyDown" if text else "rawKeyDown", text=text, **common)
        self.send("Input.dispatchKeyEvent", type="keyUp", **common)

    def type(self, text):
        """Types the text a key at a time, as a keyboard does."""
        for char in text:
            code = f"Key{char.upper()}" if char.isascii() and char.isalpha() else ""
            virtual = ord(char.upper()) if char.isascii() and char.isalnum() else 0
            common = {"key": char, "code": code, "windowsVirtualKeyCode": virtual, "nativeVirtualKeyCode": virtual}
            self.send("Input.dispatchKeyEvent", type="keyDown", text=char, unmodifiedText=char, **common)
            self.send("Input.dispatchKeyEvent", type="keyUp", **common)

    def close(self):
        try:
            self.socket.close()
        except Exception:
            pass
        try:
            self.browser._json(f"/json/close/{self.target_id}")
        except Exception:
            pass


OFFLINE = {"offline": True, "latency": 0, "downloadThroughput": 0, "uploadThroughput": 0}
ONLINE = {"offline": False, "latency": 0, "downloadThroughput": -1, "uploadThroughput": -1}


# -- The arrow keys, which move the grid's current cell (tests/web/test_accessibility.py).
Page.KEYS.update({
    "ArrowUp": ("ArrowUp", "ArrowUp", 38, ""),
    "ArrowDown": ("ArrowDown", "ArrowDown", 40, ""),
    "ArrowLeft": ("ArrowLeft", "ArrowLeft", 37, ""),
    "ArrowRight": ("ArrowRight", "ArrowRight", 39, ""),
})
