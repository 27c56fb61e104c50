"""vexa from Python gives what vexa-run gives: the same tables byte for byte, the same
study summary, the program's refusals as exceptions, and runs that stop on Ctrl+C."""
import os
import signal
import threading
import unittest

import pandas
import pandas.testing

import vexa
from vexa_fixtures import MOUNTAIN, ROAD_CUT, TempFolderCase, vexa_run


class RunTablesTest(TempFolderCase):
    def test_tables_equal_the_csv_export_of_the_same_run(self):
        cases = [
            (ROAD_CUT, dict(rocks=2000, diameter=2, seed=11)),
            (MOUNTAIN, dict(rocks=500, shape="Discoidal", diameter=3, thickness=1, vy=-2)),
        ]
        for number, (slope, settings) in enumerate(cases):
            with self.subTest(slope=os.path.basename(slope)):
                results = vexa.run(vexa.read_input(slope), **settings)
                folder = self.path(f"csv-{number}")
                args = [slope, "--csv", folder, "--quiet"]
                for name, value in settings.items():
                    args += ["--" + name.replace("_", "-"), str(value)]
                status, _, err = vexa_run(*args)
                self.assertEqual(status, 0, err)
                files = sorted(f[:-4] for f in os.listdir(folder))
                self.assertEqual(sorted(results.tables), files)
                for name in results.tables:
                    with open(os.path.join(folder, name + ".csv"), "rb") as f:
                        data = f.read()
                    self.assertEqual(results.csv(name), data, name)
                    pandas.testing.assert_frame_equal(
                        results.table(name), pandas.read_csv(os.path.join(folder, name + ".csv"),
                                                             encoding="latin-1"))
                self.assertIn("bounce-distribution-1", results.tables)
                pandas.testing.assert_frame_equal(results.statistics, results.table("statistics"))
                self.assertIn(1, results.velocity_distributions)

    def test_outputs_asked_for_are_written_as_vexa_run_writes_them(self):
        mine, theirs = self.path("mine.vxa"), self.path("theirs.vxa")
        vexa.run(ROAD_CUT, rocks=300, diameter=2, results=mine)
        status, _, err = vexa_run(ROAD_CUT, "--rocks", "300", "--diameter", "2", "--results", theirs)
        self.assertEqual(status, 0, err)
        with open(mine, "rb") as a, open(theirs, "rb") as b:
            self.assertEqual(a.read(), b.read())

    def test_threads_run_side_by_side_with_the_results_of_one_at_a_time(self):
        alone = [vexa.run(MOUNTAIN, rocks=3000, diameter=2, seed=s).csv("statistics") for s in (1, 2, 3)]
        together = [None] * 3

        def one(i):
            together[i] = vexa.run(MOUNTAIN, rocks=3000, diameter=2, seed=i + 1).csv("statistics")

        threads = [threading.Thread(target=one, args=(i,)) for i in range(3)]
        for t in threads:
            t.start()
        for t in threads:
            t.join()
        self.assertEqual(alone, together)


class ReplicatesTest(TempFolderCase):
    def test_replicates_run_on_their_own_streams_on_any_number_of_threads(self):
        replicates = vexa.run(ROAD_CUT, rocks=1500, diameter=2, seed=3, replicates=3)
        self.assertEqual(len(replicates), 3)
        tables = [r.csv("statistics") for r in replicates]
        self.assertEqual(len(set(tables)), 3)
        first = vexa.run(ROAD_CUT, rocks=1500, diameter=2, seed=3, generator="xoshiro",
                         threads=4)
        self.assertEqual(first.csv("statistics"), tables[0])
        folder = self.path("xoshiro")
        status, _, err = vexa_run(ROAD_CUT, "--rocks", "1500", "--diameter", "2", "--seed", "3",
                                  "--generator", "xoshiro", "--csv", folder, "--quiet")
        self.assertEqual(status, 0, err)
        with open(os.path.join(folder, "statistics.csv"), "rb") as f:
            self.assertEqual(f.read(), tables[0])

    def test_replicates_write_no_files(self):
        with self.assertRaises(vexa.VexaError) as raised:
            vexa.run(ROAD_CUT, diameter=2, replicates=2, results=self.path("r.vxa"))
        self.assertIn("replicates write no files", raised.exception.message)


