"""VEXA from Python: read or import a slope, run it, and read its results as pandas
DataFrames, with the same checks, messages and numbers as vexa-run.

    import vexa
    slope = vexa.read_input("examples/road_cut_catch_ditch.dat")
    results = vexa.run(slope, rocks=5000, shape="Spherical", diameter=2, seed=1)
    results.statistics            # the statistics table of `vexa-run --csv`
    results.runout["X (ft)"]

Settings are vexa-run's options with underscores for dashes (`start_cell=3` is
`--start-cell 3`); a value is given as vexa-run would read it. A refused setting, an
unreadable file or a failed run raises VexaError with the program's message and help
topic. A run releases the interpreter's lock, so runs in several threads go side by
side; Ctrl+C ends a run as it does vexa-run's.
"""

import io
import math
import os
import re
import tempfile

import pandas

from . import _vexa

__version__ = _vexa.version

# Files and messages are 8-bit text; Latin-1 keeps every byte.
_ENCODING = "latin-1"

__all__ = [
    "Project",
    "Results",
    "VexaError",
    "import_profile",
    "read_design",
    "read_input",
    "run",
    "study",
]


class VexaError(Exception):
    """A refusal or failure, as vexa-run reports it.

    message: the program's message; title: the message box's title ("Error"); topic: the
    help topic (None when the message has none); where: what it is about ("option
    --rocks", "input file, cell 2"); status: vexa-run's exit status; text: everything
    vexa-run would have printed.
    """

    def __init__(self, text, status):
        self.text = text
        self.status = status
        self.title, self.message, self.topic, self.where = _first_message(text)
        super().__init__(self.message + (f" (help topic {self.topic})" if self.topic else ""))


def _first_message(text):
    lines = [line for line in text.splitlines() if line.strip()]
    if not lines:
        return "", "the run failed", None, ""
    first = lines[0]
    if first.startswith("vexa-run: "):
        first = first[len("vexa-run: "):]
    title, message = "", first
    head = re.match(r"([A-Z][A-Za-z ]*): (.*)", first)
    if head:
        title, message = head.group(1), head.group(2)
    topic, where = None, ""
    for line in lines[1:]:
        found = re.match(r"\s*\(help topic (\d+)(?:; (.*))?\)\s*$", line)
        if found:
            topic = int(found.group(1))
            where = found.group(2) or ""
            break
    return title, message, topic, where


def _text(data):
    return data.decode(_ENCODING)


def _option_args(options):
    """vexa-run's arguments for keyword options: `end_cell=4` is `--end-cell 4`; True
    is a flag, None or False leaves the option out."""
    args = []
    for name, value in options.items():
        if value is None or value is False:
            continue
        option = "--" + name.replace("_", "-")
        if value is True:
            args.append(option)
        else:
            args.extend([option, _setting_text(value)])
    return args


def _setting_text(value):
    if isinstance(value, float):
        if not math.isfinite(value):
            raise ValueError(f"{value} is not a number vexa can read")
        if value.is_integer():
            return str(int(value))
        return repr(value)
    if isinstance(value, (list, tuple)):
        return ",".join(_setting_text(v) for v in value)
    return str(value)


class Project:
    """A slope to run: an input data file, or a profile import with its options.

    specifications: the header texts (units, number_of_cells, analysis points, start
    zone, remarks); cells: a DataFrame of the cells' texts as the file holds them.
    """

    def __init__(self, source, args, specifications, cells):
        self.source = source
        self.args = list(args)
        self.specifications = specifications
        self.cells = cells

    def __repr__(self):
        return f"vexa.Project({self.source!r}, {len(self.cells)} cells)"


_CELL_COLUMNS = [
    "surface roughness",
    "tangential coefficient",
    "normal coefficient",
    "begin X",
    "begin Y",
    "end X",
    "end Y",
]


def _read_project(path, source, args):
    answer = _vexa.read_input(os.fspath(path))
    if answer["status"] != 0:
        raise VexaError(_text(answer["messages"]), answer["status"])
    specifications = {k: _text(v) for k, v in answer["specifications"].items()}
    cells = pandas.DataFrame(
        [[_text(t) for t in row] for row in answer["cells"]], columns=_CELL_COLUMNS
    )
    cells.index = pandas.RangeIndex(1, len(cells) + 1, name="cell")
    return Project(source, args, specifications, cells)


