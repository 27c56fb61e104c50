// vexa-run --import end to end: the road-cut example's points, as CSV with a material
// table and as a DXF polyline, make the example's input file and the same run; bad
// profiles and refused entries write nothing.
#include "app/runner/runner.h"
#include "input_file_temp_dir.h"
#include "io/input_file_reader.h"
#include "io/safe_write.h"

#include <dl_dxf.h>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <sstream>

namespace vexa::runner {
namespace {

namespace fs = std::filesystem;
using ::testing::HasSubstr;

const std::string kExample = VEXA_EXAMPLES_DIR "/road_cut_catch_ditch.dat";
const std::string kPoints = VEXA_TEST_DATA_DIR "/import/road_cut_points.csv";
const std::string kMaterials = VEXA_TEST_DATA_DIR "/import/road_cut_materials.csv";
const std::vector<std::string> kHeaderOptions{
    "--start-zone",
    "190,150",
    "--points",
    "150",
    "--remarks",
    "Highway road cut above a talus slope and a 10 ft catch ditch, station 112+40; analysis "
    "point at the ditch bottom"};

std::string bytesOf(const std::string& path)
{
    std::string bytes;
    EXPECT_TRUE(readWholeFile(path, bytes).ok()) << path;
    return bytes;
}

// The example as read, without the reader's room for one surplus row.
SlopeProject exampleProject()
{
    SlopeProject example;
    EXPECT_TRUE(readCurrentInputFile(bytesOf(kExample), example).ok());
    example.cellTexts.resize(static_cast<size_t>(std::stoi(example.specifications.numberOfCells)));
    return example;
}

class RunnerImportTest : public ::testing::Test
{
  protected:
    int run(std::vector<std::string> args, bool withHeader = true)
    {
        if (withHeader)
            args.insert(args.end(), kHeaderOptions.begin(), kHeaderOptions.end());
        out_.str("");
        err_.str("");
        return runVexaRun(args, out_, err_);
    }
    // The example's polyline drawn by dxflib as an LWPOLYLINE.
    std::string roadCutDxf()
    {
        const std::string path = dir_.file("road_cut.dxf");
        const SlopeProject example = exampleProject();
        DL_Dxf dxf;
        std::unique_ptr<DL_WriterA> dw(dxf.out(path.c_str(), DL_Codes::AC1015));
        dxf.writeHeader(*dw);
        dw->sectionEnd();
        dw->sectionEntities();
        const auto& cells = example.cellTexts;
        dxf.writePolyline(*dw, DL_PolylineData(static_cast<int>(cells.size() + 1), 0, 0, 0),
                          DL_Attributes("GROUND", 256, -1, "BYLAYER", 1.0));
        dxf.writeVertex(
            *dw, DL_VertexData(std::stod(cells[0][ColBeginX]), std::stod(cells[0][ColBeginY])));
        for (const CellTexts& cell : cells)
            dxf.writeVertex(*dw, DL_VertexData(std::stod(cell[ColEndX]), std::stod(cell[ColEndY])));
        dxf.writePolylineEnd(*dw);
        dw->sectionEnd();
        dw->dxfEOF();
        dw->close();
        return path;
    }

