"""The Python example a user copies runs as it is and draws its chart."""
import os
import subprocess
import sys

from vexa_fixtures import EXAMPLES, TempFolderCase


class CatchmentExampleTest(TempFolderCase):
    def test_the_catchment_design_example_runs_and_draws_its_chart(self):
        picture = self.path("chart.png")
        done = subprocess.run(
            [sys.executable, os.path.join(EXAMPLES, "python", "catchment_design.py"), picture],
            capture_output=True, text=True)
        self.assertEqual(done.returncode, 0, done.stderr)
        self.assertIn("16 variants, 16 done", done.stdout)
        self.assertIn("95 % retained at a width of", done.stdout)
        with open(picture, "rb") as f:
            self.assertEqual(f.read(8), b"\x89PNG\r\n\x1a\n")
