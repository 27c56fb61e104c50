// The rocks' own values: percentiles, retention and the fine runout curve of a run agree
// with an independent computation from its rocks.csv; the fitted values stay those of the
// results file; keeping the rocks' records or stating the default stop speed changes no
// result.
#include "analysis/empirical_percentiles.h"
#include "analysis/energy_distribution.h"
#include "analysis/retention_curve.h"
#include "analysis/statistics.h"
#include "app/runner/runner.h"
#include "io/csv_text.h"
#include "io/results_file.h"
#include "io/safe_write.h"
#include "io/title_block_file.h"

#include "runner_output_fixture.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace vexa {
namespace {

namespace fs = std::filesystem;

const std::string kRoadCut = VEXA_EXAMPLES_DIR "/road_cut_catch_ditch.dat";

using OwnValuesTest = vexa::testing::RunnerOutputTest;

// numpy's default rule on small samples, worked by hand.
TEST(OwnPercentiles, InterpolateLinearlyBetweenOrderStatistics)
{
    const struct
    {
        std::vector<double> sorted;
        double p;
        double expected;
    } cases[] = {{{1, 2, 3, 4}, 50, 2.5},
                 {{1, 2, 3, 4}, 90, 3.7},
                 {{1, 2, 3, 4}, 100, 4},
                 {{1, 2, 3, 4}, 0, 1},
                 {{7}, 99, 7},
                 {{0, 10}, 95, 9.5},
                 {{-0.05, 0.2, 3}, 75, 1.6}};
    for (const auto& c : cases)
        EXPECT_NEAR(analysis::percentileOfSorted(c.sorted, c.p), c.expected, 1e-12) << c.p;
    const analysis::OwnValues v = analysis::ownValues({4, 1, 3, 2});
    EXPECT_DOUBLE_EQ(v.mean, 2.5);
    EXPECT_DOUBLE_EQ(v.maximum, 4);
    EXPECT_DOUBLE_EQ(v.percentile[0], 2.5); // 50 %
}

TEST(RetentionCurve, DistanceIsInterpolatedBetweenTheTwoPointsAroundTheShare)
{
    analysis::RetentionCurve curve;
    curve.step = 1;
    curve.points = {{0, 0}, {1, 0.5}, {2, 0.8}, {3, 0.8}};
    EXPECT_DOUBLE_EQ(*analysis::retentionDistance(curve, 0.5), 1);
    EXPECT_NEAR(*analysis::retentionDistance(curve, 0.65), 1.5, 1e-12);
    EXPECT_FALSE(analysis::retentionDistance(curve, 0.9)); // never reached: rocks left
    EXPECT_EQ(analysis::retentionPointCount(199, 1), 200);
    EXPECT_EQ(analysis::retentionPointCount(199.5, 0.5), 400);
}

TEST(EnergyClasses, WidthIsRoundAndCoversTheValuesInAtMostFiftyClasses)
{
    const std::pair<double, double> cases[] = {{50224.11, 2000}, {49, 1}, {50, 2},
                                               {0.3, 0.01},      {0, 1},  {1e6, 50000}};
    for (const auto& [maximum, width] : cases)
        EXPECT_DOUBLE_EQ(analysis::energyClassWidth(maximum), width) << maximum;
}

TEST(TitleBlockFile, ReadsFieldsAndRefusesUnknownLinesWithTheirNumber)
{
    TitleBlock block;
    const TitleBlockParse ok = parseTitleBlock(
        "# the cut above the highway\r\nProject: Route 12 widening\r\n\r\nstation: 112+40\n"
        "client:  County Roads \nengineer: A. Moss\nchecker: B. Lane",
        block);
    EXPECT_TRUE(ok.ok);
    EXPECT_EQ(block.project, "Route 12 widening");
    EXPECT_EQ(block.site, "112+40");
    EXPECT_EQ(block.client, "County Roads");
    EXPECT_EQ(block.engineer, "A. Moss");
    EXPECT_EQ(block.checker, "B. Lane");
    for (const char* text : {"project: a\nowner: b\n", "project: a\njust text\n"}) {
        TitleBlock other;
        const TitleBlockParse refused = parseTitleBlock(text, other);
        EXPECT_FALSE(refused.ok) << text;
        EXPECT_EQ(refused.line, 2) << text;
    }
}

// The road cut with 5,000 rocks of 2 ft: they reach the ditch in two groups (rolling off
// the upper cut and bouncing over it), where a fitted normal form misleads.
TEST_F(OwnValuesTest, OwnPercentilesAndRetentionMatchAnIndependentComputationFromRocksCsv)
{
    ASSERT_EQ(run({kRoadCut, "--rocks", "5000", "--diameter", "2", "--csv", path("csv"),
                   "--rocks-csv", path("rocks.csv"), "--results", path("r.vxa"), "--reference-x",
                   "150", "--runout-step", "0.5", "--quiet"}),
              runner::ExitDone)
        << err_.str();
    EXPECT_EQ(bytes("rocks.csv"), bytes("csv/rocks.csv"));

    // Its own interpolation, sums and counts, from the rows of the rocks alone.
    const std::string script = path("check.py");
    std::ofstream(script) << R"(
import csv, math, sys
folder = sys.argv[1]
def table(name):
    with open(folder + '/' + name + '.csv', newline='') as f:
        rows = list(csv.reader(f))
    return rows[0], rows[1:]
def pct(values, p):
    v = sorted(values)
    pos = (len(v) - 1) * p / 100.0
    lo = int(math.floor(pos))
    hi = min(lo + 1, len(v) - 1)
    return v[lo] * (1 - (pos - lo)) + v[hi] * (pos - lo)
def close(a, b):
    assert abs(a - b) <= 1e-9 * max(1.0, abs(a), abs(b)), (a, b)
head, rocks = table('rocks')
col = {name: i for i, name in enumerate(head)}
assert len(rocks) == 5000
passed = [r for r in rocks if r[col['AP 1 Passed']] == '1']
head, own = table('rock-percentiles')
row = dict(zip(head, own[0]))
assert int(row['Rocks Passing']) == len(passed) and int(row['Rocks Released']) == 5000
close(float(row['Share of Released Rocks Retained Before Point']), 1 - len(passed) / 5000)
for name, unit in (('Velocity', 'ft/sec'), ('Bounce Height', 'ft'), ('Kinetic Energy', 'ft-lb')):
    values = [float(r[col['AP 1 %s (%s)' % (name, unit)]]) for r in passed]
    close(float(row['Own %s Mean (%s)' % (name, unit)]), sum(values) / len(values))
    close(float(row['Own %s Max. (%s)' % (name, unit)]), max(values))
    for p in (50, 75, 90, 95, 98, 99):
        close(float(row['Own %s %d%% (%s)' % (name, p, unit)]), pct(values, p))
# The two groups: the rocks' own 95 % bounce lies well away from the fitted one.
head, stats = table('statistics')
fitted = float(dict(zip(head, stats[0]))['Fitted Bounce Height 95% (ft)'])
assert abs(fitted - float(row['Own Bounce Height 95% (ft)'])) > 0.5, fitted
# Energy classes: contiguous bounds, every passing rock counted once.
head, classes = table('energy-distribution-1')
assert sum(int(c[2]) for c in classes) == len(passed)
assert all(classes[i][1] == classes[i + 1][0] for i in range(len(classes) - 1))
# The fine curve against the rocks' stop X.
stops = sorted(float(r[col['Stop X (ft)']]) for r in rocks if r[col['End']] == 'stopped')
assert len(stops) + sum(r[col['End']] == 'left slope' for r in rocks) == 5000
head, curve = table('runout-curve')
assert head == ['X (ft)', 'Distance from Reference X (ft)', 'Share of Released Rocks Stopped by X']
close(float(curve[-1][2]), len(stops) / 5000)
for x, d, share in curve[::37]:
    close(float(d), float(x) - 150)
    close(float(share), sum(s <= float(x) for s in stops) / 5000)
head, distances = table('runout-distances')
for percent, x, d in distances:
    k = math.ceil(int(percent) * 5000 / 100)
    assert k <= len(stops), percent
    assert abs(float(x) - stops[k - 1]) <= 0.5, (percent, x, stops[k - 1])
    close(float(d), float(x) - 150)
)";
    EXPECT_EQ(std::system(("/usr/bin/python3 '" + script + "' '" + path("csv") + "'").c_str()), 0);