class ProjectTest(TempFolderCase):
    def test_an_input_file_reads_into_its_texts(self):
        slope = vexa.read_input(ROAD_CUT)
        self.assertEqual(slope.specifications["units"], "U.S.")
        self.assertEqual(len(slope.cells), int(slope.specifications["number_of_cells"]))
        self.assertEqual(list(slope.cells.loc[1])[:3], ["1.5", ".85", ".35"])

    def test_an_imported_profile_runs_as_vexa_run_imports_it(self):
        data = os.environ["VEXA_TEST_DATA_DIR"]
        options = dict(materials=os.path.join(data, "import", "road_cut_materials.csv"),
                       start_zone="190,150", points="150")
        profile = os.path.join(data, "import", "road_cut_points.csv")
        slope = vexa.import_profile(profile, **options)
        self.assertGreater(len(slope.cells), 1)
        folder = self.path("import-csv")
        status, _, err = vexa_run("--import", profile, "--materials", options["materials"],
                                  "--start-zone", "190,150", "--points", "150",
                                  "--rocks", "200", "--diameter", "1", "--csv", folder, "--quiet")
        self.assertEqual(status, 0, err)
        with open(os.path.join(folder, "statistics.csv"), "rb") as f:
            self.assertEqual(vexa.run(slope, rocks=200, diameter=1).csv("statistics"), f.read())


class DesignTest(TempFolderCase):
    def test_a_design_runs_as_vexa_run_runs_it_with_its_barriers_table(self):
        design_path = os.path.join(os.path.dirname(ROAD_CUT), "designs", "road_cut_fence.toml")
        design = vexa.read_design(design_path)
        self.assertEqual(list(design.barriers["kind"]), ["fence", "line"])
        self.assertEqual(design.specifications["units"], "U.S.")
        results = vexa.run(design, rocks=800)
        folder = self.path("design-csv")
        status, _, err = vexa_run(design_path, "--rocks", "800", "--csv", folder, "--quiet")
        self.assertEqual(status, 0, err)
        self.assertIn("barriers", results.tables)
        for name in results.tables:
            with open(os.path.join(folder, name + ".csv"), "rb") as f:
                self.assertEqual(results.csv(name), f.read(), name)
        self.assertEqual(list(results.barriers["Barrier"]), ["ditch fence", "road edge"])

    def test_a_bad_design_raises_with_its_line_and_key(self):
        bad = self.path("bad.toml")
        with open(bad, "w") as f:
            f.write(f'[slope]\ninput = "{ROAD_CUT}"\n[run]\nrokcs = 5\n')
        with self.assertRaises(vexa.VexaError) as raised:
            vexa.read_design(bad)
        self.assertIn("line 4 (run.rokcs): unknown key; did you mean rocks?", raised.exception.text)


class RefusalTest(TempFolderCase):
    def test_refusals_raise_with_the_programs_message_and_topic(self):
        missing = self.path("missing.dat")
        cases = [
            (lambda: vexa.run(ROAD_CUT, rocks=0), 2, 195, "option --rocks",
             "Please enter a positive integer for Total Number of Rocks to be Simulated."),
            (lambda: vexa.run(ROAD_CUT, shape="Cubic"), 2, None, "option --shape", None),
            (lambda: vexa.run(ROAD_CUT, no_such_option=1), 2, None, "", None),
            (lambda: vexa.read_input(missing), 1, None, "", None),
        ]
        for call, status, topic, where, message in cases:
            with self.subTest(where=where, status=status):
                with self.assertRaises(vexa.VexaError) as raised:
                    call()
                error = raised.exception
                self.assertEqual(error.status, status, error.text)
                self.assertTrue(error.message, error.text)
                if topic is not None:
                    self.assertEqual(error.topic, topic)
                if where:
                    self.assertEqual(error.where, where)
                if message is not None:
                    self.assertEqual(error.message, message)
                    self.assertEqual(error.title, "Error")

    def test_the_message_is_what_vexa_run_prints(self):
        with self.assertRaises(vexa.VexaError) as raised:
            vexa.run(ROAD_CUT, diameter=-1)
        _, _, err = vexa_run(ROAD_CUT, "--diameter", "-1")
        self.assertEqual(raised.exception.text, err)


