// vexa-run DESIGN.toml: the design's slope, settings, outputs and barriers; every bad
// design named by its line and key; and a design without barriers runs as its input
// data file does, byte for byte.
#include "core/design_fixture.h"

#include <gtest/gtest.h>

namespace vexa::runner {
namespace {

// Relative paths are the design's folder's; the command line overrides the design.
TEST_F(DesignFileTest, ADesignWithoutBarriersRunsAsItsInputFileDoes)
{
    const std::string design = write("road.toml", "[slope]\ninput = \"slopes/road.dat\"\n"
                                                  "[run]\nrocks = 700\ndiameter = 2\nvx = 1.5\n"
                                                  "[outputs]\nresults = \"out/design.vxa\"\n");
    fs::create_directory(dir_ / "out");
    ASSERT_EQ(run({design, "--rocks", "900", "--csv", path("design-csv")}), 0) << err_.str();
    ASSERT_EQ(run({path("slopes/road.dat"), "--rocks", "900", "--diameter", "2", "--vx", "1.5",
                   "--results", path("out/plain.vxa"), "--csv", path("plain-csv")}),
              0)
        << err_.str();
    EXPECT_EQ(read("out/design.vxa"), read("out/plain.vxa"));
    for (const auto& entry : fs::directory_iterator(dir_ / "plain-csv")) {
        const std::string name = entry.path().filename().string();
        EXPECT_EQ(read("design-csv/" + name), read("plain-csv/" + name)) << name;
    }
    EXPECT_FALSE(fs::exists(dir_ / "design-csv/barriers.csv"));
}

TEST_F(DesignFileTest, BarriersReportWhatReachedThem)
{
    const std::string design =
        write("fence.toml", "[slope]\ninput = \"slopes/road.dat\"\n[run]\nrocks = 2000\n"
                            "diameter = 2\n[[barrier]]\nname = \"ditch fence\"\nkind = \"fence\"\n"
                            "x = 148\nheight = 5\ncapacity = 20000\n[[line]]\nname = \"shoulder\"\n"
                            "x = 160\n");
    ASSERT_EQ(run({design, "--csv", path("csv"), "--json", path("run.json")}), 0) << err_.str();
    const std::string table = read("csv/barriers.csv");
    EXPECT_NE(table.find("\r\nditch fence,fence,148,5,20000,"), std::string::npos) << table;
    EXPECT_NE(table.find("\r\nshoulder,line,160,,,"), std::string::npos) << table;
    EXPECT_NE(read("run.json").find("\"barriers\""), std::string::npos);
    // Each rock's record names the barrier that held it.
    const std::string rocks = read("csv/rocks.csv");
    EXPECT_NE(rocks.find(",Held By Barrier,"), std::string::npos);
    EXPECT_NE(rocks.find(",stopped,148,"), std::string::npos);
    EXPECT_NE(rocks.find(",ditch fence,"), std::string::npos);
    EXPECT_NE(out_.str().find("ditch fence (fence at X = 148 ft, 5 ft high, capacity 20000 ft-lb)"),
              std::string::npos)
        << out_.str();

    // On the 64-bit streams the barriers and lines run too, the same on any number of
    // threads.
    for (const char* threads : {"1", "4"}) {
        ASSERT_EQ(run({design, "--generator", "xoshiro", "--threads", threads, "--csv",
                       path(std::string("streams-") + threads)}),
                  0)
            << err_.str();
        EXPECT_NE(read(std::string("streams-") + threads + "/barriers.csv")
                      .find("\r\nditch fence,fence,148,5,20000,"),
                  std::string::npos);
    }
    EXPECT_EQ(read("streams-1/barriers.csv"), read("streams-4/barriers.csv"));
    EXPECT_EQ(read("streams-1/rocks.csv"), read("streams-4/rocks.csv"));
    EXPECT_NE(read("streams-1/barriers.csv"), table);
}

TEST_F(DesignFileTest, EveryBadDesignIsNamedByItsLineAndKey)
{
    const std::string slope = "[slope]\ninput = \"slopes/road.dat\"\n";
    const struct
    {
        std::string text;
        std::string message;
    } cases[] = {
        {slope + "[run]\nrokcs = 5\n", "bad.toml, line 4 (run.rokcs): unknown key; did you mean rocks?"},
        {slope + "[runs]\nrocks = 5\n", "bad.toml, line 3 (runs): unknown key; did you mean run?"},
        {slope + "[run]\nrocks = 0\ndiameter = 2\n",
         "Please enter a positive integer for Total Number of Rocks to be Simulated.\n"
         "  (help topic 195; bad.toml, line 4 (run.rocks))"},
        {slope + "[run]\nrocks = { a = 1 }\n",
         "bad.toml, line 4 (run.rocks): give a number, a text in quotes, true or false, or a list of numbers"},
        {slope + "[[barrier]]\nkind = \"fence\"\nx = 150\nheight = 3\n",
         "bad.toml, line 3 (barrier.capacity): missing; give it a value"},
        {slope + "[[barrier]]\nkind = \"net\"\nx = 150\n", "(barrier.kind): give fence, wall or line"},
        {slope + "[[barrier]]\nkind = \"wall\"\nx = 150\nheight = 3\nnormal = 1.5\ntangential = 0.5\n",
         "bad.toml, line 7 (barrier.normal): 1.5 is outside 0 to 1"},
        {slope + "[[line]]\nx = 150\nhieght = 2\n",
         "bad.toml, line 5 (line.hieght): unknown key"},
        {slope + "[[barrier]]\nkind = \"fence\"\nx = -4\nheight = 3\ncapacity = 1\n",
         "bad.toml, line 5 (barrier.x): -4 is outside 0 and beyond"},
        {"[run]\nrocks = 5\n", "bad.toml: no slope; give [slope] input"},
        {slope + "[run\n", "bad.toml, line 3, column "},
    };
    for (const auto& c : cases) {
        const std::string design = write("bad.toml", c.text);
        EXPECT_EQ(run({design, "--diameter", "2"}), 2) << c.text;
        EXPECT_NE(err_.str().find(c.message), std::string::npos) << c.text << "\n" << err_.str();
    }
    // A design that is no file, or no regular file, is a file error like any input's.
    EXPECT_EQ(run({path("missing.toml")}), 2);
    EXPECT_NE(err_.str().find("missing.toml: "), std::string::npos) << err_.str();
    fs::create_directory(dir_ / "folder.toml");
    EXPECT_EQ(run({path("folder.toml")}), 2);
}

} // namespace
} // namespace vexa::runner
