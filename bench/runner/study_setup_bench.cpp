// The set-up of a large study: the built vexa-run on a study of 2,500 to 100,000 rows,
// each refused by the checks once its input is read, so that what is measured is the
// reading of the study, the check of its outputs, the handing out of its rows and the
// summary, not the runs. Time grows with the rows, and the peak memory stays flat.
// VEXA_RUN=PATH measures another build of the program (say, an older one).
#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>

extern char** environ;

namespace {

namespace fs = std::filesystem;

struct StudyFolder
{
    explicit StudyFolder(long rows)
    {
        std::string pattern = (fs::temp_directory_path() / "vexa-setup-bench-XXXXXX").string();
        if (!mkdtemp(pattern.data()))
            std::abort();
        dir = pattern;
        fs::copy_file(VEXA_EXAMPLES_DIR "/road_cut_catch_ditch.dat", dir / "road.dat");
        std::ofstream study(dir / "study.csv");
        study << "input,rocks,diameter\n";
        for (long r = 0; r < rows; ++r)
            study << "road.dat,0,2\n"; // no rocks: refused by the rock screen's check
    }
    ~StudyFolder() { fs::remove_all(dir); }
    fs::path dir;
};

// Runs the program on the study; its peak resident memory in kB, or -1.
long runStudy(const std::string& program, const StudyFolder& folder)
{
    std::vector<std::string> words = {program,
                                      "--study",
                                      (folder.dir / "study.csv").string(),
                                      "--out",
                                      (folder.dir / "out").string(),
                                      "--quiet",
                                      "--jobs",
                                      "1"};
    std::vector<char*> argv;
    for (std::string& w : words)
        argv.push_back(w.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    pid_t pid = 0;
    const int spawned = posix_spawn(&pid, program.c_str(), &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (spawned != 0)
        return -1;
    int status = 0;
    struct rusage usage = {};
    ::wait4(pid, &status, 0, &usage);
    fs::remove_all(folder.dir / "out");
    // Every row is refused: exit status 2.
    return WIFEXITED(status) && WEXITSTATUS(status) == 2 ? usage.ru_maxrss : -1;
}

void BM_StudySetUp(benchmark::State& state)
{
    const char* other = std::getenv("VEXA_RUN");
    const std::string program = other ? other : VEXA_RUN_PROGRAM;
    const StudyFolder folder(state.range(0));
    long peak = 0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        peak = runStudy(program, folder);
        state.SetIterationTime(
            std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
        if (peak < 0) {
            state.SkipWithError("vexa-run did not refuse every row");
            break;
        }
    }
    state.counters["rows"] = static_cast<double>(state.range(0));
    state.counters["peak_kB"] = static_cast<double>(peak);
}

} // namespace

BENCHMARK(BM_StudySetUp)
    ->Arg(2500)
    ->Arg(10000)
    ->Arg(100000)
    ->ArgName("rows")
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(1);

BENCHMARK_MAIN();