class StudyTest(TempFolderCase):
    def write_study(self):
        path = self.path("study.csv")
        rows = ["input,rocks,shape,diameter,thickness"]
        for d in ("1", "2", "3"):
            rows.append(f"{ROAD_CUT},400,Spherical,{d},")
        rows.append(f"{MOUNTAIN},300,Discoidal,3,1")
        rows.append(f"{ROAD_CUT},0,Spherical,2,")  # refused: the others still run
        with open(path, "w", newline="") as f:
            f.write("\r\n".join(rows) + "\r\n")
        return path

    def test_study_equals_vexa_run_study(self):
        path = self.write_study()
        frame = pandas.read_csv(path, dtype=str, keep_default_na=False)
        for kept in (False, True):
            out = self.path(f"cli-{kept}")
            status, _, err = vexa_run("--study", path, "--out", out, "--quiet",
                                      *([] if kept else ["--summary-only"]))
            self.assertEqual(status, 2, err)
            expected = pandas.read_csv(os.path.join(out, "summary.csv"), encoding="latin-1")
            for given in (frame, path):
                name = type(given).__name__
                with self.subTest(given=name, kept=kept):
                    summary = vexa.study(given, out=self.path(f"py-{name}") if kept else None)
                    pandas.testing.assert_frame_equal(summary, expected)
                    self.assertEqual(summary.attrs["status"], 2)
                    self.assertIn("Total Number of Rocks", summary.attrs["messages"])

    def test_a_folder_holding_another_study_is_refused_not_read(self):
        frame = pandas.DataFrame({"input": [ROAD_CUT], "rocks": ["100"], "diameter": ["1"]})
        out = self.path("kept")
        vexa.study(frame, out=out)
        with self.assertRaises(vexa.VexaError) as raised:
            vexa.study(frame, out=out)
        self.assertIn("--replace", raised.exception.text)
        self.assertEqual(list(vexa.study(frame, out=out, replace=True)["Outcome"]), ["done"])

    def test_relative_inputs_of_a_frame_are_taken_from_base(self):
        frame = pandas.DataFrame({"input": [os.path.basename(ROAD_CUT)], "rocks": [200], "diameter": [2]})
        summary = vexa.study(frame, base=os.path.dirname(ROAD_CUT), out=self.path("kept"))
        self.assertEqual(list(summary["Outcome"]), ["done"])
        self.assertTrue(os.path.exists(self.path("kept", "summary.csv")))


class InterruptTest(TempFolderCase):
    def test_ctrl_c_ends_a_study_and_raises_keyboard_interrupt(self):
        path = self.path("long.csv")
        with open(path, "w") as f:
            f.write("input,rocks,diameter\n" + "".join(f"{MOUNTAIN},32767,2\n" for _ in range(400)))
        out = self.path("out")
        timer = threading.Timer(0.5, os.kill, (os.getpid(), signal.SIGINT))
        timer.start()
        try:
            with self.assertRaises(KeyboardInterrupt):
                vexa.study(path, out=out, jobs=2)
        finally:
            timer.cancel()
        self.assertFalse(os.path.exists(os.path.join(out, "summary.csv")))


if __name__ == "__main__":
    unittest.main()
