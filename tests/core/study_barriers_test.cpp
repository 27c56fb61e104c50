// Studies over a design file's barriers: a row names the design as its input and varies a
// barrier with barrierK-x, -height and -capacity; each variant is the single run of the
// design so changed; the barriers' figures go into the summary, through replicates,
// shards and the merge; a column naming a barrier the row's design lacks is refused by
// its row and column.
#include "app/runner/barrier_columns.h"
#include "app/runner/runner.h"
#include "app/runner/study_replicates.h"
#include "io/csv_text.h"
#include "io/safe_write.h"

#include "input_file_temp_dir.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <regex>
#include <sstream>

namespace vexa::runner {
namespace {

namespace fs = std::filesystem;

class StudyBarriersTest : public ::testing::Test
{
  protected:
    void SetUp() override
    {
        fs::copy_file(VEXA_EXAMPLES_DIR "/road_cut_catch_ditch.dat", dir_ / "road.dat");
        write("fence.toml", fenceDesign("6", "150"));
    }
    // The road cut with a fence in its ditch and a sampling line at the road's edge.
    static std::string fenceDesign(const std::string& height, const std::string& x)
    {
        return "[slope]\ninput = \"road.dat\"\n[run]\nrocks = 400\ndiameter = 2\n"
               "[[barrier]]\nname = \"ditch fence\"\nkind = \"fence\"\nx = " +
               x + "\nheight = " + height +
               "\ncapacity = 30000\n[[line]]\nname = \"road edge\"\nx = 160\n";
    }
    int run(std::vector<std::string> args)
    {
        out_.str("");
        err_.str("");
        return runVexaRun(args, out_, err_);
    }
    std::string path(const std::string& name) const { return (dir_ / name).string(); }
    std::string bytes(const std::string& name) const
    {
        std::string b;
        EXPECT_TRUE(readWholeFile(path(name), b).ok()) << name;
        return b;
    }
    void write(const std::string& name, const std::string& text) const
    {
        vexa::testing::putBytes(path(name), text);
    }
    std::vector<std::vector<std::string>> csv(const std::string& name) const
    {
        std::vector<CsvRecord> records;
        int line = 0, column = 0;
        EXPECT_TRUE(parseCsv(bytes(name), records, line, column)) << name;
        std::vector<std::vector<std::string>> rows;
        for (CsvRecord& r : records)
            rows.push_back(std::move(r.fields));
        return rows;
    }

