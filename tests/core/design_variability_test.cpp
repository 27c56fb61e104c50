// Designs whose rocks, start zones and coefficients vary: a design that varies nothing is
// its input data file's run byte for byte; one that draws runs on the 64-bit streams only,
// gives the same results on any number of threads, and records what each rock drew.
#include "core/design_fixture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>

namespace vexa::runner {
namespace {

const std::string kSlope = "[slope]\ninput = \"slopes/road.dat\"\n";

const std::string kMixed = R"([run]
rocks = 3000
generator = "xoshiro"
seed = 11
[[material]]
name = "face"
cells = [1, 2, 3, 4]
normal = { mean = 0.33, sd = 0.04 }
tangential = { mean = 0.88, sd = 0.03 }
roughness = { mean = 0.5, sd = 0.2 }
[[rock]]
name = "blocks"
share = 70
shape = "Spherical"
diameter = { kind = "lognormal", mean = 1.5, sd = 0.6, min = 0.5, max = 4 }
density = 165
[[rock]]
name = "slabs"
share = 30
shape = "Discoidal"
diameter = { sizes = [2, 3, 4], shares = [50, 35, 15] }
thickness = { mean = 0.8, sd = 0.2, min = 0.4, max = 1.2 }
density = 165
[[seeder]]
name = "crest"
share = 60
y = [190, 210]
release = "random"
vx = { mean = 1, sd = 0.3 }
vy = 0
[[seeder]]
name = "ledge"
share = 40
cells = [3, 3]
vx = { mean = 2, sd = 0.5 }
vy = { mean = 0, sd = 1 }
)";

std::vector<std::string> fields(const std::string& line)
{
    std::vector<std::string> out(1);
    for (char c : line) {
        if (c == ',')
            out.emplace_back();
        else if (c != '\r' && c != '"')
            out.back() += c;
    }
    return out;
}

// The rows of a CSV table by column name.
std::vector<std::map<std::string, std::string>> rows(const std::string& csv)
{
    std::istringstream in(csv);
    std::string line;
    std::getline(in, line);
    const std::vector<std::string> header = fields(line);
    std::vector<std::map<std::string, std::string>> table;
    while (std::getline(in, line)) {
        const std::vector<std::string> f = fields(line);
        std::map<std::string, std::string>& row = table.emplace_back();
        for (size_t i = 0; i < header.size() && i < f.size(); ++i)
            row[header[i]] = f[i];
    }
    return table;
}

// One class and one even seeder of the file's band, no spread, a material of the file's
// own values: the plain run, on the program's generator, byte for byte.
TEST_F(DesignFileTest, ADesignThatVariesNothingIsItsInputFilesRun)
{
    const std::string design = write(
        "plain.toml", kSlope + "[run]\nrocks = 900\n"
                               "[[material]]\ncells = [1]\nnormal = 0.35\ntangential = 0.85\n"
                               "roughness = 1.5\n"
                               "[[rock]]\nshape = \"Spherical\"\ndiameter = 2\ndensity = 165\n"
                               "[[seeder]]\nvx = 1\nvy = 0\n");
    ASSERT_EQ(run({design, "--results", path("design.vxa"), "--csv", path("design-csv")}), 0)
        << err_.str();
    ASSERT_EQ(run({path("slopes/road.dat"), "--rocks", "900", "--shape", "Spherical", "--diameter",
                   "2", "--density", "165", "--vx", "1", "--vy", "0", "--results",
                   path("plain.vxa"), "--csv", path("plain-csv")}),
              0)
        << err_.str();
    EXPECT_EQ(read("design.vxa"), read("plain.vxa"));
    for (const char* name : {"statistics.csv", "along-slope.csv", "rocks-stopped.csv", "rocks.csv",
                             "runout-curve.csv"})
        EXPECT_EQ(read(std::string("design-csv/") + name), read(std::string("plain-csv/") + name))
            << name;
    EXPECT_FALSE(fs::exists(dir_ / "design-csv/distributions.csv"));
}

// The material's spread is drawn from its own stream: with sd 0 and the cell's own means the
// run is the plain stream run; with a spread it is not.
TEST_F(DesignFileTest, AMaterialWithoutSpreadLeavesTheStreamRunAsItWas)
{
    const std::string plain =
        "[run]\nrocks = 800\ndiameter = 2\ngenerator = \"xoshiro\"\nseed = 3\n";
    const auto material = [&](const std::string& sd) {
        return write("m.toml", kSlope + plain +
                                   "[[material]]\ncells = [5]\n"
                                   "normal = { mean = 0.25, sd = " +
                                   sd + " }\ntangential = 0.8\nroughness = 2\n");
    };
    ASSERT_EQ(run({write("p.toml", kSlope + plain), "--csv", path("plain")}), 0) << err_.str();
    ASSERT_EQ(run({material("0"), "--csv", path("sd0")}), 0) << err_.str();
    ASSERT_EQ(run({material("0.06"), "--csv", path("sd")}), 0) << err_.str();
    EXPECT_EQ(read("sd0/statistics.csv"), read("plain/statistics.csv"));
    EXPECT_NE(read("sd/statistics.csv"), read("plain/statistics.csv"));
}

TEST_F(DesignFileTest, AMixedDesignIsTheSameOnAnyNumberOfThreadsAndRecordsItsDraws)
{
    const std::string design = write("mixed.toml", kSlope + kMixed);
    for (const char* threads : {"1", "4"}) {
        ASSERT_EQ(run({design, "--generator", "xoshiro", "--threads", threads, "--csv",
                       path(std::string("csv") + threads)}),
                  0)
            << err_.str();
    }
    for (const char* name : {"statistics.csv", "rocks.csv", "rock-classes.csv"})
        EXPECT_EQ(read(std::string("csv1/") + name), read(std::string("csv4/") + name)) << name;

    // The summary names each distribution and gives each class's own statistics.
    for (const char* line :
         {"  Material face: normal coefficient: normal distribution, mean 0.33, sd 0.04, "
          "truncated at 3 sd and to [0.21, 0.45];",
          "  Rock class slabs (share 30, Discoidal, density 165): diameter: table of sizes "
          "(shares) 2 (50), 3 (35), 4 (15); thickness: normal distribution",
          "  Seeder ledge (share 40, X range over cells 3 to 3, even): vx:",
          "\nRock class blocks: "})
        EXPECT_NE(out_.str().find(line), std::string::npos) << line << "\n" << out_.str();

    const auto rocks = rows(read("csv1/rocks.csv"));
    ASSERT_EQ(rocks.size(), 3000u);
    std::map<std::string, int> classes, seeders;
    for (const auto& r : rocks) {
        classes[r.at("Rock Class")] += 1;
        seeders[r.at("Seeder")] += 1;
        const double d = std::stod(r.at("Diameter (ft)"));
        const double m = std::stod(r.at("Mass (lb)"));
        if (r.at("Rock Class") == "blocks") {
            EXPECT_TRUE(d >= 0.5 && d <= 4) << d;
            // A sphere of unit weight 165 lb/ft^3.
            EXPECT_NEAR(m, 165 * M_PI * d * d * d / 6, 0.01 * m);
        } else {
            EXPECT_TRUE(d == 2 || d == 3 || d == 4) << d;
            const double t = std::stod(r.at("Thickness (ft)"));
            EXPECT_TRUE(t >= 0.4 && t <= 1.2) << t;
            EXPECT_NEAR(m, 165 * M_PI * d * d / 4 * t, 0.01 * m);
        }
        const double vx = std::stod(r.at("Start X Velocity (ft/sec)"));
        const double lo = r.at("Seeder") == "crest" ? 0.1 : 0.5;
        EXPECT_TRUE(vx >= lo - 1e-9 && vx <= lo + 1.8 + (lo == 0.5 ? 1.2 : 0) + 1e-9) << vx;
        if (r.at("Seeder") == "ledge") {
            const double x = std::stod(r.at("Release X (ft)"));
            EXPECT_TRUE(x >= 55 && x <= 68) << x;
        }
    }
    // Seeders take their shares exactly; classes are drawn by share (3 sd: about 75).
    EXPECT_EQ(seeders["crest"], 1800);
    EXPECT_EQ(seeders["ledge"], 1200);
    EXPECT_NEAR(classes["blocks"], 2100, 75);
    EXPECT_EQ(classes["blocks"] + classes["slabs"], 3000);

    const auto perClass = rows(read("csv1/rock-classes.csv"));
    ASSERT_EQ(perClass.size(), 2u);
    EXPECT_EQ(std::stoi(perClass[0].at("Rocks")), classes["blocks"]);
    const auto drawn = rows(read("csv1/distributions.csv"));
    ASSERT_FALSE(drawn.empty());
    EXPECT_EQ(drawn[0].at("Distribution"), "normal");
    EXPECT_NEAR(std::stod(drawn[0].at("Low")), 0.33 - 3 * 0.04, 1e-12);
}

// A point seeder releases every rock at its X, an even X range spaces its rocks as the
// program spaces a band; each rock starts one radius above the ground.
TEST_F(DesignFileTest, SeedersReleaseAtTheirPointAndAlongTheirRange)
{
    const std::string design =
        write("seeders.toml",
              kSlope + "[run]\nrocks = 100\ndiameter = 2\ngenerator = \"xoshiro\"\n"
                       "[[seeder]]\nname = \"point\"\nshare = 1\npoint = 60\nvx = 1\nvy = 0\n"
                       "[[seeder]]\nname = \"range\"\nshare = 3\nx = [100, 110]\n"
                       "vx = 1\nvy = 0\n");
    ASSERT_EQ(run({design, "--csv", path("csv")}), 0) << err_.str();
    const auto rocks = rows(read("csv/rocks.csv"));
    ASSERT_EQ(rocks.size(), 100u);
    for (size_t i = 0; i < rocks.size(); ++i) {
        const double x = std::stod(rocks[i].at("Release X (ft)"));
        const double y = std::stod(rocks[i].at("Release Y (ft)"));
        if (i < 25) {
            EXPECT_EQ(rocks[i].at("Seeder"), "point");
            EXPECT_EQ(x, 60);
            // Cell 3 runs from (55, 150) to (68, 110).
            EXPECT_NEAR(y, 150 - 40.0 * 5 / 13 + 1, 1e-9);
        } else {
            EXPECT_EQ(rocks[i].at("Seeder"), "range");
            EXPECT_NEAR(x, 100 + (double(i) - 24) * 10 / 75, 1e-9) << i;
        }
    }
}

TEST_F(DesignFileTest, ADesignThatDrawsNeedsTheStreamsAndMayReleaseMillionsOfRocks)
{
    const std::string spread = "[[seeder]]\nvx = { mean = 1, sd = 0.2 }\nvy = 0\n";
    EXPECT_EQ(run({write("v.toml", kSlope + "[run]\nrocks = 100\ndiameter = 1\n" + spread)}), 2);
    EXPECT_NE(err_.str().find("v.toml: its rocks or coefficients vary, and variability is drawn "
                              "from the 64-bit generator only"),
              std::string::npos)
        << err_.str();
    // Beyond the screens' 32767 rocks on the streams; the program's generator keeps its
    // limit.
    const std::string many = kSlope + "[run]\nrocks = 40000\ndiameter = 1\n";
    EXPECT_EQ(run({write("many.toml", many)}), 2);
    ASSERT_EQ(run({write("many.toml", many + spread), "--generator", "xoshiro", "--threads", "4",
                   "--csv", path("many")}),
              0)
        << err_.str();
    EXPECT_EQ(rows(read("many/rocks.csv")).size(), 40000u);
    // Its counts are beyond what a results file holds: refused before anything is run.
    EXPECT_EQ(run({path("many.toml"), "--generator", "xoshiro", "--results", path("many.vxa")}), 2);
    EXPECT_NE(err_.str().find("a results file holds at most 32767 rocks"), std::string::npos);
    EXPECT_FALSE(fs::exists(dir_ / "many.vxa"));
}

TEST_F(DesignFileTest, EveryBadVariabilityTableIsNamedByItsLineAndKey)
{
    const struct
    {
        std::string text;
        std::string message;
    } cases[] = {
        {"[[material]]\ncells = [1]\nnormal = 1.2\ntangential = 0.8\nroughness = 1\n",
         "bad.toml, line 5 (material.normal): 1.2 is outside 0 to 1"},
        {"[[material]]\nnormal = 0.3\ntangential = 0.8\nroughness = 1\n",
         "bad.toml, line 3 (material.cells): give the cells as a list"},
        {"[[material]]\ncells = [40]\nnormal = 0.3\ntangential = 0.8\nroughness = 1\n",
         "bad.toml: material material 1 is given to cell 40, but the slope has 11 cells"},
        {"[[rock]]\nshape = \"Spherical\"\ndiameter = { kind = \"lognormal\", mean = 1, sd = 0.5 "
         "}\n"
         "density = 165\n",
         "bad.toml, line 5 (rock.diameter): a log-normal value needs its bounds"},
        {"[[rock]]\nshape = \"Spherical\"\ndiameter = { sizes = [1, 2], shares = [1] }\n"
         "density = 165\n",
         "bad.toml, line 5 (rock.diameter): give sizes and shares as two lists of the same length"},
        {"[[rock]]\nshape = \"Cube\"\ndiameter = 1\ndensity = 165\n",
         "bad.toml, line 4 (rock.shape): give Spherical, Cylindrical or Discoidal"},
        {"[[rock]]\nshape = \"Spherical\"\ndiameter = { mean = 1, sd = 0.1, min = 1.2 }\n"
         "density = 165\n",
         "bad.toml, line 5 (rock.diameter): min and max must hold the mean"},
        {"[[seeder]]\nvx = { mean = 1, sdd = 2 }\nvy = 0\n",
         "bad.toml, line 4 (seeder.vx.sdd): unknown key"},
        {"[[seeder]]\ny = [10, 5]\nvx = 1\nvy = 0\n",
         "bad.toml, line 4 (seeder.y): the second number must not be below the first"},
        {"[[seeder]]\nvx = 1\nvy = 0\nrelease = \"sometimes\"\n",
         "bad.toml, line 6 (seeder.release): give even or random"},
        {"[[seeder]]\nvx = 0\nvy = 0\n",
         "bad.toml, line 4 (seeder.vx): the start velocity in X must be above 0"},
        {"[material]\ncells = [1]\n",
         "bad.toml, line 3 (material): write each one as [[material]]"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(run({write("bad.toml", kSlope + c.text), "--generator", "xoshiro"}), 2) << c.text;
        EXPECT_NE(err_.str().find(c.message), std::string::npos) << c.text << "\n" << err_.str();
    }
}

} // namespace
} // namespace vexa::runner
