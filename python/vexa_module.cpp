// The native part of the Python module: the runner's road for one run (the same option
// texts, checks, run and tables as vexa-run) and the whole runner for studies and
// imports, each with the interpreter's lock released and Ctrl+C ending the run.
#include "app/runner/runner.h"
#include "app/runner/runner_design.h"
#include "app/runner/runner_options.h"
#include "app/runner/runner_road.h"
#include "app/runner/runner_messages.h"
#include "app/runner/runner_summary.h"
#include "io/data_export.h"
#include "io/data_tables.h"
#include "io/design_file.h"
#include "io/rock_records_csv.h"
#include "io/open_dispatch.h"
#include "model/slope_project.h"
#include "model/slope_rules.h"

#include <pybind11/pybind11.h>
#include <pybind11/stl.h>

#include <algorithm>
#include <atomic>
#include <csignal>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace py = pybind11;
using namespace vexa;
using namespace vexa::runner;

namespace {

// Ctrl+C during a call from Python's main thread ends the run as it ends vexa-run's:
// for the call's length SIGINT only asks the run to stop, and the call then raises
// KeyboardInterrupt. Python handles signals on its main thread only, so a call from
// another thread keeps Python's own handling and runs to its end.
std::atomic<bool>* activeInterrupt = nullptr;
unsigned long mainThreadIdent = 0;

extern "C" void askToEnd(int)
{
    if (activeInterrupt)
        activeInterrupt->store(true);
}

template <class Work>
auto withoutInterpreterLock(Work work)
{
    std::atomic<bool> interrupted{false};
    const bool onMainThread = PyThread_get_thread_ident() == mainThreadIdent;
    struct sigaction previous {};
    if (onMainThread) {
        activeInterrupt = &interrupted;
        struct sigaction ours {};
        ours.sa_handler = askToEnd;
        sigemptyset(&ours.sa_mask);
        sigaction(SIGINT, &ours, &previous);
    }
    decltype(work(interrupted)) result;
    {
        py::gil_scoped_release release;
        result = work(interrupted);
    }
    if (onMainThread) {
        sigaction(SIGINT, &previous, nullptr);
        activeInterrupt = nullptr;
        if (interrupted.load()) {
            PyErr_SetNone(PyExc_KeyboardInterrupt);
            throw py::error_already_set();
        }
    }
    return result;
}

struct RunAnswer
{
    int status = ExitDone;
    std::string messages; // what vexa-run would have written on its error stream
    std::string summary;  // and on its output
    std::vector<std::pair<std::string, std::string>> tables; // name, CSV bytes
    std::string json;
};

RunAnswer answerOf(const RunnerOptions& options, RunnerRun& run, std::ostringstream& err)
{
    RunAnswer answer;
    answer.status = run.status;
    if (run.status == ExitDone)
        answer.status = writeRunOutputs(options, run, err);
    if (answer.status == ExitDone) {
        const std::vector<DataTable> tables = resultDataTables(run.results);
        for (const DataTable& table : tables)
            answer.tables.emplace_back(table.name, csvTableBytes(table));
        // rocks.csv, as --csv writes it beside the other tables.
        if (run.rocks) {
            std::string rocks;
            if (!produceRockRecordsCsv(run.results, *run.rocks, [&rocks](std::string_view piece) {
                    rocks += piece;
                    return true;
                })) {
                answer.status = ExitFileError;
                err << "vexa-run: the rocks' records could not be read back\n";
            } else {
                answer.tables.emplace_back("rocks", std::move(rocks));
            }
        }
        answer.json = jsonDocumentBytes(run.results, tables);
        std::ostringstream out;
        printSummary(out, run.project, run.texts, run.settings, run.results, options);
        answer.summary = out.str();
    }
    answer.messages = err.str();
    return answer;
}

// One run as `vexa-run ARGS --csv DIR --json FILE` makes it, without writing those two:
// the tables are the same bytes the CSV files would hold. With N replicates, N runs
// on the 64-bit generator's streams of replicates 0 to N - 1 (replicate 0 is the run of
// --generator xoshiro), writing no files.
std::vector<RunAnswer> runOnce(const std::vector<std::string>& args, int replicates,
                               const std::atomic<bool>& interrupted)
{
    std::string error;
    std::vector<std::string> all = args;
    if (replicates > 0) {
        // Before the options are read: the seed's range follows the generator.
        all.push_back("--generator");
        all.push_back("xoshiro");
    }
    std::optional<RunnerOptions> options = parseRunnerOptions(all, error);
    const auto refused = [](std::string message) {
        RunAnswer answer;
        answer.status = ExitRefused;
        answer.messages = "vexa-run: " + std::move(message) + "\n";
        return std::vector<RunAnswer>{answer};
    };
    if (!options)
        return refused(error);
    // A design file's tables become the options they name, as vexa-run reads them.
    if (options->studyPath.empty() && isDesignFilePath(options->input)) {
        std::ostringstream designErr;
        if (const int status = applyDesignFile(all, *options, designErr); status != ExitDone) {
            RunAnswer answer;
            answer.status = status;
            answer.messages = designErr.str();
            return {answer};
        }
    }
    if (!options->studyPath.empty() || !options->pdfPath.empty() || options->pdfPerVariant)
        return refused("a study or a PDF report is not one run: use vexa.study, or vexa-run "
                       "for a PDF");
    const bool replicated = replicates > 0;
    if (replicated && (!options->resultsPath.empty() || !options->reportPath.empty() ||
                       !options->csvFolder.empty() || !options->jsonPath.empty()))
        return refused("replicates write no files: save each replicate's tables instead");
    RunnerEnvironment environment;
    environment.interrupted = &interrupted;
    environment.recordsRocks = true;
    std::vector<RunAnswer> answers;
    for (int r = 0; r < std::max(1, replicates); ++r) {
        options->stream.replicate = static_cast<std::uint64_t>(r);
        std::ostringstream err;
        RunnerRun run;
        openCheckAndRun(*options, err, environment, run);
        answers.push_back(answerOf(*options, run, err));
        if (answers.back().status != ExitDone)
            break;
    }
    return answers;
}

struct ProgramAnswer
{
    int status = ExitDone;
    std::string out;
    std::string err;
};

ProgramAnswer runProgram(const std::vector<std::string>& args,
                         const std::atomic<bool>& interrupted)
{
    std::ostringstream out;
    std::ostringstream err;
    RunnerEnvironment environment;
    environment.interrupted = &interrupted;
    ProgramAnswer answer;
    answer.status = runVexaRun(args, out, err, environment);
    answer.out = out.str();
    answer.err = err.str();
    return answer;
}

py::bytes asBytes(const std::string& text)
{
    return py::bytes(text.data(), text.size());
}

// An input data file as the preview shows it: its header texts and its cells' texts.
py::dict readInput(const std::string& path)
{
    SlopeProject project;
    const OpenResult opened = openChosenFile(path, project);
    std::ostringstream err;
    int status = ExitDone;
    if (!opened.outcome.ok()) {
        status = fileError(err, FileErrorTable::Open, opened.outcome, path);
    } else if (opened.target != OpenTarget::CurrentInput &&
               opened.target != OpenTarget::LegacyInput) {
        err << "vexa-run: " << path << " is not an input data file\n";
        status = ExitRefused;
    }
    py::dict answer;
    answer["status"] = status;
    answer["messages"] = asBytes(err.str());
    if (status != ExitDone)
        return answer;
    const InputSpecifications& s = project.specifications;
    py::dict specifications;
    specifications["units"] = asBytes(s.units);
    specifications["number_of_cells"] = asBytes(s.numberOfCells);
    specifications["analysis_point_x1"] = asBytes(s.analysisPointX[0]);
    specifications["analysis_point_x2"] = asBytes(s.analysisPointX[1]);
    specifications["analysis_point_x3"] = asBytes(s.analysisPointX[2]);
    specifications["initial_y_top"] = asBytes(s.initialYTop);
    specifications["initial_y_base"] = asBytes(s.initialYBase);
    specifications["remarks"] = asBytes(s.remarks);
    py::list cells;
    // The reader keeps room beyond the cells the header counts.
    const size_t count = std::min(project.cellTexts.size(),
                                  static_cast<size_t>(std::max(0, wholeCellCount(s.numberOfCells))));
    for (size_t i = 0; i < count; ++i) {
        const CellTexts& texts = project.cellTexts[i];
        py::list row;
        for (const std::string& text : texts)
            row.append(asBytes(text));
        cells.append(row);
    }
    answer["specifications"] = specifications;
    answer["cells"] = cells;
    return answer;
}

// A design file as the runner reads it: its entries (table, key, text, line) and its
// barriers and sampling lines.
py::dict readDesign(const std::string& path)
{
    const DesignRead read = readDesignFile(path, designVocabulary());
    py::dict answer;
    answer["status"] = read.ok ? int{ExitDone} : int{ExitRefused};
    answer["messages"] = asBytes(read.ok ? std::string() : "vexa-run: " + read.error + "\n");
    if (!read.ok)
        return answer;
    py::list entries;
    for (const DesignEntry& e : read.design.entries)
        entries.append(py::make_tuple(e.table, e.key, asBytes(e.text), e.line));
    py::list barriers;
    for (const Barrier& b : read.design.barriers) {
        py::dict d;
        d["name"] = asBytes(b.name);
        d["kind"] = barrierKindName(b.kind);
        d["x"] = b.x;
        d["height"] = b.height;
        d["inclination"] = b.inclination;
        d["capacity"] = b.capacity;
        d["normal"] = b.normalCoefficient;
        d["tangential"] = b.tangentialCoefficient;
        barriers.append(d);
    }
    answer["entries"] = entries;
    answer["barriers"] = barriers;
    return answer;
}

} // namespace

