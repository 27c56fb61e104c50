// The start-up of a vexa-run process: a 1-rock run of the road-cut example, from exec to
// exit, without and (when built in) with a PDF report. Compare the number of a
// -DVEXA_GUI=OFF build with that of a desktop build: a run without --pdf loads no
// part of the desktop toolkit, so the two should match.
#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

extern char** environ;

namespace {

namespace fs = std::filesystem;

void runProcess(benchmark::State& state, std::vector<std::string> args)
{
    args.insert(args.begin(), VEXA_RUN_PATH);
    std::vector<char*> argv;
    for (std::string& a : args)
        argv.push_back(a.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    for (auto _ : state) {
        pid_t pid = 0;
        if (posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ) != 0) {
            state.SkipWithError("vexa-run could not be started");
            break;
        }
        int status = 0;
        waitpid(pid, &status, 0);
        if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
            state.SkipWithError("vexa-run failed");
            break;
        }
    }
    posix_spawn_file_actions_destroy(&actions);
}

std::vector<std::string> oneRock()
{
    return {VEXA_EXAMPLES_DIR "/road_cut_catch_ditch.dat",
            "--rocks",
            "1",
            "--diameter",
            "2",
            "--quiet"};
}

void BM_OneRockRun(benchmark::State& state)
{
    runProcess(state, oneRock());
}
BENCHMARK(BM_OneRockRun)->Unit(benchmark::kMillisecond)->UseRealTime();

#ifdef VEXA_RUN_HAS_PDF
void BM_OneRockRunWithPdf(benchmark::State& state)
{
    const fs::path pdf =
        fs::temp_directory_path() / ("vexa-startup-bench-" + std::to_string(getpid()) + ".pdf");
    std::vector<std::string> args = oneRock();
    args.insert(args.end(), {"--pdf", pdf.string()});
    runProcess(state, args);
    fs::remove(pdf);
}
BENCHMARK(BM_OneRockRunWithPdf)->Unit(benchmark::kMillisecond)->UseRealTime();
#endif

} // namespace

BENCHMARK_MAIN();
