# SPDX-License-Identifier: MIT
"""The page around the program: its name, icon and manifest, the language it
chooses and hands the program, the progress of the download, its messages
when the browser has no WebAssembly or the download fails, and what it asks
of the network and keeps in the browser. The expected texts come from the
catalogues and texts.js."""

import json
import re
import unittest
import urllib.parse
import urllib.request

from webtest import RUNNING, URL, BrowserTest, page_english, page_text

STOPPED = "document.body.dataset.state === 'stopped'"


def fetch(path):
    with urllib.request.urlopen(urllib.parse.urljoin(URL, path), timeout=30) as response:
        return response.read()


class TestIdentity(BrowserTest):
    def test_title_icon_manifest_and_policy(self):
        page = self.page()
        page.block(["*.wasm"])
        page.navigate(URL)
        self.assertEqual(page.evaluate("document.title"), "Plexidor English")
        icons = page.evaluate("[...document.querySelectorAll('link[rel~=icon]')].map(l => l.getAttribute('href'))")
        self.assertTrue(icons)
        for icon in icons:
            self.assertTrue(fetch(icon), icon)

        manifest = json.loads(fetch(page.evaluate("document.querySelector('link[rel=manifest]').getAttribute('href')")))
        self.assertEqual(manifest["name"], "Plexidor English")
        self.assertEqual(manifest["display"], "standalone")
        self.assertEqual(urllib.parse.urljoin(URL, manifest["start_url"]), URL)
        # A phone's home screen and a Chromebook's shelf want an icon of at
        # least 144 pixels.
        sizes = [int(icon["sizes"].split("x")[0]) for icon in manifest["icons"] if icon["sizes"] != "any"]
        self.assertGreaterEqual(max(sizes), 144)
        for icon in manifest["icons"]:
            self.assertTrue(fetch(icon["src"]), icon["src"])

        policy = page.evaluate(
            "document.querySelector('meta[http-equiv=Content-Security-Policy]').getAttribute('content')")
        directives = {part.split()[0]: set(part.split()[1:]) for part in policy.split(";") if part.strip()}
        self.assertEqual(directives["default-src"], {"'self'"})
        self.assertEqual(directives["script-src"], {"'self'", "'wasm-unsafe-eval'"},
                         "the program is to be linked with -sDYNAMIC_EXECUTION=0, so that its runtime "
                         "builds no function from a string")
        allowed = {"'self'", "'none'", "'wasm-unsafe-eval'"}
        # Besides: Qt's own style sheet for its windows, by its digest, and
        # the title bars' icons, which Qt writes into the page as data.
        extra = {"style-src": lambda source: source.startswith("'sha256-"), "img-src": lambda source: source == "data:"}
        for name, sources in directives.items():
            left = {source for source in sources - allowed if not extra.get(name, lambda _: False)(source)}
            self.assertFalse(left, f"{name} allows {left}")


# The address and the browser's languages; the page's language and direction,
# and what it hands the program as LANGUAGE.
LANGUAGE_CASES = [
    ("?lang=de", "fr-FR,fr", "de", "ltr", "de"),
    ("?lang=pt-BR", "en", "pt_BR", "ltr", "pt_BR"),
    ("?lang=ar", "en", "ar", "rtl", "ar"),
    ("", "de-AT,de,en", "de", "ltr", "de_AT:de:en"),
    ("", "fa-IR", "fa", "rtl", "fa_IR"),
    ("", "zh-Hans-CN,zh", "zh_CN", "ltr", "zh_CN:zh"),
    ("", "ja", "ja", "ltr", "ja"),
    # Portuguese of any region reads the Brazilian catalogue, as the program
    # does; traditional Chinese has none, and the next language is read.
    ("", "pt,uk", "pt_BR", "ltr", "pt:uk"),
    ("", "zh-TW,uk", "uk", "ltr", "zh_TW:uk"),
    ("", "xx-YY,en-GB", "en", "ltr", "xx_YY:en_GB"),
    ("?lang=<b>", "tr", "tr", "ltr", "tr"),
]


