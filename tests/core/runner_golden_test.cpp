// Whole runs, from the input file to the results file and the report, compared byte for
// byte with what an independent implementation of the model wrote for the same cases.
#include "app/runner/runner.h"
#include "io/safe_write.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace vexa::runner {
namespace {

namespace fs = std::filesystem;

const std::string kGoldenDir = fs::path(VEXA_TEST_DATA_DIR "/golden").lexically_normal().string();

std::vector<std::string> words(const std::string& line)
{
    std::istringstream in(line);
    std::vector<std::string> out;
    for (std::string w; in >> w;)
        out.push_back(w);
    return out;
}

std::string expected(const std::string& name)
{
    std::string bytes;
    EXPECT_TRUE(readWholeFile(kGoldenDir + "/" + name, bytes).ok()) << name;
    const std::string placeholder = "@DIR@";
    for (size_t at = bytes.find(placeholder); at != std::string::npos;
         at = bytes.find(placeholder, at + kGoldenDir.size()))
        bytes.replace(at, placeholder.size(), kGoldenDir);
    return bytes;
}

TEST(RunnerGolden, ResultsFilesAndReportsMatchTheIndependentModel)
{
    std::string pattern = (fs::temp_directory_path() / "vexa-golden-XXXXXX").string();
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    const fs::path out = pattern;

    std::ifstream cases(kGoldenDir + "/cases.txt");
    ASSERT_TRUE(cases) << "cases.txt";
    int n = 0;
    for (std::string line; std::getline(cases, line);) {
        if (line.empty())
            continue;
        ++n;
        SCOPED_TRACE("case " + std::to_string(n) + ": " + line);
        std::vector<std::string> args = words(line);
        args[0] = kGoldenDir + "/" + args[0];
        const std::string vxa = (out / "run.vxa").string();
        const std::string doc = (out / "run.doc").string();
        args.insert(args.end(), {"--results", vxa, "--report", doc, "--quiet"});
        std::ostringstream sink, err;
        ASSERT_EQ(runVexaRun(args, sink, err), ExitDone) << err.str();

        std::string bytes;
        ASSERT_TRUE(readWholeFile(vxa, bytes).ok());
        EXPECT_TRUE(bytes == expected("case" + std::to_string(n) + ".vxa")) << "results file";
        ASSERT_TRUE(readWholeFile(doc, bytes).ok());
        EXPECT_TRUE(bytes == expected("case" + std::to_string(n) + ".doc")) << "report";
    }
    EXPECT_EQ(n, 15);
    fs::remove_all(out);
}

} // namespace
} // namespace vexa::runner
