// The DXF profile reader on drawings written by dxflib and on small hand-made files that
// a CAD program would not write: vertices in order, pieces joined, arcs made into
// segments, and files that lie about themselves refused.
#include "import/dxf_profile_reader.h"
#include "input_file_temp_dir.h"
#include "io/safe_write.h"

#include <dl_dxf.h>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

namespace vexa {
namespace {

using ::testing::HasSubstr;
using Points = std::vector<std::pair<double, double>>;

struct DrawnPolyline
{
    std::string layer;
    Points points;
    int flags = 0;
};

// The drawing as dxflib writes it: R12 gives POLYLINE/VERTEX entities, 2000 and
// later LWPOLYLINE.
std::string drawing(const std::vector<DrawnPolyline>& polylines, DL_Codes::version version)
{
    testing::TempDir dir;
    const std::string path = dir.file("section.dxf");
    DL_Dxf dxf;
    std::unique_ptr<DL_WriterA> dw(dxf.out(path.c_str(), version));
    EXPECT_NE(dw, nullptr);
    dxf.writeHeader(*dw);
    dw->sectionEnd();
    dw->sectionEntities();
    for (const DrawnPolyline& p : polylines) {
        dxf.writePolyline(*dw, DL_PolylineData(static_cast<int>(p.points.size()), 0, 0, p.flags),
                          DL_Attributes(p.layer, 256, -1, "BYLAYER", 1.0));
        for (const auto& [x, y] : p.points)
            dxf.writeVertex(*dw, DL_VertexData(x, y));
        dxf.writePolylineEnd(*dw);
    }
    dw->sectionEnd();
    dw->dxfEOF();
    dw->close();
    std::string bytes;
    EXPECT_TRUE(readWholeFile(path, bytes).ok());
    return bytes;
}

Points xy(const ProfileReading& r)
{
    Points points;
    for (const ProfilePoint& p : r.points)
        points.emplace_back(p.x, p.y);
    return points;
}

ProfileReading read(const std::string& bytes, std::vector<std::string> layers = {})
{
    DxfSectionOptions options;
    options.layers = std::move(layers);
    return readDxfProfile(bytes, "s.dxf", options).reading;
}

std::vector<std::string> notesOf(const ProfileReading& r)
{
    return r.notes.lines("s.dxf");
}

const Points kRoadCut{{0, 210},  {40, 190}, {55, 150},   {68, 110}, {80, 72},  {110, 52},
                      {135, 40}, {145, 32}, {155, 32.5}, {160, 36}, {175, 36}, {199, 36}};

TEST(DxfProfile, ReadsTheVerticesOfLwpolylineAndPolylineInOrder)
{
    for (const DL_Codes::version version : {DL_Codes::AC1015, DL_Codes::AC1009}) {
        SCOPED_TRACE(version);
        const ProfileReading r = read(drawing({{"GROUND", kRoadCut}}, version));
        ASSERT_TRUE(r.ok()) << r.error;
        EXPECT_EQ(xy(r), kRoadCut);
        EXPECT_THAT(r.whereOf(r.points[2]), HasSubstr("POLYLINE (layer \"GROUND\""));
        EXPECT_THAT(r.whereOf(r.points[2]), HasSubstr("vertex 3"));
        // dxflib writes no $INSUNITS: the coordinates are taken as they are, and said so.
        EXPECT_EQ(notesOf(r), std::vector<std::string>{"s.dxf: the drawing states no length "
                                                       "unit ($INSUNITS); its coordinates are "
                                                       "taken as feet"});
    }
}

TEST(DxfProfile, JoinsThePiecesOnTheChosenLayersAndSaysWhichAreLeftOut)
{
    // ROAD runs into Ground backwards; a lone vertex and a far piece cannot join.
    const std::string bytes = drawing({{"ROAD", {{0, 9}, {1, 8}}},
                                       {"Ground", {{3, 1}, {2, 7}, {1, 8}}},
                                       {"GROUND", {{7, 7}}},
                                       {"TREES", {{50, 9}, {60, 9}}}},
                                      DL_Codes::AC1015);
    const ProfileReading all = read(bytes);
    ASSERT_TRUE(all.ok()) << all.error;
    EXPECT_EQ(xy(all), (Points{{0, 9}, {1, 8}, {2, 7}, {3, 1}}));
    const std::vector<std::string> notes = notesOf(all);
    EXPECT_THAT(notes, ::testing::Contains("s.dxf: 2 of 4 drawn pieces joined end to end into the "
                                           "section"));
    EXPECT_THAT(notes,
                ::testing::Contains(HasSubstr(
                    "(layer \"GROUND\", handle 32): left out: has fewer than two vertices")));
    EXPECT_THAT(
        notes,
        ::testing::Contains(HasSubstr(
            "(layer \"TREES\", handle 33): left out: does not meet the ends of the section")));

    EXPECT_EQ(xy(read(bytes, {"gr*"})), (Points{{1, 8}, {2, 7}, {3, 1}}));
    EXPECT_EQ(xy(read(bytes, {"TREES", "nothing"})), (Points{{50, 9}, {60, 9}}));
    EXPECT_EQ(read(bytes, {"WATER"}).error,
              "s.dxf: holds no open LWPOLYLINE, POLYLINE, LINE or ARC on the chosen layers");
    EXPECT_TRUE(layerMatches("r?ad", "ROAD"));
    EXPECT_FALSE(layerMatches("r?ad", "ROADS"));
    EXPECT_TRUE(layerMatches("*", ""));
}

TEST(DxfProfile, RefusesWhatIsNoOpenLine)
{
    EXPECT_EQ(read(drawing({}, DL_Codes::AC1015)).error,
              "s.dxf: holds no open LWPOLYLINE, POLYLINE, LINE or ARC");
    EXPECT_EQ(
        read(drawing({{"0", kRoadCut, 1}}, DL_Codes::AC1015)).error,
        "s.dxf, LWPOLYLINE (layer \"0\", handle 30): is closed; a slope profile is an open line");
}

// An LWPOLYLINE written by hand around the given groups.
std::string lwpolyline(const std::string& groups)
{
    return "0\nSECTION\n2\nENTITIES\n0\nLWPOLYLINE\n5\n2F\n8\nGROUND\n" + groups +
           "0\nENDSEC\n0\nEOF\n";
}

TEST(DxfProfile, ArcSegmentsStandOffTheArcByAtMostTheSag)
{
    // A clockwise half circle from (0, 10) to (10, 10): centre (5, 10), radius 5, over
    // the chord.
    for (const double sag : {0.1, 0.01}) {
        DxfSectionOptions options;
        options.arcSag = sag;
        const ProfileReading r =
            readDxfProfile(lwpolyline("90\n2\n10\n0\n20\n10\n42\n-1\n10\n10\n20\n10\n"), "s.dxf",
                           options)
                .reading;
        ASSERT_TRUE(r.ok()) << r.error;
        ASSERT_GT(r.points.size(), 3u);
        double largestSag = 0;
        for (size_t k = 0; k < r.points.size(); ++k) {
            const ProfilePoint& p = r.points[k];
            EXPECT_NEAR(std::hypot(p.x - 5, p.y - 10), 5, 1e-9);
            EXPECT_GE(p.y, 10 - 1e-9);
            if (k > 0) {
                const ProfilePoint& q = r.points[k - 1];
                largestSag =
                    std::max(largestSag, 5 - std::hypot((p.x + q.x) / 2 - 5, (p.y + q.y) / 2 - 10));
            }
        }
        EXPECT_LE(largestSag, sag);
        // Not more segments than needed: twice as many would halve the angle.
        EXPECT_GT(largestSag, sag / 4);
        EXPECT_EQ(r.points.front().x, 0);
        EXPECT_EQ(r.points.back().x, 10);
        EXPECT_THAT(notesOf(r),
                    ::testing::Contains(HasSubstr(
                        "s.dxf, LWPOLYLINE (layer \"GROUND\", handle 2F), vertex 1: the arc "
                        "that starts here becomes " +
                        std::to_string(r.points.size() - 1) + " segments")));
    }
}

TEST(DxfProfile, ArcsOfWildNumbersStayOnTheirCircleOrTheirChord)
{
    // Angles far beyond a turn, and a bulge so small its arc is its chord.
    const ProfileReading turned = read("0\nSECTION\n2\nENTITIES\n0\nARC\n8\n0\n10\n0\n20\n0\n"
                                       "40\n5\n50\n1e300\n51\n-1e300\n0\nENDSEC\n0\nEOF\n");
    ASSERT_TRUE(turned.ok()) << turned.error;
    for (const ProfilePoint& p : turned.points)
        EXPECT_NEAR(std::hypot(p.x, p.y), 5, 1e-9);
    const ProfileReading flat =
        read(lwpolyline("90\n2\n10\n0\n20\n10\n42\n1e-300\n10\n10\n20\n0\n"));
    EXPECT_EQ(xy(flat), (Points{{0, 10}, {10, 0}}));
}

TEST(DxfProfile, FilesThatLieAboutThemselvesAreRefused)
{
    std::string twelve;
    for (int k = 0; k < 12; ++k)
        twelve += "10\n" + std::to_string(k) + "\n20\n" + std::to_string(50 - k) + "\n";
    const struct
    {
        std::string bytes;
        const char* message;
    } cases[] = {
        // The declared vertex count against the vertices held.
        {lwpolyline("90\n3\n" + twelve),
         "s.dxf, LWPOLYLINE (layer \"GROUND\", handle 2F) of line 5: declares 3 vertices "
         "(group 90) but holds 12; the file is damaged"},
        {lwpolyline("90\n11\n" + twelve), "declares 11 vertices (group 90) but holds 12"},
        {lwpolyline("90\n13\n" + twelve), "declares 13 vertices (group 90) but holds 12"},
        {lwpolyline("90\n1073741825\n10\n0\n20\n9\n"), "declares 1073741825 vertices"},
        {lwpolyline("90\n-5\n10\n0\n20\n9\n"),
         "s.dxf, line 12: LWPOLYLINE gives the count '-5', which is no count of vertices"},
        {lwpolyline("90\nmany\n10\n0\n20\n9\n"),
         "s.dxf, line 12: LWPOLYLINE group 90 is not a whole number: 'many'"},
        // Numbers that would move a vertex.
        {lwpolyline("90\n2\n10\n0\n20\nnan\n10\n5\n20\n1\n"),
         "s.dxf, line 16: LWPOLYLINE group 20 is not a finite number: 'nan'"},
        {lwpolyline("90\n2\n10\n0\n20\n1e999\n10\n5\n20\n1\n"),
         "s.dxf, line 16: LWPOLYLINE group 20 is not a finite number: '1e999'"},
        {"0\nSECTION\n2\nENTITIES\n0\nPOLYLINE\n8\n0\n0\nVERTEX\n10\n1,5\n",
         "s.dxf, line 12: VERTEX group 10 is not a number: '1,5'"},
        // Structure.
        {"0\nSECTION\n2\nENTITIES\n0\nPOLYLINE\n8\n0\n0\nVERTEX\n10\n1\n20\n2\n0\nLINE\n",
         "s.dxf, line 15: POLYLINE (layer \"0\") of line 5 is not ended by SEQEND before this "
         "LINE"},
        {"0\nSECTION\n2\nENTITIES\n0\nLINE\n0\nEOF\n",
         "s.dxf, line 7: EOF inside the ENTITIES section of line 1, which has no ENDSEC"},
        {"0\nSECTION\n0\nENTITIES\n", "s.dxf, line 4: a SECTION needs its name (group 2) next"},
        {"0\nLINE\n0\nEOF\n", "s.dxf, line 2: expected SECTION or EOF, found 'LINE'"},
        {"0\nSECTION\n2\nENTITIES\n0\nLINE\n10\n",
         "s.dxf, line 7: the file ends after a group "
         "code, without its value; the file is cut short"},
        {"", "s.dxf: the file ends at line 0 without EOF; the file is cut short"},
        {std::string("AutoCAD Binary DXF\r\n\x1a\0", 22) + "rest",
         "s.dxf: is a binary DXF file; save the drawing as ASCII DXF"},
        {"0\nSECTION\nabc\nENTITIES\n", "s.dxf, line 3: expected a DXF group code, found 'abc'"},
        {"0\nSECTION\n999999999999999999999\nX\n", "s.dxf, line 3: expected a DXF group code"},
        {"0\n" + std::string(3000, 'A') + "\n", "s.dxf, line 2: longer than the 2049 characters"},
        {std::string("0\nSEC\0TION\n", 11), "s.dxf, line 2: holds a NUL byte"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.message);
        const ProfileReading r = read(c.bytes);
        EXPECT_THAT(r.error, HasSubstr(c.message));
        EXPECT_TRUE(r.points.empty());
    }
}

// A drawing cut short before any of its groups 0 (every entity and section boundary)
// or inside its last lines is a file error, never a shorter slope.
TEST(DxfProfile, ADrawingCutAtAnyEntityBoundaryIsRefused)
{
    std::string whole;
    ASSERT_TRUE(readWholeFile(VEXA_TEST_DATA_DIR "/import/dxf/five_pieces.dxf", whole).ok());
    ASSERT_TRUE(read(whole).ok());
    std::vector<size_t> cuts;
    for (size_t at = 0; (at = whole.find("\n  0\n", at)) != std::string::npos; ++at)
        cuts.push_back(at + 1);
    // Inside the closing groups, line by line and byte by byte.
    for (size_t at = whole.rfind("ENDSEC"); at + 1 < whole.size(); ++at)
        cuts.push_back(at);
    ASSERT_GT(cuts.size(), 100u);
    for (const size_t cut : cuts) {
        const ProfileReading r = read(whole.substr(0, cut));
        EXPECT_FALSE(r.ok()) << "cut at byte " << cut;
        EXPECT_TRUE(r.points.empty());
    }
    EXPECT_THAT(read(whole.substr(0, whole.find("\n  0\nLINE") + 1)).error,
                HasSubstr("inside LWPOLYLINE (line "));
}

} // namespace
} // namespace vexa
