// vexa-run on hostile settings and slopes: zero, tiny, huge, infinite and negative values
// that the screens' checks let through or refuse. Every run either completes and writes
// files without a NaN or an infinity in them, or ends with the system's message and
// writes nothing. A crash or a hang fails the test program itself.
#include "app/runner/runner.h"
#include "input_file_temp_dir.h"
#include "io/results_file.h"
#include "io/safe_write.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

namespace vexa::runner {
namespace {

namespace fs = std::filesystem;

constexpr const char* kRunFailure =
    "VEXA has performed an illegal function and will close this file.";

struct HostileCase
{
    std::string name;
    std::string slope; // file contents, or empty for the road-cut example
    std::vector<std::string> options;
};

// Test names instead of byte dumps in the failure messages.
void PrintTo(const HostileCase& c, std::ostream* os)
{
    *os << c.name;
}

std::string slopeFile(const std::string& header, const std::vector<std::string>& cells)
{
    std::string bytes = header + "\r\n";
    for (const std::string& c : cells)
        bytes += c + "\r\n";
    return bytes;
}

// Slopes whose cells pass the preview's checks (every value positive or 0, coefficients
// from 0 to 1, each cell beginning where the last ended) but that push the motion to its
// limits.
std::vector<HostileCase> hostileSlopes()
{
    const std::string ap = "\"U.S.\",2,25,\"\",\"\",100,110,\"hostile\"";
    return {
        // Walls without loss: the rock bounces until the run gives it up.
        {"LosslessValley",
         slopeFile("\"U.S.\",2,50,\"\",\"\",100,110,\"valley\"",
                   {"0,1,1,0,100,50,0", "0,1,1,50,0,100,100"}),
         {"--rocks", "3"}},
        {"FlatWithoutLoss",
         slopeFile("\"U.S.\",1,50,\"\",\"\",0,10,\"flat\"", {"0,1,1,0,0,100,0"}),
         {}},
        {"SteepUphillEnd",
         slopeFile("\"U.S.\",2,50,\"\",\"\",0,10,\"up\"",
                   {"0,1,1,0,0,50,0", ".5,.9,.3,50,0,100,1000"}),
         {}},
        {"HugeCoordinates",
         slopeFile("\"U.S.\",2,1e300,\"\",\"\",1e300,1e300,\"huge\"",
                   {".5,.9,.3,0,1e300,1e300,5e299", ".5,.9,.3,1e300,5e299,1.5e300,0"}),
         {}},
        {"InfiniteCoordinates",
         slopeFile("\"U.S.\",2,10,\"\",\"\",1e999,1e999,\"inf\"",
                   {".5,.9,.3,0,1e999,50,90", ".5,.9,.3,50,90,120,10"}),
         {}},
        {"TinyCoordinates",
         slopeFile("\"U.S.\",2,1e-300,\"\",\"\",1e-299,1e-299,\"tiny\"",
                   {".5,.9,.3,0,1e-299,1e-300,5e-300", ".5,.9,.3,1e-300,5e-300,2e-300,0"}),
         {}},
        {"ZeroLengthCell", slopeFile(ap, {".5,.9,.3,0,120,50,90", ".5,.9,.3,50,90,50,90"}), {}},
        {"VerticalCell", slopeFile(ap, {".5,.9,.3,0,120,50,90", ".5,.9,.3,50,90,50,10"}), {}},
        {"HugeRoughness",
         slopeFile(ap, {"1e300,.9,.8,0,120,50,90", "1e300,.85,.75,50,90,120,10"}),
         {}},
        {"ZeroCoefficients", slopeFile(ap, {"0,0,0,0,120,50,90", "0,0,0,50,90,120,10"}), {}},
        {"UnitCoefficients", slopeFile(ap, {"0,1,1,0,120,50,90", "0,1,1,50,90,120,10"}), {}},
        {"HugeStartingZone",
         slopeFile("\"U.S.\",2,25,\"\",\"\",100,1e300,\"zone\"",
                   {".5,.9,.8,0,120,50,90", ".3,.85,.75,50,90,120,10"}),
         {}},
        {"StartingZoneOnTheLastCell",
         slopeFile("\"Metric\",2,25,\"\",\"\",10,10,\"zone\"",
                   {".5,.9,.8,0,120,50,90", ".3,.85,.75,50,90,120,10"}),
         {}},
        {"PointsAtBothEnds",
         slopeFile("\"U.S.\",2,0,60,120,100,110,\"ends\"",
                   {".5,.9,.8,0,120,50,90", ".3,.85,.75,50,90,120,10"}),
         {}},
    };
}

// One setting at a time at its extremes, the others as the screens default them.
std::vector<HostileCase> hostileSettings()
{
    const std::vector<std::pair<const char*, const char*>> values = {
        {"Zero", "0"},     {"Tiny", "1e-300"},    {"Small", "1e-8"}, {"Large", "1e8"},
        {"Huge", "1e300"}, {"Infinite", "1e999"}, {"Minus", "-1"},   {"MinusHuge", "-1e300"},
    };
    const std::vector<std::pair<const char*, std::vector<std::string>>> fields = {
        {"Rocks", {"--rocks"}},
        {"Vx", {"--vx"}},
        {"Vy", {"--vy"}},
        {"Density", {"--density"}},
        {"Diameter", {"--diameter"}},
        {"Length", {"--shape", "Cylindrical", "--length"}},
        {"Thickness", {"--shape", "Discoidal", "--thickness"}},
        {"StartCell", {"--start-cell"}},
        {"EndCell", {"--end-cell"}},
    };
    std::vector<HostileCase> cases;
    for (const auto& [field, option] : fields) {
        for (const auto& [label, value] : values) {
            HostileCase c{std::string(field) + label, "", option};
            c.options.push_back(value);
            cases.push_back(c);
        }
    }
    // The body's size and weight together, for each shape.
    const std::vector<std::pair<const char*, const char*>> sizes = {
        {"Tiny", "1e-150"}, {"Huge", "1e150"}, {"Overflowing", "1e200"}};
    for (const char* shape : {"Spherical", "Cylindrical", "Discoidal"}) {
        for (const auto& [sizeLabel, size] : sizes) {
            for (const auto& [densityLabel, density] : sizes) {
                cases.push_back({std::string(shape) + sizeLabel + "In" + densityLabel + "Rock",
                                 "",
                                 {"--shape", shape, "--diameter", size, "--length", size,
                                  "--thickness", size, "--density", density}});
            }
        }
    }
    // A heavy rock, thrown hard: the energies, their sums and squares grow large.
    for (const char* density : {"1e150", "1e160", "1e306"})
        cases.push_back(
            {std::string("HeavyRockDensity") + (density + 2), "", {"--density", density}});
    for (const char* speed : {"1e3", "1e5", "1e150"})
        cases.push_back(
            {std::string("FastThrow") + (speed + 2), "", {"--vx", speed, "--vy", speed}});
    return cases;
}

std::vector<HostileCase> allCases()
{
    std::vector<HostileCase> cases = hostileSlopes();
    for (HostileCase& c : hostileSettings())
        cases.push_back(std::move(c));
    return cases;
}

bool showsNoBadNumber(const std::string& text)
{
    // The display forms write a NaN as "NaN" and an infinity as "1E+999".
    return text.find("NaN") == std::string::npos && text.find("1E+999") == std::string::npos;
}

// Runs vexa-run on the case and checks its ending, its files and what they show.
void checkRun(const testing::TempDir& dir, const HostileCase& c)
{
    std::string input = std::string(VEXA_EXAMPLES_DIR) + "/road_cut_catch_ditch.dat";
    if (!c.slope.empty()) {
        input = dir.file("slope.dat");
        testing::putBytes(input, c.slope);
    }
    const std::string results = dir.file("out.vxa");
    const std::string report = dir.file("out.doc");
    fs::remove(results);
    fs::remove(report);
    std::vector<std::string> args = {input, "--diameter", "1", "--rocks", "20"};
    args.insert(args.end(), c.options.begin(), c.options.end());
    args.insert(args.end(), {"--results", results, "--report", report});

    std::ostringstream out, err;
    const int status = runVexaRun(args, out, err);
    SCOPED_TRACE(err.str());
    ASSERT_TRUE(status == ExitDone || status == ExitRefused || status == ExitRunFailed) << status;
    if (status != ExitDone) {
        EXPECT_NE(err.str().find(status == ExitRunFailed ? kRunFailure : "vexa-run: Error: "),
                  std::string::npos);
        EXPECT_FALSE(fs::exists(results));
        EXPECT_FALSE(fs::exists(report));
        return;
    }

    EXPECT_TRUE(showsNoBadNumber(out.str())) << out.str();
    std::string resultsBytes, reportBytes;
    ASSERT_TRUE(readWholeFile(results, resultsBytes).ok());
    ASSERT_TRUE(readWholeFile(report, reportBytes).ok());
    EXPECT_TRUE(showsNoBadNumber(resultsBytes)) << resultsBytes;
    EXPECT_TRUE(showsNoBadNumber(reportBytes)) << reportBytes;

    // What the result pages show after opening the file again.
    RunResults read;
    ResultsFilePageTexts pages;
    ASSERT_TRUE(readResultsFile(resultsBytes, read, pages).ok());
    for (int k = 1; k <= 3; ++k) {
        if (!read.hasData(k))
            continue;
        const AnalysisPointStatistics& s = read.statistics[k];
        for (double v : {s.averageVelocity, s.averageEnergy, s.geometricMeanBounce, s.sdVelocity,
                         s.sdEnergy, s.geometricSdBounce, s.averageBounce})
            EXPECT_TRUE(std::isfinite(v)) << "analysis point " << k;
    }
}

class HostileRun : public ::testing::TestWithParam<HostileCase>
{
  protected:
    testing::TempDir dir_;
};

TEST_P(HostileRun, RunsOrEndsWithTheSystemsMessage)
{
    checkRun(dir_, GetParam());
}

INSTANTIATE_TEST_SUITE_P(Hostile, HostileRun, ::testing::ValuesIn(allCases()),
                         [](const ::testing::TestParamInfo<HostileCase>& info) {
                             return info.param.name;
                         });

// Every combination of a zero, tiny, ordinary, huge and negative starting velocity,
// density and size, for each shape: one test per shape and X velocity, looping over the
// rest. The ordinary value lets a run go on with the other settings at their extremes.
struct Combination
{
    const char* shape;
    const char* vxLabel;
    const char* vx;
};

void PrintTo(const Combination& c, std::ostream* os)
{
    *os << c.shape << c.vxLabel;
}

const std::vector<std::pair<const char*, const char*>>& extremes()
{
    static const std::vector<std::pair<const char*, const char*>> values = {{"Zero", "0"},
                                                                            {"Tiny", "1e-300"},
                                                                            {"Ordinary", "2"},
                                                                            {"Huge", "1e300"},
                                                                            {"Negative", "-1"}};
    return values;
}

std::vector<Combination> combinations()
{
    std::vector<Combination> all;
    for (const char* shape : {"Spherical", "Cylindrical", "Discoidal"})
        for (const auto& [label, value] : extremes())
            all.push_back({shape, label, value});
    return all;
}

class HostileCombination : public ::testing::TestWithParam<Combination>
{
  protected:
    testing::TempDir dir_;
};

TEST_P(HostileCombination, EveryCombinationRunsOrEndsWithTheSystemsMessage)
{
    const Combination& c = GetParam();
    for (const auto& [vyLabel, vy] : extremes())
        for (const auto& [densityLabel, density] : extremes())
            for (const auto& [sizeLabel, size] : extremes()) {
                SCOPED_TRACE(std::string("vy ") + vyLabel + ", density " + densityLabel +
                             ", size " + sizeLabel);
                checkRun(dir_, {"",
                                "",
                                {"--shape", c.shape, "--vx", c.vx, "--vy", vy, "--density", density,
                                 "--diameter", size, "--length", size, "--thickness", size}});
            }
}

INSTANTIATE_TEST_SUITE_P(Hostile, HostileCombination, ::testing::ValuesIn(combinations()),
                         [](const ::testing::TestParamInfo<Combination>& info) {
                             return std::string(info.param.shape) + info.param.vxLabel;
                         });

} // namespace
} // namespace vexa::runner
