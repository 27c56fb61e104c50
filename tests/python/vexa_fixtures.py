"""What the Python tests share: the built runner, the examples, temporary folders."""
import os
import subprocess
import tempfile
import unittest

VEXA_RUN = os.environ["VEXA_RUN"]
EXAMPLES = os.environ["VEXA_EXAMPLES_DIR"]
ROAD_CUT = os.path.join(EXAMPLES, "road_cut_catch_ditch.dat")
MOUNTAIN = os.path.join(EXAMPLES, "mountain_slope_long.dat")


def vexa_run(*args):
    """Runs the built vexa-run; returns (status, stdout, stderr) as Latin-1 text."""
    done = subprocess.run([VEXA_RUN, *args], capture_output=True)
    return done.returncode, done.stdout.decode("latin-1"), done.stderr.decode("latin-1")


class TempFolderCase(unittest.TestCase):
    def setUp(self):
        self._folder = tempfile.TemporaryDirectory(prefix="vexa-python-test-")
        self.folder = self._folder.name

    def tearDown(self):
        self._folder.cleanup()

    def path(self, *parts):
        return os.path.join(self.folder, *parts)
