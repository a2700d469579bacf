#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""Assembles the browser edition's site: a folder of static files that any
web server can serve as it is.

Usage: site.py --program DIR --translations DIR --out DIR

--program is the folder of the program's wasm build (plexidor-english.js,
.wasm, qtloader.js and what Qt's build puts beside them, such as the data file
of the preloaded word lists); --translations the program's catalogues
(plexidor-english_<language>.ts), whose WebPage context holds the page's own
texts in every language. The site gets the program's files, the page
(index.html, page.js, page.css), the icons, the web app manifest and the
service worker that keeps the site for offline use.

A catalogue that lacks a translation of one of the page's texts stops the
build: the page would otherwise greet a learner half in English.
"""

import argparse
import base64
import hashlib
import html
import json
import os
import re
import shutil
import sys
import xml.etree.ElementTree as ET

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.dirname(os.path.dirname(HERE))
ICONS = os.path.join(ROOT, "packaging", "icons")
ICON_NAME = "org.plexidor.English"
PROGRAM = "plexidor-english"

# The screen Qt lays the windows out on is at least this large (CSS pixels):
# the main window's designed 681×351 with its frame and caption, where the
# program places it, and the practice window, placed over it. A viewport
# smaller than that scrolls.
SCREEN_WIDTH = 720
SCREEN_HEIGHT = 440

# Only the site's own files, and WebAssembly's compilation of them. Two
# things Qt's windows need beside: the style sheet Qt puts into the page for
# the windows' frames and captions, allowed by its digest alone (so that no
# other inline style is), and the frames' small icons, which Qt writes into
# the page as data: addresses, requested from nowhere.
CSP = ("default-src 'self'; script-src 'self' 'wasm-unsafe-eval'; style-src 'self' @STYLE_HASHES@; "
       "img-src 'self' data:; object-src 'none'; base-uri 'none'; form-action 'none'")

# The program's files in its build folder: the runtime's script, the
# WebAssembly, the data file of the preloaded word lists and fonts, and Qt's
# loader. Not Qt's own page (ours replaces it) nor anything else the build
# leaves there.
PROGRAM_FILES = re.compile(rf"{PROGRAM}\.(js|wasm|data)|qtloader\.js")


def fail(text):
    sys.exit(f"site.py: {text}")


def page_texts():
    """The page's texts in English, by key, in the order texts.js has them."""
    with open(os.path.join(HERE, "texts.js"), encoding="utf-8") as source:
        found = re.findall(r'(\w+): QT_TRANSLATE_NOOP\("WebPage", ("(?:[^"\\]|\\.)*")\)', source.read())
    if not found:
        fail("texts.js has no texts")
    return {key: json.loads(text) for key, text in found}


def catalogues(folder, english):
    """Each language's page texts and direction, from its catalogue."""
    result = {}
    for name in sorted(os.listdir(folder)):
        match = re.fullmatch(r"plexidor-english_(\w+)\.ts", name)
        if not match or match.group(1) == "en":
            continue
        root = ET.parse(os.path.join(folder, name)).getroot()
        language = root.get("language") or match.group(1)
        direction = "ltr"
        texts = {}
        for context in root.iter("context"):
            context_name = context.findtext("name")
            for message in context.iter("message"):
                translation = message.find("translation")
                if translation is None or translation.get("type") in ("unfinished", "obsolete", "vanished"):
                    continue
                source = message.findtext("source")
                if context_name == "QGuiApplication" and source == "QT_LAYOUT_DIRECTION":
                    direction = "rtl" if translation.text == "RTL" else "ltr"
                elif context_name == "WebPage" and translation.text:
                    texts[source] = translation.text
        missing = [text for text in english.values() if text not in texts]
        if missing:
            fail(f"{name} has no translation of: " + "; ".join(missing))
        result[language] = {"dir": direction, "texts": {key: texts[text] for key, text in english.items()}}
    return result


def qt_page_settings(program):
    """What Qt's own page for the program starts it with: the name of the
    program's entry function, the scripts it loads and the files it
    preloads, as Qt's build wrote them."""
    settings = {"entryFunction": "createQtAppInstance", "scripts": ["qtloader.js", f"{PROGRAM}.js"], "preload": []}
    page = os.path.join(program, f"{PROGRAM}.html")
    if os.path.exists(page):
        with open(page, encoding="utf-8") as source:
            text = source.read()
        entry = re.search(r"entryFunction:\s*window\.(\w+)", text)
        if entry:
            settings["entryFunction"] = entry.group(1)
        scripts = re.findall(r'<script[^>]*\bsrc="([^"]+)"', text)
        if scripts:
            settings["scripts"] = scripts
        preload = re.search(r"preload:\s*\[([^\]]*)\]", text)
        if preload:
            settings["preload"] = re.findall(r"['\"]([^'\"]+)['\"]", preload.group(1))
    return settings


def qt_style_hashes(wasm):
    """The CSP digests of the style sheets Qt's wasm platform puts into the
    page: Qt keeps each as one text in the program's data, which it hands
    the page as it is."""
    with open(wasm, "rb") as program:
        data = program.read()
    digests = []
    for text in set(re.findall(rb"(?<=\0)[^\0]*\.qt-screen \{[^\0]*(?=\0)", data)):
        digests.append("'sha256-" + base64.b64encode(hashlib.sha256(text).digest()).decode() + "'")
    if not digests:
        fail(f"found no style sheet of Qt's in {wasm}")
    return " ".join(sorted(digests))


def runtime_evaluates_strings(script):
    """Whether the program's runtime builds functions from strings, which
    a policy without 'unsafe-eval' refuses: emscripten's embind does unless
    the program is linked with -sDYNAMIC_EXECUTION=0."""
    with open(script, encoding="utf-8", errors="replace") as source:
        text = source.read()
    return bool(re.search(r"new Function\(|newFunc\(Function|\beval\(", text))