    vexa::testing::TempDir dir_;
    std::ostringstream out_, err_;
};

TEST_F(RunnerImportTest, CsvWithMaterialsWritesTheExampleByteForByte)
{
    const std::string written = dir_.file("imported.dat");
    ASSERT_EQ(run({"--import", kPoints, "--materials", kMaterials, "--write-input", written}),
              ExitDone)
        << err_.str();
    EXPECT_EQ(bytesOf(written), bytesOf(kExample));
    EXPECT_EQ(err_.str(), "");
}

// A POLYLINE whose vertices are drawn on the layers of their materials, as an R12
// drawing holds it, gives the example byte for byte with the example's material table.
TEST_F(RunnerImportTest, DxfVertexLayersNameTheMaterialsAndGiveTheExample)
{
    std::string dxf = "0\nSECTION\n2\nENTITIES\n0\nPOLYLINE\n8\nGROUND\n66\n1\n70\n0\n";
    std::istringstream points(bytesOf(kPoints));
    std::string line;
    std::getline(points, line); // x,y,material
    while (std::getline(points, line)) {
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        if (line.empty())
            continue;
        const size_t a = line.find(',');
        const size_t b = line.find(',', a + 1);
        const std::string material = b == std::string::npos ? "GROUND" : line.substr(b + 1);
        dxf += "0\nVERTEX\n8\n" + material + "\n10\n" + line.substr(0, a) + "\n20\n" +
               line.substr(a + 1, b - a - 1) + "\n";
    }
    dxf += "0\nSEQEND\n8\nGROUND\n0\nENDSEC\n0\nEOF\n";
    const std::string path = dir_.file("layered.dxf");
    vexa::testing::putBytes(path, dxf);
    const std::string written = dir_.file("layered.dat");
    ASSERT_EQ(run({"--import", path, "--materials", kMaterials, "--write-input", written}),
              ExitDone)
        << err_.str();
    EXPECT_EQ(bytesOf(written), bytesOf(kExample));
}

TEST_F(RunnerImportTest, DxfPolylineGivesTheExampleHeaderAndCellGeometry)
{
    const std::string fromDxf = dir_.file("dxf.dat");
    ASSERT_EQ(run({"--import", roadCutDxf(), "--roughness", ".5", "--tangential", "0.9", "--normal",
                   ".3", "--write-input", fromDxf}),
              ExitDone)
        << err_.str();
    SlopeProject imported;
    ASSERT_TRUE(readCurrentInputFile(bytesOf(fromDxf), imported).ok());
    imported.cellTexts.resize(
        static_cast<size_t>(std::stoi(imported.specifications.numberOfCells)));
    const SlopeProject example = exampleProject();
    const InputSpecifications& a = imported.specifications;
    const InputSpecifications& b = example.specifications;
    EXPECT_EQ(std::tie(a.units, a.numberOfCells, a.analysisPointX[0], a.analysisPointX[1],
                       a.initialYBase, a.initialYTop, a.remarks),
              std::tie(b.units, b.numberOfCells, b.analysisPointX[0], b.analysisPointX[1],
                       b.initialYBase, b.initialYTop, b.remarks));
    ASSERT_EQ(imported.cellTexts.size(), example.cellTexts.size());
    for (size_t k = 0; k < example.cellTexts.size(); ++k) {
        SCOPED_TRACE(k + 1);
        for (int c = ColBeginX; c <= ColEndY; ++c)
            EXPECT_EQ(imported.cellTexts[k][c], example.cellTexts[k][c]);
        // The polyline has no materials: every cell takes the whole import's values.
        EXPECT_EQ(imported.cellTexts[k][ColRoughness], ".5");
        EXPECT_EQ(imported.cellTexts[k][ColTangential], ".9");
    }

    // The same points as CSV, without materials, make the same file.
    const std::string plain = dir_.file("plain.csv");
    std::string csv;
    for (const auto& cell : example.cellTexts)
        csv += cell[ColBeginX] + ";" + cell[ColBeginY] + "\r\n";
    csv += example.cellTexts.back()[ColEndX] + ";" + example.cellTexts.back()[ColEndY] + "\r\n";
    vexa::testing::putBytes(plain, csv);
    const std::string fromCsv = dir_.file("csv.dat");
    ASSERT_EQ(run({"--import", plain, "--roughness", ".5", "--tangential", "0.9", "--normal", ".3",
                   "--write-input", fromCsv}),
              ExitDone)
        << err_.str();
    EXPECT_EQ(bytesOf(fromCsv), bytesOf(fromDxf));
}

TEST_F(RunnerImportTest, RunningTheImportGivesTheExamplesResultsFile)
{
    const std::vector<std::string> settings{"--diameter", "2", "--rocks", "40", "--quiet"};
    std::vector<std::string> imported{"--import", kPoints,     "--materials",
                                      kMaterials, "--results", dir_.file("imported.vxa")};
    imported.insert(imported.end(), settings.begin(), settings.end());
    ASSERT_EQ(run(imported), ExitDone) << err_.str();
    std::vector<std::string> typed{kExample, "--results", dir_.file("typed.vxa")};
    typed.insert(typed.end(), settings.begin(), settings.end());
    ASSERT_EQ(run(typed, false), ExitDone) << err_.str();

    std::string results = bytesOf(dir_.file("imported.vxa"));
    const std::string profile = fs::absolute(kPoints).lexically_normal().string();
    // Line 2 and the page captions name the file the run came from.
    const std::string typedPath = fs::absolute(kExample).lexically_normal().string();
    int replaced = 0;
    for (size_t at = results.find(profile); at != std::string::npos;
         at = results.find(profile, at + typedPath.size()), ++replaced)
        results.replace(at, profile.size(), typedPath);
    EXPECT_GE(replaced, 1);
    EXPECT_EQ(results, bytesOf(dir_.file("typed.vxa")));
}

TEST_F(RunnerImportTest, RefusalsNameTheirPlaceAndWriteNothing)
{
    const std::string bad = dir_.file("bad.csv");
    const std::string target = dir_.file("never.dat");
    const struct
    {
        const char* csv;
        std::vector<std::string> extra;
        int status;
        const char* message;
    } cases[] = {
        {"0,210\n40,190\n30,150\n",
         {"--roughness", "1", "--tangential", ".9", "--normal", ".3"},
         ExitFileError,
         "bad.csv, line 3: X decreases from 40 to 30"},
        {"0,210\n40,abc\n", {}, ExitFileError, "bad.csv, line 2: Y is not a number: 'abc'"},
        {"0,210\n40,190\n",
         {},
         ExitRefused,
         "Please make sure a positive number is entered in each input box.\n  (help topic 225; "
         "imported cell 1, from (0, 210) to (40, 190), roughness ''"},
        {"0,210\n140,190\n",
         {"--roughness", "1", "--tangential", "1.5", "--normal", ".3"},
         ExitRefused,
         "Please make sure the Tangential Coefficient is between 0 and 1."},
        // The analysis point at 150 lies beyond the slope's end at 140.
        {"0,210\n140,140\n",
         {"--roughness", "1", "--tangential", ".9", "--normal", ".3"},
         ExitRefused,
         "Analysis Point X-Coordinate 1 is not within the range of X values"},
        {"0,210\n160,140\n",
         {"--roughness", "1", "--tangential", ".9", "--normal", ".3", "--units", "feet"},
         ExitRefused,
         "Please enter either 'U.S.' or 'Metric' as the Units of Measure."},
        {"0,-210\n160,140\n",
         {"--roughness", "1", "--tangential", ".9", "--normal", ".3"},
         ExitRefused,
         "Please make sure a positive number is entered in each input box."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.message);
        vexa::testing::putBytes(bad, c.csv);
        std::vector<std::string> args{"--import", bad, "--write-input", target};
        args.insert(args.end(), c.extra.begin(), c.extra.end());
        EXPECT_EQ(run(args), c.status);
        EXPECT_THAT(err_.str(), HasSubstr(c.message));
        EXPECT_THAT(err_.str(), HasSubstr("nothing was written"));
        EXPECT_FALSE(fs::exists(target));
    }
}

TEST_F(RunnerImportTest, CleaningIsReportedAndOptionsThatDoNotGoTogetherAreRefused)
{
    const std::string profile = dir_.file("p.csv");
    vexa::testing::putBytes(profile, "0,210\n0,210\n100,140\n200,70\n300,40\n");
    const std::vector<std::string> values{"--roughness", "1",        "--tangential",
                                          ".9",          "--normal", ".3"};
    std::vector<std::string> args{"--import", profile, "--merge", "--write-input",
                                  dir_.file("p.dat")};
    args.insert(args.end(), values.begin(), values.end());
    ASSERT_EQ(run(args), ExitDone) << err_.str();
    EXPECT_THAT(err_.str(), HasSubstr("note: " + profile + ", line 2: repeats the point"));
    EXPECT_THAT(err_.str(), HasSubstr("note: " + profile + ", line 3: the point (100, 140)"));
    EXPECT_THAT(bytesOf(dir_.file("p.dat")), HasSubstr("\"U.S.\",2,150,"));

    const struct
    {
        std::vector<std::string> args;
        const char* message;
    } clashes[] = {
        {{kExample, "--materials", kMaterials}, "the profile import options need --import"},
        {{"--import", profile, "--write-input", dir_.file("x.dat"), "--diameter", "2"},
         "--write-input writes the input file only"},
        {{"--import", profile, "--write-input", profile},
         "--write-input names a file of the import"},
        {{"--import", profile, "--results", profile}, "names a file of the import"},
        {{kExample, "--import", profile}, "give an input file or --import, not both"},
        {{"--import", profile, "--layer", "GROUND", "--write-input", dir_.file("x.dat")},
         "--layer, --gap and --arc-sag are for a DXF profile"},
        {{"--import", roadCutDxf(), "--columns", "2,3", "--write-input", dir_.file("x.dat")},
         "--columns chooses the fields of a CSV profile"},
        {{"--import", profile, "--simplify", "0", "--write-input", dir_.file("x.dat")},
         "--simplify needs a length greater than 0, not '0'"},
        {{"--import", profile, "--shift-x", "ten", "--write-input", dir_.file("x.dat")},
         "--shift-x needs a number, not 'ten'"},
        {{"--import", profile, "--columns", "x", "--write-input", dir_.file("x.dat")},
         "--columns takes X,Y[,MATERIAL]"},
        {{"--import", profile, "--points", "1,2,3,4", "--write-input", dir_.file("x.dat")},
         "--points takes at most three X coordinates"},
        {{"--import", profile, "--start-zone", "190", "--write-input", dir_.file("x.dat")},
         "--start-zone takes TOP,BASE"},
    };
    for (const auto& c : clashes) {
        SCOPED_TRACE(c.message);
        EXPECT_EQ(run(c.args, false), ExitRefused);
        EXPECT_THAT(err_.str(), HasSubstr(c.message));
    }
    EXPECT_FALSE(fs::exists(dir_.file("x.dat")));
}

// The import options of drawn and surveyed sections reach the written file.
TEST_F(RunnerImportTest, SectionOptionsShapeTheWrittenFile)
{
    const std::string dxf = VEXA_TEST_DATA_DIR "/import/dxf/";
    const std::string materials = dxf + "materials.csv";
    const std::string pnezd = dir_.file("survey.csv");
    vexa::testing::putBytes(pnezd, "101,5000,2000,60,TOP\n102,5006,2008,40,ROCK\n"
                                   "103,5009,2012,20,\n");
    const std::string backwards = dir_.file("backwards.csv");
    vexa::testing::putBytes(backwards, "0,60\n10,40\n9,41\n25,20\n40,18\n");
    const struct
    {
        std::vector<std::string> args;
        std::vector<std::string> written; // lines of the written file, in order
    } cases[] = {
        {{"--import", dxf + "five_pieces.dxf", "--materials", materials},
         {"\"U.S.\",8,", ".5,.9,.35,0,80,8,70", "2,.75,.3,30,35,42,28", "3,.65,.25,80,20,95,21"}},
        {{"--import", dxf + "five_pieces.dxf", "--materials", materials, "--layer", "ROCK,nothing"},
         {"\"U.S.\",3,"}},
        {{"--import", dxf + "five_pieces.dxf", "--materials", materials, "--gap", "0"},
         {"\"U.S.\",5,"}},
        {{"--import", dxf + "metres.dxf", "--materials", materials}, {"\"Metric\",2,"}},
        {{"--import", dxf + "right_to_left.dxf", "--materials", materials, "--reverse"},
         {".5,.9,.35,0,60,15,30"}},
        {{"--import", dxf + "offsets.dxf", "--materials", materials, "--shift-x", "25"},
         {".5,.9,.35,5,50,20,35"}},
        {{"--import", pnezd, "--materials", materials, "--columns", "PNEZD"},
         {"1,.8,.3,0,60,10,40", ".5,.9,.35,10,40,15,20"}},
        {{"--import", backwards, "--materials", materials, "--monotone", "--simplify", "3"},
         {"\"U.S.\",2,", "1,.8,.3,0,60,25,20", "1,.8,.3,25,20,40,18"}},
    };
    const std::string written = dir_.file("w.dat");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.args[1] + " " + c.args.back());
        std::vector<std::string> args = c.args;
        for (const char* a : {"--start-zone", "60,50", "--points", "15", "--write-input"})
            args.push_back(a);
        args.push_back(written);
        if (c.args[1].find("five_pieces") != std::string::npos)
            args[args.size() - 5] = "80,70";
        ASSERT_EQ(run(args, false), ExitDone) << err_.str();
        const std::string file = bytesOf(written);
        size_t at = 0;
        for (const std::string& line : c.written) {
            at = file.find(line, at);
            EXPECT_NE(at, std::string::npos) << line << " in\n" << file;
        }
    }
}

} // namespace
} // namespace vexa::runner
