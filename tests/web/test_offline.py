# SPDX-License-Identifier: MIT
"""Safe to host and offline after the first visit: the page asks for the
site's own files and nothing else, sets no cookie and keeps nothing in the
browser beyond the service worker's copy of the site, with which the
program starts again when the network is gone."""

import unittest
import urllib.parse

from webtest import RUNNING, URL, BrowserTest


def site_files(requests):
    return {urllib.parse.urlsplit(url).path for url in requests}


class TestOffline(BrowserTest):
    def test_own_files_only_then_offline(self):
        page = self.page()
        # What the page's policy refused, which the program must not need.
        page.add_script_on_load("""
            window.refused = [];
            document.addEventListener('securitypolicyviolation', event =>
                window.refused.push(event.violatedDirective + ' ' + (event.blockedURI || event.sample)), true);
        """)
        page.navigate(URL + "?lang=de")
        page.wait_for(RUNNING)
        self.assertEqual(page.evaluate("window.refused"), [])
        # The worker has its copy of the site once it is active.
        page.wait_for("navigator.serviceWorker.ready.then(r => r.active && r.active.state === 'activated')")

        origin = urllib.parse.urlsplit(URL).netloc
        foreign = [url for url in page.requests() if urllib.parse.urlsplit(url).netloc != origin
                   and not url.startswith(("data:", "blob:"))]
        self.assertEqual(foreign, [], "only the site's own files are asked for")
        self.assertEqual(page.send("Network.getCookies")["cookies"], [])
        stored = page.evaluate("""(async () => ({
            local: localStorage.length,
            session: sessionStorage.length,
            databases: (await indexedDB.databases()).map(d => d.name),
            caches: await caches.keys(),
        }))()""")
        self.assertEqual(stored["local"], 0)
        self.assertEqual(stored["session"], 0)
        self.assertEqual(stored["databases"], [])
        self.assertEqual(len(stored["caches"]), 1)
        # The copy holds the site's files, each of which is in the site.
        kept = page.evaluate(f"""caches.open({stored['caches'][0]!r}).then(c => c.keys())
            .then(keys => keys.map(k => k.url))""")
        kept_paths = site_files(kept)
        self.assertIn("/plexidor-english.wasm", kept_paths)
        self.assertIn("/index.html", kept_paths)
        self.assertLessEqual(site_files(page.requests()) - {"/sw.js"}, kept_paths)

        page.set_offline(True)
        self.addCleanup(page.set_offline, False)
        page.reload()
        page.wait_for(RUNNING)
        self.assertEqual(page.evaluate("document.documentElement.lang"), "de")
        self.picture(page, "offline-de")


if __name__ == "__main__":
    unittest.main()