PYBIND11_MODULE(_vexa, m)
{
    m.doc() = "The native part of vexa: runs through the runner's own road.";
    m.attr("version") = VEXA_VERSION;
    mainThreadIdent = py::module_::import("threading")
                          .attr("main_thread")()
                          .attr("ident")
                          .cast<unsigned long>();

    m.def(
        "run",
        [](const std::vector<std::string>& args, int replicates) {
            if (replicates < 0)
                throw py::value_error("replicates must be 0 or more");
            const std::vector<RunAnswer> answers =
                withoutInterpreterLock([&](const std::atomic<bool>& interrupted) {
                    return runOnce(args, replicates, interrupted);
                });
            py::list results;
            for (const RunAnswer& answer : answers) {
                py::list tables;
                for (const auto& [name, bytes] : answer.tables)
                    tables.append(py::make_tuple(name, asBytes(bytes)));
                py::dict result;
                result["status"] = answer.status;
                result["messages"] = asBytes(answer.messages);
                result["summary"] = asBytes(answer.summary);
                result["tables"] = tables;
                result["json"] = asBytes(answer.json);
                results.append(result);
            }
            return results;
        },
        py::arg("args"), py::arg("replicates") = 0,
        "Runs one slope with vexa-run's arguments (N replicates: N runs); for each, the "
        "status, the messages, the summary, every table as CSV bytes and the JSON document.");

    m.def("read_design", &readDesign, py::arg("path"),
          "Reads a design file: its status, messages, entries and barriers.");

    m.def("read_input", &readInput, py::arg("path"),
          "Reads an input data file: its status, messages, header texts and cell texts.");

    m.def(
        "run_program",
        [](const std::vector<std::string>& args) {
            const ProgramAnswer answer =
                withoutInterpreterLock([&](const std::atomic<bool>& interrupted) {
                    return runProgram(args, interrupted);
                });
            return py::make_tuple(answer.status, asBytes(answer.out), asBytes(answer.err));
        },
        py::arg("args"), "Runs vexa-run with these arguments; returns (status, out, err).");
}
