// A whole headless run on any input data file: the reader, the screens' checks, the
// cell table, the engine and the summary. The first byte picks the rock from a small
// table of shapes, sizes and starting velocities; the rest is the file. Every run ends
// with one of the runner's statuses, its summary never shows a NaN or an infinity, and a
// results file it wrote opens again.
#include "app/runner/runner.h"
#include "fuzz_run_rocks.h"
#include "fuzz_support.h"
#include "io/results_file.h"
#include "io/safe_write.h"

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <string_view>
#include <unistd.h>
#include <vector>

using vexa::fuzzing::require;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size == 0)
        return 0;
    const std::string path = (vexa::fuzzing::scratchFolder("run") / "slope.dat").string();
    const std::string results = (vexa::fuzzing::scratchFolder("run") / "slope.vxa").string();
    std::filesystem::remove(results);
    {
        std::ofstream file(path, std::ios::binary | std::ios::trunc);
        file.write(reinterpret_cast<const char*>(data) + 1, static_cast<std::streamsize>(size - 1));
        require(file.good());
    }
    std::vector<std::string> args = {path, "--results", results};
    for (const std::string& option : vexa::fuzzing::fuzzRunOptions(data[0]))
        args.push_back(option);

    std::ostringstream out, err;
    const int status = vexa::runner::runVexaRun(args, out, err);
    require(status == vexa::runner::ExitDone || status == vexa::runner::ExitFileError ||
            status == vexa::runner::ExitRefused || status == vexa::runner::ExitRunFailed);
    const std::string summary = out.str();
    require(summary.find("NaN") == std::string::npos);
    require(summary.find("1E+999") == std::string::npos);
    // A results file that was written opens again.
    if (status == vexa::runner::ExitDone) {
        std::string bytes;
        require(vexa::readWholeFile(results, bytes).ok());
        vexa::RunResults read;
        vexa::ResultsFilePageTexts pages;
        require(vexa::readResultsFile(bytes, read, pages).ok());
    }
    return 0;
}