def read_input(path):
    """Reads an input data file (either layout). Raises VexaError when it cannot."""
    path = os.path.abspath(os.fspath(path))
    return _read_project(path, path, [path])


def read_design(path):
    """Reads a design file (TOML: its slope, settings, outputs, barriers and sampling
    lines). The project runs as `vexa-run DESIGN.toml` does, its settings overridden by
    those given to vexa.run. Its texts are those of the slope's input data file (or
    import); .settings holds the design's entries and .barriers its barriers as a
    DataFrame. Raises VexaError when it cannot be read."""
    path = os.path.abspath(os.fspath(path))
    answer = _vexa.read_design(path)
    if answer["status"] != 0:
        raise VexaError(_text(answer["messages"]), answer["status"])
    entries = [(table, key, _text(text), line) for table, key, text, line in answer["entries"]]
    slope = {key: text for table, key, text, _ in entries if table == "slope"}
    if "input" in slope:
        project = read_input(slope["input"])
    else:
        options = {k.replace("-", "_"): (True if v == "true" else v)
                   for k, v in slope.items() if k != "import" and v != "false"}
        project = import_profile(slope["import"], **options)
    barriers = pandas.DataFrame(
        [{**b, "name": _text(b["name"])} for b in answer["barriers"]],
        columns=["name", "kind", "x", "height", "inclination", "capacity", "normal",
                 "tangential"])
    design = Project(path, [path], project.specifications, project.cells)
    design.settings = pandas.DataFrame(entries, columns=["table", "key", "value", "line"])
    design.barriers = barriers
    return design


def import_profile(path, **options):
    """A slope from surveyed points (CSV) or a CAD section (DXF), with vexa-run's import
    options: materials, layer, units, start_zone, points, roughness, tangential, normal,
    remarks, merge, and any other the runner knows. The import is checked at once; a run
    of the project imports it again, as `vexa-run --import` does."""
    path = os.path.abspath(os.fspath(path))
    args = ["--import", path] + _option_args(options)
    with tempfile.TemporaryDirectory(prefix="vexa-import-") as folder:
        written = os.path.join(folder, "imported.dat")
        status, _, err = _vexa.run_program(args + ["--write-input", written])
        if status != 0:
            raise VexaError(_text(err), status)
        return _read_project(written, path, args)


def _frame(csv_bytes):
    return pandas.read_csv(io.BytesIO(csv_bytes), encoding=_ENCODING)


class Results:
    """A run's results: every table of `vexa-run --csv` as a DataFrame.

    tables: the table names in the CSV export's order ("statistics", "along-slope", ...);
    table(name) a DataFrame; csv(name) its CSV bytes, exactly as the file holds them;
    statistics, along_slope, cell_end, rocks_stopped, runout the usual tables, rocks one
    row per released rock (rocks.csv);
    bounce_distributions and velocity_distributions by analysis point; json the JSON
    document's text; summary the summary vexa-run prints.
    """

    def __init__(self, answer):
        self._csv = {name: data for name, data in answer["tables"]}
        self._frames = {}
        self.tables = list(self._csv)
        self.json = _text(answer["json"])
        self.summary = _text(answer["summary"])

    def csv(self, name):
        return self._csv[name]

    def table(self, name):
        if name not in self._csv:
            raise KeyError(f"no table {name!r}; the run has {', '.join(self.tables)}")
        if name not in self._frames:
            self._frames[name] = _frame(self._csv[name])
        return self._frames[name]

    def _distributions(self, kind):
        found = {}
        for name in self.tables:
            if name.startswith(kind + "-distribution-"):
                found[int(name.rsplit("-", 1)[1])] = self.table(name)
        return found

    def __getattr__(self, attribute):
        # statistics, along_slope, cell_end, rocks_stopped, runout and any later table.
        if attribute.startswith("_"):
            raise AttributeError(attribute)
        name = attribute.replace("_", "-")
        if name in self._csv:
            return self.table(name)
        raise AttributeError(f"Results has no table {name!r}")

    @property
    def bounce_distributions(self):
        return self._distributions("bounce")

    @property
    def velocity_distributions(self):
        return self._distributions("velocity")

    def __repr__(self):
        return f"vexa.Results(tables={self.tables})"


