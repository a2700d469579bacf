# SPDX-License-Identifier: MIT
"""The X server that every desktop here starts on (scripts/xserver.py): a
display that is not its own, or a window manager that cannot stay on it,
makes it start again on another; its logs stay when something fails."""

import os
import shutil
import subprocess
import sys
import tempfile
import unittest

SCRIPTS = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "scripts")
sys.path.insert(0, SCRIPTS)
import xserver  # noqa: E402


class TestXServer(unittest.TestCase):
    def setUp(self):
        self.folder = tempfile.mkdtemp(prefix="plexidor-xserver-")
        self.addCleanup(shutil.rmtree, self.folder, ignore_errors=True)

    def test_a_window_manager_that_loses_the_display_starts_it_all_again(self):
        # The first openbox ends as it does when another server has taken
        # the display; the next one is the real thing.
        marker = os.path.join(self.folder, "failed once")
        flaky = ("openbox", ["sh", "-c", 'if [ -e "$0" ]; then exec openbox --sm-disable; fi; touch "$0"; '
                             'echo "Failed to open the display"; exit 1', marker], xserver.window_manager_ready)
        server = xserver.XServer(self.folder)
        self.addCleanup(server.stop)
        server.start([flaky])
        self.assertTrue(xserver.window_manager_ready(server))
        self.assertIn("Failed to open the display", xserver.log_tails(self.folder))

    def test_a_display_is_ours_only_when_its_sockets_are(self):
        server = xserver.XServer(self.folder)
        self.addCleanup(server.stop)
        number = server.start()[1:]
        self.assertTrue(xserver.listens_on(server._xvfb.pid, number))
        self.assertFalse(xserver.listens_on(os.getpid(), number))
        self.assertFalse(xserver.listens_on(server._xvfb.pid, str(int(number) + 1000)))

    def test_the_command_shows_the_logs_of_a_failure_only(self):
        helper = os.path.join(SCRIPTS, "xserver.py")
        for command, code, shown in ((["xprop", "-root", "_NET_SUPPORTING_WM_CHECK"], 0, False),
                                     (["sh", "-c", "echo $DISPLAY; exit 3"], 3, True)):
            with self.subTest(command=command):
                result = subprocess.run([helper, "--window-manager", "--", *command], capture_output=True,
                                        text=True, timeout=120)
                self.assertEqual(result.returncode, code, result.stderr)
                self.assertEqual("openbox.log" in result.stderr, shown, result.stderr)
                if shown:
                    kept = result.stderr.rsplit("the logs are kept in ", 1)[-1].strip()
                    self.assertTrue(os.path.isfile(os.path.join(kept, "xvfb.log")))
                    shutil.rmtree(kept)


if __name__ == "__main__":
    unittest.main()
