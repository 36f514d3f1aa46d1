#!/usr/bin/env python3
"""What ./play and ./test do about a missing package, for root, for sudo and for an account with
neither. apt-get and sudo are stand-ins that write down how they were called."""
import os
import shutil
import subprocess
import tempfile
import unittest
from pathlib import Path

ROOT = Path(__file__).resolve().parents[2]
# What install_missing_packages reads of the project.
SOURCED = ("tools/common.sh", "packages.txt")
ABSENT = "brivo-absent-package"
# All that install_missing_packages runs, besides sudo and apt-get.
TOOLS = ("bash", "cat", "comm", "dpkg-query", "env", "grep", "sed", "sort", "true")
NOBODY = [shutil.which("setpriv") or "setpriv", "--reuid=65534", "--regid=65534",
          "--clear-groups", "--"]

STAND_INS = {
    "apt-get": 'echo "apt-get $*" >> "$CALLS"',
    "sudo (passwordless)": '[[ $1 == -n ]] && shift; echo "sudo $*" >> "$CALLS"; exec "$@"',
    "sudo (not in sudoers)": 'echo "$USER is not in the sudoers file." >&2; exit 1',
}


class MissingPackages(unittest.TestCase):
    def setUp(self):
        folder = tempfile.TemporaryDirectory()
        self.addCleanup(folder.cleanup)
        self.folder = Path(folder.name)
        self.folder.chmod(0o777)
        self.bin = self.folder / "bin"
        self.bin.mkdir()
        self.bin.chmod(0o755)
        for tool in TOOLS:
            (self.bin / tool).symlink_to(shutil.which(tool))
        self.add_stand_in("apt-get", STAND_INS["apt-get"])
        self.calls = self.folder / "calls"
        # A copy, which the ordinary account can read wherever the checkout lies: root's own home
        # is closed to others.
        self.project = self.folder / "project"
        for name in SOURCED:
            copy = self.project / name
            copy.parent.mkdir(parents=True, exist_ok=True)
            shutil.copyfile(ROOT / name, copy)
        for path in (self.project, *self.project.rglob("*")):
            path.chmod(0o755 if path.is_dir() else 0o644)

    def add_stand_in(self, name, body):
        script = self.bin / name.split()[0]
        script.write_text(f"#!/bin/bash\n{body}\n")
        script.chmod(0o755)

    def install(self, as_root):
        """Runs install_missing_packages as root, or else as an ordinary account."""
        script = (f'root={self.project}; source "$root/tools/common.sh";'
                  f' install_missing_packages {ABSENT}')
        command = ["bash", "-c", script]
        if os.geteuid() == 0 and not as_root:
            command = NOBODY + command
        elif os.geteuid() != 0 and as_root:
            self.skipTest("only root can be root")
        environment = {"PATH": str(self.bin), "CALLS": str(self.calls), "USER": "player"}
        return subprocess.run(command, env=environment, cwd=self.folder, stdin=subprocess.DEVNULL,
                              capture_output=True, text=True, timeout=60)

    def called(self):
        return self.calls.read_text().splitlines() if self.calls.exists() else []

    def test_without_a_way_to_root_it_names_the_command_and_stops(self):
        for sudo in (None, "sudo (not in sudoers)"):
            with self.subTest(sudo=sudo):
                (self.bin / "sudo").unlink(missing_ok=True)
                if sudo:
                    self.add_stand_in(sudo, STAND_INS[sudo])
                finished = self.install(as_root=False)
                self.assertNotEqual(finished.returncode, 0)
                lines = finished.stderr.splitlines()
                self.assertEqual(len(lines), 1, finished.stderr)
                self.assertIn("su -c 'apt-get update && apt-get install", lines[0])
                self.assertIn(ABSENT, lines[0])
                self.assertEqual(self.called(), [])

    def test_root_and_passwordless_sudo_install_it(self):
        for sudo, as_root in ((None, True), ("sudo (passwordless)", False)):
            with self.subTest(sudo=sudo):
                self.calls.unlink(missing_ok=True)
                if sudo:
                    self.add_stand_in(sudo, STAND_INS[sudo])
                finished = self.install(as_root)
                self.assertEqual(finished.returncode, 0, finished.stderr)
                installs = [call for call in self.called() if call.startswith("apt-get install")]
                self.assertEqual(len(installs), 1, self.called())
                self.assertIn(ABSENT, installs[0])
                through_sudo = [call for call in self.called() if call.startswith("sudo ")]
                self.assertEqual(len(through_sudo), 3 if sudo else 0, self.called())

if __name__ == "__main__":
    unittest.main()