    vexa::testing::TempDir temp_;
    const fs::path& dir_ = temp_.path();
    std::ostringstream out_;
    std::ostringstream err_;
};

size_t columnOf(const std::vector<std::string>& header, const std::string& name)
{
    for (size_t c = 0; c < header.size(); ++c) {
        if (header[c] == name)
            return c;
    }
    ADD_FAILURE() << "no column " << name;
    return 0;
}

TEST_F(StudyBarriersTest, EachVariantIsTheSingleRunOfItsChangedDesign)
{
    // Heights at one X, then X at one height; the rocks column overrides the design's.
    const struct
    {
        const char* height;
        const char* x;
    } variants[] = {{"2", "150"}, {"4", "150"}, {"6", "150"},
                    {"9", "150"}, {"6", "147"}, {"6", "153"}};
    std::string study = "input,rocks,barrier1-height,barrier1-x\n";
    for (const auto& v : variants)
        study += std::string("fence.toml,500,") + v.height + "," + v.x + "\n";
    write("study.csv", study);
    ASSERT_EQ(run({"--study", path("study.csv"), "--out", path("out"), "--quiet"}), 0)
        << err_.str();
    const auto rows = csv("out/summary.csv");
    ASSERT_EQ(rows.size(), std::size(variants) + 1);
    const std::vector<std::string>& header = rows[0];
    EXPECT_LT(columnOf(header, "barrier1-x"), columnOf(header, "Units"));
    const size_t reaching = columnOf(header, "Barrier 1 Rocks Reaching");
    const size_t overtopped = columnOf(header, "Barrier 1 Overtopped");
    const size_t stopped = columnOf(header, "Barrier 1 Stopped");
    const size_t check = columnOf(header, "Barrier 1 Design Check");
    const size_t lineReaching = columnOf(header, "Barrier 2 Rocks Reaching");
    EXPECT_EQ(header[columnOf(header, "Barrier 1 Impact Energy 95% (ft-lb)") + 2],
              "Barrier 1 Arrival Height 95% (ft)");

    for (size_t v = 0; v < std::size(variants); ++v) {
        const std::vector<std::string>& row = rows[v + 1];
        ASSERT_EQ(row[columnOf(header, "Outcome")], "done") << row[columnOf(header, "Outcome")];
        // The single run of the design with this barrier written into it.
        const std::string name = "single-" + std::to_string(v + 1);
        write(name + ".toml", fenceDesign(variants[v].height, variants[v].x));
        ASSERT_EQ(run({path(name + ".toml"), "--rocks", "500", "--results", path(name + ".vxa"),
                       "--csv", path(name), "--quiet"}),
                  0)
            << err_.str();
        char file[32];
        std::snprintf(file, sizeof file, "out/variant-%02zu.vxa", v + 1);
        EXPECT_EQ(bytes(file), bytes(name + ".vxa")) << v + 1;
        const auto table = csv(name + "/barriers.csv");
        ASSERT_EQ(table.size(), 3u);
        const std::vector<std::string>& fence = table[1];
        EXPECT_EQ(row[reaching], fence[columnOf(table[0], "Rocks Reaching")]) << v + 1;
        EXPECT_EQ(row[stopped], fence[columnOf(table[0], "Stopped")]) << v + 1;
        EXPECT_EQ(row[overtopped], fence[columnOf(table[0], "Overtopped")]) << v + 1;
        EXPECT_EQ(row[columnOf(header, "Barrier 1 Impact Energy 95% (ft-lb)")],
                  fence[columnOf(table[0], "Impact Energy 95% (ft-lb)")])
            << v + 1;
        EXPECT_EQ(row[columnOf(header, "Barrier 1 Arrival Height 95% (ft)")],
                  fence[columnOf(table[0], "Arrival Height 95% (ft)")])
            << v + 1;
        EXPECT_EQ(row[check], fence[columnOf(table[0], "Design Check")]) << v + 1;
        EXPECT_EQ(row[lineReaching], table[2][columnOf(table[0], "Rocks Reaching")]) << v + 1;
    }
    // A taller fence at one X: fewer rocks over it (the rocks after the first one held
    // draw other numbers, so the counts are compared with room to spare).
    const auto over = [&](size_t v) { return std::stoi(rows[v + 1][overtopped]); };
    EXPECT_GT(over(0), over(1));
    EXPECT_GT(over(1), over(3));
    EXPECT_EQ(rows[1][check], "fails: height");
}

TEST_F(StudyBarriersTest, AColumnForABarrierTheDesignLacksIsNamedByRowAndColumn)
{
    write("wall.toml", "[slope]\ninput = \"road.dat\"\n[run]\nrocks = 50\n[[barrier]]\n"
                       "kind = \"wall\"\nx = 150\nheight = 3\nnormal = 0.3\ntangential = 0.8\n");
    write("bad.toml", "[slope]\ninput = \"road.dat\"\n[run]\nrokcs = 50\n");
    const struct
    {
        std::string row; // input,barrier2-x,barrier1-height,barrier1-capacity
        std::string message;
    } cases[] = {
        {"fence.toml,140,,", ""},
        {"fence.toml,,,abc",
         "line 4, column 4 (barrier1-capacity): a number is expected, not 'abc'"},
        {"fence.toml,,0,", "line 5, column 3 (barrier1-height): 0 is outside a height above 0"},
        {"fence.toml,-5,,", "line 6, column 2 (barrier2-x): -5 is outside 0 and beyond"},
        {"wall.toml,150,,",
         "line 7, column 2 (barrier2-x): wall.toml has no barrier 2 (it holds 1)"},
        {"wall.toml,,,5000", "line 8, column 4 (barrier1-capacity): barrier 1 of wall.toml is a "
                             "wall; only a fence has a capacity"},
        {"road.dat,,4,",
         "line 9, column 3 (barrier1-height): no barrier 1: the row's input is no design file"},
        {"bad.toml,,,", "line 10, column 1 (input): bad.toml, line 4 (run.rokcs): unknown key; did "
                        "you mean rocks?"},
    };
    std::string study = "input,barrier2-x,barrier1-height,barrier1-capacity\n";
    study += "fence.toml,,,\n"; // line 2: the design as it is
    for (const auto& c : cases)
        study += c.row + "\n";
    write("study.csv", study);
    EXPECT_NE(run({"--study", path("study.csv"), "--out", path("out"), "--quiet"}), 0);
    const auto rows = csv("out/summary.csv");
    ASSERT_EQ(rows.size(), std::size(cases) + 2);
    const size_t outcome = columnOf(rows[0], "Outcome");
    EXPECT_EQ(rows[1][outcome], "done");
    for (size_t i = 0; i < std::size(cases); ++i) {
        if (cases[i].message.empty()) {
            EXPECT_EQ(rows[i + 2][outcome], "done") << cases[i].row;
            continue;
        }
        EXPECT_EQ(rows[i + 2][outcome], "failed: " + cases[i].message) << cases[i].row;
        EXPECT_NE(err_.str().find(cases[i].message), std::string::npos) << cases[i].message;
    }
    // The line moved up the slope, before the fence, sees more rocks than at the road.
    const size_t line = columnOf(rows[0], "Barrier 2 Rocks Reaching");
    EXPECT_GT(std::stoi(rows[2][line]), std::stoi(rows[1][line]));
    // The wall's row has no second barrier: its figures are blank.
    EXPECT_EQ(rows[6][line], "");
}

TEST_F(StudyBarriersTest, ReplicatedShardsMergeIntoTheWholeStudysBarrierFigures)
{
    std::string study = "input,barrier1-height,tag.case\n";
    for (const char* height : {"3", "5", "8"})
        study += std::string("fence.toml,") + height + ",h" + height + "\n";
    write("study.csv", study);
    const std::vector<std::string> common = {"--study", path("study.csv"), "--replicates",
                                             "3",       "--summary-only",  "--quiet"};
    std::vector<std::string> whole = common;
    whole.insert(whole.end(), {"--out", path("whole")});
    ASSERT_EQ(run(whole), 0) << err_.str();
    for (const char* shard : {"1/2", "2/2"}) {
        std::vector<std::string> part = common;
        part.insert(part.end(), {"--out", path("parts"), "--shard", shard});
        ASSERT_EQ(run(part), 0) << err_.str();
    }
    ASSERT_EQ(run({"--merge", path("parts"), "--out", path("merged"), "--quiet"}), 0) << err_.str();
    EXPECT_EQ(bytes("merged/summary.csv"), bytes("whole/summary.csv"));
    // A resumed shard finds its rows done. Once a design gains a line, a shard run anew
    // does not merge with a part of before, nor resumes one.
    std::vector<std::string> resumed = common;
    resumed.insert(resumed.end(), {"--out", path("parts"), "--shard", "1/2", "--resume"});
    ASSERT_EQ(run(resumed), 0) << err_.str();
    write("fence.toml", fenceDesign("6", "150") + "[[line]]\nx = 170\n");
    EXPECT_EQ(run(resumed), 2);
    EXPECT_NE(err_.str().find("not of this study"), std::string::npos) << err_.str();
    std::vector<std::string> changed = common;
    changed.insert(changed.end(), {"--out", path("changed"), "--shard", "1/2"});
    ASSERT_EQ(run(changed), 0) << err_.str();
    fs::create_directory(dir_ / "before");
    fs::copy_file(dir_ / "parts/summary-2-of-2.csv", dir_ / "before/summary-2-of-2.csv");
    EXPECT_EQ(run({"--merge", path("changed"), path("before"), "--out", path("mixed")}), 2);
    EXPECT_NE(err_.str().find("whose rows' designs hold other barriers (at most 2 against 3"),
              std::string::npos)
        << err_.str();

    const auto rows = csv("whole/summary.csv");
    ASSERT_EQ(rows.size(), 4u);
    const std::vector<std::string>& header = rows[0];
    const size_t overtopped = columnOf(header, "Barrier 1 Overtopped");
    EXPECT_EQ(header[overtopped + 1], "Barrier 1 Overtopped [5%]");
    EXPECT_EQ(header[overtopped + 2], "Barrier 1 Overtopped [95%]");
    // The design check, a text, is the one the replicates share or each with its count.
    const std::regex check(R"((holds|fails: [a-z ]+)|((holds|fails: [a-z ]+) \(\d\)(; |$))+)");
    for (size_t r = 1; r < rows.size(); ++r) {
        EXPECT_EQ(rows[r][columnOf(header, "Outcome")], "done");
        EXPECT_TRUE(std::regex_match(rows[r][columnOf(header, "Barrier 1 Design Check")], check))
            << rows[r][columnOf(header, "Barrier 1 Design Check")];
        EXPECT_LE(std::stod(rows[r][overtopped + 1]), std::stod(rows[r][overtopped]));
        EXPECT_LE(std::stod(rows[r][overtopped]), std::stod(rows[r][overtopped + 2]));
        if (r > 1) {
            EXPECT_LT(std::stod(rows[r][overtopped]), std::stod(rows[r - 1][overtopped]));
        }
    }
}

TEST(BarrierColumns, NamesAreBarrierKAndOneOfItsValues)
{
    const struct
    {
        const char* name;
        int barrier; // 0: no barrier column
        BarrierColumn::Value value;
    } cases[] = {
        {"barrier1-x", 1, BarrierColumn::Value::X},
        {"barrier12-height", 12, BarrierColumn::Value::Height},
        {"barrier3-capacity", 3, BarrierColumn::Value::Capacity},
        {"barrier0-x", 0, {}},
        {"barrier01-x", 0, {}},
        {"barrier-x", 0, {}},
        {"barrierx-height", 0, {}},
        {"barrier1-width", 0, {}},
        {"barrier1x", 0, {}},
        {"barrier99999999999-x", 0, {}},
    };
    for (const auto& c : cases) {
        const std::optional<BarrierColumn> column = barrierColumn(c.name);
        EXPECT_EQ(column.has_value(), c.barrier > 0) << c.name;
        if (column && c.barrier > 0) {
            EXPECT_EQ(column->barrier, c.barrier) << c.name;
            EXPECT_EQ(column->value, c.value) << c.name;
        }
    }
}

// Over replicates a text column gives the text they share, or each text with its count; a
// number column with a blank in some replicate stays blank.
TEST(StudyReplicates, ATextColumnGivesTheSharedTextOrEachWithItsCount)
{
    const std::vector<std::string> studyColumns = {"input"};
    const size_t head = 4 + 10 + 1 + 1; // variant .. seed, then Units
    const auto replicate = [&](const char* check, const char* same, DataCell number) {
        StudySummaryRow row;
        row.cells.resize(head);
        row.cells.push_back(number);
        row.cells.push_back(DataCell::textCell(check));
        row.cells.push_back(DataCell::textCell(same));
        row.cells.push_back(DataCell::empty());
        row.cells.push_back(DataCell::textCell("a.vxa"));
        row.cells.push_back(DataCell::textCell("a.doc"));
        return row;
    };
    const std::vector<StudySummaryRow> replicates = {
        replicate("holds", "holds", DataCell::number(3)),
        replicate("fails: height", "holds", DataCell::empty()),
        replicate("holds", "holds", DataCell::number(5))};
    StudyVariant variant;
    variant.number = 4;
    const StudySummaryRow row = combineReplicates(replicates, variant, studyColumns);
    const size_t values = head + 2; // after Replicates and Streams
    ASSERT_EQ(row.cells.size(), values + 4 * 3 + 2);
    EXPECT_EQ(row.cells[values].text, "");
    EXPECT_EQ(row.cells[values + 3].text, "holds (2); fails: height (1)");
    EXPECT_EQ(row.cells[values + 6].text, "holds");
    EXPECT_EQ(row.cells[values + 9].text, "");
    EXPECT_EQ(row.cells.back().text, "a.doc");
}

} // namespace
} // namespace vexa::runner