    // The fitted values stay the results file's.
    std::string file;
    ASSERT_TRUE(readWholeFile(path("r.vxa"), file).ok());
    RunResults stored;
    ResultsFilePageTexts pages;
    ASSERT_TRUE(readResultsFile(file, stored, pages).ok());
    const auto stats = csv("csv/statistics.csv");
    size_t column = 0;
    while (column < stats[0].size() && stats[0][column] != "Fitted Velocity 50% (ft/sec)")
        ++column;
    ASSERT_LT(column, stats[0].size());
    for (analysis::Quantity q :
         {analysis::Quantity::Velocity, analysis::Quantity::Energy, analysis::Quantity::Bounce}) {
        for (const PercentileFactor& f : kPercentileFactors) {
            const double fromFile = analysis::percentile(stored.statistics[1], q, f.factor);
            EXPECT_NEAR(std::strtod(stats[1][column].c_str(), nullptr), fromFile,
                        1e-12 * std::max(1.0, std::abs(fromFile)))
                << stats[0][column];
            ++column;
        }
    }
}

// Following each rock's own record takes the second copy of the motion loop; it and the
// stated default stop speed must leave every number as it was.
TEST_F(OwnValuesTest, RockRecordsAndTheDefaultStopSpeedChangeNoResult)
{
    const std::vector<std::string> base = {kRoadCut,     "--rocks", "700",
                                           "--diameter", "1",       "--quiet"};
    auto with = [&](std::vector<std::string> extra, const std::string& results) {
        std::vector<std::string> args = base;
        args.insert(args.end(), extra.begin(), extra.end());
        args.insert(args.end(), {"--results", path(results), "--report", path(results + ".doc")});
        EXPECT_EQ(run(args), runner::ExitDone) << err_.str();
    };
    with({}, "plain.vxa");
    with({"--rocks-csv", path("rocks.csv"), "--stop-speed", "3"}, "recorded.vxa");
    EXPECT_EQ(bytes("plain.vxa"), bytes("recorded.vxa"));
    EXPECT_EQ(bytes("plain.vxa.doc"), bytes("recorded.vxa.doc"));

    // A higher stop speed stops rocks sooner: fewer reach the ditch.
    with({"--stop-speed", "8"}, "slow.vxa");
    EXPECT_NE(bytes("plain.vxa"), bytes("slow.vxa"));
    ASSERT_EQ(run({kRoadCut, "--rocks", "700", "--diameter", "1", "--stop-speed", "8", "--json",
                   path("slow.json")}),
              runner::ExitDone);
    EXPECT_NE(out_.str().find("Stop speed: 8.00 ft/sec"), std::string::npos) << out_.str();
    EXPECT_NE(bytes("slow.json").find("\"stopSpeed\": 8"), std::string::npos);
}