class TestLanguage(BrowserTest):
    def test_language_from_address_and_browser(self):
        for query, accept, language, direction, handed in LANGUAGE_CASES:
            with self.subTest(query=query, accept=accept):
                page = self.page()
                page.set_languages(accept)
                # With the download failing, the page says so in the
                # language it chose, without the program.
                page.block(["*.wasm"])
                page.navigate(URL + query)
                page.wait_for(STOPPED)
                self.assertEqual(page.evaluate("document.documentElement.lang"), language.replace("_", "-"))
                self.assertEqual(page.evaluate("document.documentElement.dir"), direction)
                self.assertEqual(page.evaluate("document.body.dataset.languages"), handed)
                self.assertEqual(page.evaluate("document.getElementById('message').textContent"),
                                 page_text(language, "downloadFailed"))
                self.assertEqual(page.evaluate("document.getElementById('again').textContent"),
                                 page_text(language, "tryAgain"))
                page.close()

    def test_without_webassembly(self):
        for language in ("en", "fa", "ja"):
            with self.subTest(language=language):
                page = self.page()
                page.add_script_on_load("delete window.WebAssembly;")
                page.navigate(URL + f"?lang={language}")
                page.wait_for("document.body.dataset.state === 'unsupported'")
                self.assertEqual(page.evaluate("document.getElementById('message').textContent"),
                                 page_text(language, "noWebAssembly"))
                self.assertFalse(page.evaluate("document.getElementById('progress').checkVisibility()"))
                # Nothing of the program was fetched in vain.
                self.assertFalse([url for url in page.requests() if url.endswith(".wasm")])
                page.close()

    def test_failed_download_tries_again(self):
        page = self.page()
        page.block(["*.wasm"])
        page.navigate(URL + "?lang=uk")
        page.wait_for(STOPPED)
        self.assertEqual(page.evaluate("document.activeElement.id"), "again")
        page.block([])
        start = len(page.events)
        page.press("Enter")
        page.wait_event("Page.loadEventFired", start=start)
        page.wait_for(RUNNING)
        self.assertEqual(page.evaluate("document.documentElement.lang"), "uk")


class TestProgress(BrowserTest):
    def test_progress_bar_while_downloading(self):
        page = self.page()
        # Every frame's value of the bar and text under it, from before the
        # page's own script runs.
        page.add_script_on_load("""
            window.seen = [];
            const look = () => {
                const bar = document.getElementById('progress');
                const text = document.getElementById('message');
                if (bar && !bar.hidden)
                    window.seen.push([bar.value, text.textContent]);
                if (!document.body || document.body.dataset.state !== 'running')
                    requestAnimationFrame(look);
            };
            requestAnimationFrame(look);
        """)
        size = len(fetch("plexidor-english.wasm"))
        # About four seconds for the program's download.
        page.send("Network.emulateNetworkConditions", offline=False, latency=20,
                  downloadThroughput=size / 4, uploadThroughput=-1)
        page.navigate(URL + "?lang=en")
        page.wait_for(RUNNING)
        seen = page.evaluate("window.seen")
        values = [value for value, _ in seen]
        self.assertEqual(values, sorted(values), "the bar never goes back")
        self.assertGreaterEqual(len({round(value, 2) for value in values if 0 < value < 1}), 5,
                                "the bar shows how far the download is")
        template = re.escape(page_english()["downloading"]).replace("%1", r"([\d.,]+)").replace("%2", r"([\d.,]+)")
        total = f"{size / 1e6:.1f}"
        shown = [re.fullmatch(template, text) for _, text in seen]
        self.assertTrue(all(match.group(2) == total for match in shown if match), total)
        self.assertIn(page_english()["starting"], [text for _, text in seen])
        self.assertGreater(len([match for match in shown if match]), 5)


if __name__ == "__main__":
    unittest.main()
