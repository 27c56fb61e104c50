// Whole runs, from the input file to the results file and the report, compared byte for
// byte with what an independent implementation of the model wrote for the same cases.
// Each line of cases.txt is one test, named by its case number (caseN.vxa, caseN.doc).
#include "app/runner/runner.h"
#include "io/safe_write.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <ostream>
#include <sstream>

namespace vexa::runner {
namespace {

namespace fs = std::filesystem;

const std::string& goldenDir()
{
    static const std::string dir =
        fs::path(VEXA_TEST_DATA_DIR "/golden").lexically_normal().string();
    return dir;
}

struct GoldenCase
{
    int number = 0;   // the line's place among the non-empty lines of cases.txt, from 1
    std::string line; // the input file of the golden folder and the runner's options
};

// GoogleTest names each instance by its number and prints this beside it, which CTest
// then takes as the case's name.
void PrintTo(const GoldenCase& c, std::ostream* os)
{
    *os << "case" << c.number;
}

// Read when the tests are registered; an unreadable file gives no cases, which the
// count test below reports.
std::vector<GoldenCase> goldenCases()
{
    std::vector<GoldenCase> out;
    std::ifstream cases(goldenDir() + "/cases.txt");
    for (std::string line; std::getline(cases, line);)
        if (!line.empty())
            out.push_back({static_cast<int>(out.size()) + 1, line});
    return out;
}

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
    EXPECT_TRUE(readWholeFile(goldenDir() + "/" + name, bytes).ok()) << name;
    const std::string placeholder = "@DIR@";
    for (size_t at = bytes.find(placeholder); at != std::string::npos;
         at = bytes.find(placeholder, at + goldenDir().size()))
        bytes.replace(at, placeholder.size(), goldenDir());
    return bytes;
}

TEST(RunnerGoldenCases, CasesFileHoldsEveryCase)
{
    ASSERT_TRUE(std::ifstream(goldenDir() + "/cases.txt")) << "cases.txt";
    const std::vector<GoldenCase> cases = goldenCases();
    EXPECT_EQ(cases.size(), 15u);
    for (const GoldenCase& c : cases) {
        const std::string stem = goldenDir() + "/case" + std::to_string(c.number);
        EXPECT_TRUE(fs::is_regular_file(stem + ".vxa")) << stem << ".vxa";
        EXPECT_TRUE(fs::is_regular_file(stem + ".doc")) << stem << ".doc";
    }
}

class RunnerGolden : public ::testing::TestWithParam<GoldenCase>
{
  protected:
    void SetUp() override
    {
        std::string pattern = (fs::temp_directory_path() / "vexa-golden-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        out_ = pattern;
    }
    void TearDown() override
    {
        if (!out_.empty())
            fs::remove_all(out_);
    }
    fs::path out_;
};

TEST_P(RunnerGolden, ResultsFileAndReportMatchTheIndependentModel)
{
    const GoldenCase& c = GetParam();
    SCOPED_TRACE(c.line);
    std::vector<std::string> args = words(c.line);
    ASSERT_FALSE(args.empty());
    args[0] = goldenDir() + "/" + args[0];
    const std::string vxa = (out_ / "run.vxa").string();
    const std::string doc = (out_ / "run.doc").string();
    args.insert(args.end(), {"--results", vxa, "--report", doc, "--quiet"});
    std::ostringstream sink, err;
    ASSERT_EQ(runVexaRun(args, sink, err), ExitDone) << err.str();

    const std::string name = "case" + std::to_string(c.number);
    std::string bytes;
    ASSERT_TRUE(readWholeFile(vxa, bytes).ok());
    EXPECT_TRUE(bytes == expected(name + ".vxa")) << "results file";
    ASSERT_TRUE(readWholeFile(doc, bytes).ok());
    EXPECT_TRUE(bytes == expected(name + ".doc")) << "report";
}

INSTANTIATE_TEST_SUITE_P(Golden, RunnerGolden, ::testing::ValuesIn(goldenCases()),
                         [](const ::testing::TestParamInfo<GoldenCase>& info) {
                             return std::to_string(info.param.number);
                         });

} // namespace
} // namespace vexa::runner