TEST_F(OwnValuesTest, BadDesignOptionsAreRefusedNamingTheOption)
{
    const struct
    {
        std::vector<std::string> options;
        const char* message;
    } cases[] = {
        {{"--stop-speed", "0"}, "--stop-speed needs a number greater than 0, not '0'"},
        {{"--stop-speed", "fast"}, "--stop-speed needs a number greater than 0, not 'fast'"},
        {{"--runout-step", "-1"}, "--runout-step needs a number greater than 0, not '-1'"},
        {{"--runout-step", "0.0001"}, "--runout-step 0.0001 gives more than 1000000 points"},
        {{"--reference-x", "1e999"}, "--reference-x needs a number, not '1e999'"},
        {{"--title-block", path("missing.txt")}, "missing.txt"},
    };
    for (const auto& c : cases) {
        std::vector<std::string> args = {kRoadCut, "--diameter", "1", "--results", path("r.vxa")};
        args.insert(args.end(), c.options.begin(), c.options.end());
        EXPECT_NE(run(args), runner::ExitDone) << c.message;
        EXPECT_NE(err_.str().find(c.message), std::string::npos) << err_.str();
        EXPECT_FALSE(fs::exists(path("r.vxa"))) << c.message;
    }
    // The records may not replace the input or another output.
    fs::copy_file(kRoadCut, path("road.dat"));
    const std::string input = bytes("road.dat");
    for (const std::vector<std::string>& clash :
         {std::vector<std::string>{"--rocks-csv", path("road.dat")},
          {"--rocks-csv", path("r.vxa"), "--results", path("r.vxa")}}) {
        std::vector<std::string> args = {path("road.dat"), "--diameter", "1"};
        args.insert(args.end(), clash.begin(), clash.end());
        EXPECT_EQ(run(args), runner::ExitRefused);
        EXPECT_NE(err_.str().find("--rocks-csv names the input file or another output"),
                  std::string::npos)
            << err_.str();
    }
    EXPECT_EQ(bytes("road.dat"), input);
    EXPECT_FALSE(fs::exists(path("r.vxa")));

    std::ofstream(path("block.txt")) << "project: cut\nsponsor: x\n";
    EXPECT_EQ(run({kRoadCut, "--diameter", "1", "--title-block", path("block.txt")}),
              runner::ExitRefused);
    EXPECT_NE(err_.str().find("block.txt, line 2: unknown field 'sponsor'"), std::string::npos)
        << err_.str();
}

} // namespace
} // namespace vexa