def run(project, **settings):
    """Runs the project with vexa-run's settings (rocks, vx, vy, density, shape, diameter,
    length, thickness, start_cell, end_cell, seed, generator, threads, and outputs such as
    results, report, csv, json) and returns its Results. With replicates=N it returns a
    list of N Results, run on the 64-bit generator's streams of replicates 0 to N - 1
    (replicate 0 is the run of generator="xoshiro"). Raises VexaError as vexa-run refuses
    or fails."""
    if not isinstance(project, Project):
        project = read_input(project)
    replicates = settings.pop("replicates", None) or 0
    answers = _vexa.run(project.args + _option_args(settings), replicates)
    for answer in answers:
        if answer["status"] != 0:
            raise VexaError(_text(answer["messages"]), answer["status"])
    results = [Results(answer) for answer in answers]
    return results if replicates else results[0]


def _study_cell(value):
    if value is None or (isinstance(value, float) and math.isnan(value)):
        return ""
    return _setting_text(value)


def _write_study(frame, path, base):
    """The study file of a DataFrame: its columns as they are, each value as the
    runner reads it, relative inputs taken from base."""
    base = os.path.abspath(base)
    with open(path, "w", encoding=_ENCODING, newline="") as out:
        out.write(",".join(str(c) for c in frame.columns) + "\r\n")
        for _, row in frame.iterrows():
            cells = []
            for column, value in row.items():
                text = _study_cell(value)
                if column == "input" and text and not os.path.isabs(text):
                    text = os.path.join(base, text)
                if any(c in text for c in ',"\r\n'):
                    text = '"' + text.replace('"', '""') + '"'
                cells.append(text)
            out.write(",".join(cells) + "\r\n")


def _study_file(study, folder, base):
    """The study file to run: a path as it is, or a DataFrame written into folder."""
    if isinstance(study, pandas.DataFrame):
        if "input" not in study.columns:
            raise ValueError("a study needs an input column")
        path = os.path.join(folder, "study.csv")
        _write_study(study, path, base if base is not None else os.getcwd())
        return path
    return os.path.abspath(os.fspath(study))


def _summary_identity(folder):
    try:
        found = os.stat(os.path.join(folder, "summary.csv"))
    except OSError:
        return None
    return found.st_dev, found.st_ino, found.st_mtime_ns


def _read_summary(folder, status, err, before=None):
    """The summary this study wrote; a study that wrote none (refused, interrupted, or
    a folder holding another study's files) raises VexaError."""
    summary_path = os.path.join(folder, "summary.csv")
    now = _summary_identity(folder)
    if now is None or now == before:
        raise VexaError(_text(err), status)
    with open(summary_path, "rb") as f:
        summary = _frame(f.read())
    summary.attrs["messages"] = _text(err)
    summary.attrs["status"] = status
    return summary


def study(study, out=None, base=None, **options):
    """Runs a study, as `vexa-run --study` does, and returns its summary as a DataFrame.

    study: a DataFrame with vexa-run's study columns (values as the runner reads them;
    read a study file with dtype=str to keep its texts exactly), or the path of a study
    file. Relative inputs of a DataFrame are taken from base (default: the current
    folder). out: the folder of the variants' files and the summary; without it only
    the summary is made (--summary-only), in a temporary folder. Other options are
    vexa-run's (jobs, seed, replicates, ...). A refused row is in the summary, with
    the exit status and the messages in its attrs; a study that writes no summary
    raises VexaError."""
    with tempfile.TemporaryDirectory(prefix="vexa-study-") as folder:
        path = _study_file(study, folder, base)
        if out is None:
            target = os.path.join(folder, "out")
            options = {"summary_only": True, **options}
        else:
            target = os.path.abspath(os.fspath(out))
        args = ["--study", path, "--out", target, "--quiet"] + _option_args(options)
        before = _summary_identity(target)
        status, _, err = _vexa.run_program(args)
        return _read_summary(target, status, err, before)