def noscript_text(english, languages):
    """The one text a page that runs no script can show: in every language,
    each marked with its own, since the page cannot choose."""
    lines = [f'<p lang="en">{html.escape(english["noScript"])}</p>']
    for language, catalogue in languages.items():
        lines.append(f'<p lang="{language.replace("_", "-")}" dir="{catalogue["dir"]}">'
                     f'{html.escape(catalogue["texts"]["noScript"])}</p>')
    return "\n".join(lines)


def fill(text, values):
    for name, value in values.items():
        text = text.replace(f"@{name}@", value)
    left = re.search(r"@[A-Z_]+@", text)
    if left:
        fail(f"nothing to put in place of {left.group(0)}")
    return text


def write(path, text):
    with open(path, "w", encoding="utf-8") as out:
        out.write(text)


def read(name):
    with open(os.path.join(HERE, name), encoding="utf-8") as source:
        return source.read()


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--program", required=True, help="the program's wasm build")
    parser.add_argument("--translations", required=True, help="the program's .ts catalogues")
    parser.add_argument("--out", required=True, help="the site's folder, made afresh")
    arguments = parser.parse_args()

    wasm = os.path.join(arguments.program, f"{PROGRAM}.wasm")
    if not os.path.isfile(wasm):
        fail(f"no {wasm}")
    english = page_texts()
    languages = catalogues(arguments.translations, english)
    qt = qt_page_settings(arguments.program)

    out = arguments.out
    if os.path.isdir(out):
        shutil.rmtree(out)
    os.makedirs(out)

    for name in sorted(os.listdir(arguments.program)):
        path = os.path.join(arguments.program, name)
        if os.path.isfile(path) and (PROGRAM_FILES.fullmatch(name) or name in qt["scripts"]):
            shutil.copy(path, os.path.join(out, name))
    for script in qt["scripts"]:
        if not os.path.isfile(os.path.join(out, script)):
            fail(f"Qt's page loads {script}, which the program's build lacks")

    shutil.copytree(ICONS, os.path.join(out, "icons"))

    site = {
        "wasm": f"{PROGRAM}.wasm",
        "wasmBytes": os.path.getsize(wasm),
        "entryFunction": qt["entryFunction"],
        "preload": qt["preload"],
        "arguments": [],
    }
    write(os.path.join(out, "page.js"), "\n".join([
        read("texts.js"),
        "// The page's texts in each language, from the program's catalogues.",
        "const PAGE_CATALOGUES = " + json.dumps(languages, ensure_ascii=False, indent=1, sort_keys=True) + ";",
        "// The program's files, as site.py found them.",
        "const SITE = " + json.dumps(site, indent=1) + ";",
        read("loader.js"),
    ]))
    write(os.path.join(out, "page.css"), fill(read("page.css"), {
        "SCREEN_WIDTH": str(SCREEN_WIDTH), "SCREEN_HEIGHT": str(SCREEN_HEIGHT)}))
    # Deferred, so that the parser does not stop at each one: the browser
    # fetches all three at once, rather than each after the one before, a
    # network's round trip apiece, and runs them in their order.
    scripts = [f'<script defer src="{html.escape(script)}"></script>' for script in qt["scripts"] + ["page.js"]]
    policy = CSP.replace("@STYLE_HASHES@", qt_style_hashes(wasm))
    if runtime_evaluates_strings(os.path.join(out, f"{PROGRAM}.js")):
        # The program would not start at all under the policy: it starts,
        # and the browser tests fail on the policy until it is linked so.
        print(f"site.py: warning: {PROGRAM}.js evaluates strings as script; link it with "
              "-sDYNAMIC_EXECUTION=0 so that the page's policy need not allow 'unsafe-eval'", file=sys.stderr)
        policy = policy.replace("'wasm-unsafe-eval'", "'wasm-unsafe-eval' 'unsafe-eval'")
    write(os.path.join(out, "index.html"), fill(read("index.html"), {
        "CSP": policy, "NOSCRIPT": noscript_text(english, languages), "SCRIPTS": "\n".join(scripts)}))

    sizes = sorted(name for name in os.listdir(ICONS) if re.fullmatch(r"\d+x\d+", name))
    manifest = {
        "name": "Plexidor English",
        "short_name": "Plexidor",
        "start_url": "./",
        "scope": "./",
        "display": "standalone",
        "background_color": "#f0f0f0",
        "theme_color": "#f0f0f0",
        "icons": [{"src": f"icons/{size}/{ICON_NAME}.png", "sizes": size, "type": "image/png"} for size in sizes]
        + [{"src": f"icons/{ICON_NAME}.svg", "sizes": "any", "type": "image/svg+xml"}],
    }
    write(os.path.join(out, "manifest.webmanifest"), json.dumps(manifest, indent=1) + "\n")

    # The service worker keeps every file of the site; its cache is named
    # after their contents, so that a new build replaces an old one's copy.
    files = []
    digest = hashlib.sha256()
    for folder, _, names in sorted(os.walk(out)):
        for name in sorted(names):
            path = os.path.join(folder, name)
            relative = os.path.relpath(path, out).replace(os.sep, "/")
            files.append(relative)
            digest.update(relative.encode() + b"\0")
            with open(path, "rb") as content:
                digest.update(hashlib.sha256(content.read()).digest())
    files.sort()
    write(os.path.join(out, "sw.js"), fill(read("sw.js"), {
        "CACHE": f"plexidor-english-{digest.hexdigest()[:16]}",
        "FILES": json.dumps(["./"] + files, indent=1)}))


if __name__ == "__main__":
    main()
