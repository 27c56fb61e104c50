// The DXF profile reader on drawings written by dxflib itself and on small hand-made
// files that a CAD program would not write.
#include "import/dxf_profile_reader.h"
#include "input_file_temp_dir.h"
#include "io/safe_write.h"

#include <dl_dxf.h>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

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

const Points kRoadCut{{0, 210},  {40, 190}, {55, 150},   {68, 110}, {80, 72},  {110, 52},
                      {135, 40}, {145, 32}, {155, 32.5}, {160, 36}, {175, 36}, {199, 36}};

TEST(DxfProfile, ReadsTheVerticesOfLwpolylineAndPolylineInOrder)
{
    for (const DL_Codes::version version : {DL_Codes::AC1015, DL_Codes::AC1009}) {
        SCOPED_TRACE(version);
        const ProfileReading r =
            readDxfProfile(drawing({{"GROUND", kRoadCut}}, version), "s.dxf", "");
        ASSERT_TRUE(r.ok()) << r.error;
        EXPECT_EQ(xy(r), kRoadCut);
        EXPECT_THAT(r.points[2].where, HasSubstr("polyline (layer \"GROUND\""));
        EXPECT_THAT(r.points[2].where, HasSubstr("vertex 3"));
        EXPECT_TRUE(r.notes.empty());
    }
}

TEST(DxfProfile, TakesTheFirstPolylineOrTheFirstOnANamedLayer)
{
    const std::string bytes = drawing(
        {{"ROAD", {{0, 5}, {1, 4}}}, {"Ground", {{0, 9}, {2, 7}, {3, 1}}}, {"GROUND", {{7, 7}}}},
        DL_Codes::AC1015);
    EXPECT_EQ(xy(readDxfProfile(bytes, "s.dxf", "")), (Points{{0, 5}, {1, 4}}));
    EXPECT_EQ(xy(readDxfProfile(bytes, "s.dxf", "GROUND")), (Points{{0, 9}, {2, 7}, {3, 1}}));
    EXPECT_EQ(readDxfProfile(bytes, "s.dxf", "TREES").error,
              "s.dxf: holds no LWPOLYLINE or POLYLINE on layer \"TREES\"");
}

TEST(DxfProfile, RefusesWhatIsNoOpenPolyline)
{
    EXPECT_EQ(readDxfProfile(drawing({}, DL_Codes::AC1015), "s.dxf", "").error,
              "s.dxf: holds no LWPOLYLINE or POLYLINE");
    EXPECT_THAT(readDxfProfile(drawing({{"0", kRoadCut, 1}}, DL_Codes::AC1015), "s.dxf", "").error,
                HasSubstr("is closed; a slope profile is an open line"));
    EXPECT_EQ(readDxfProfile("", "s.dxf", "").error, "s.dxf: holds no LWPOLYLINE or POLYLINE");
}

// An LWPOLYLINE written by hand around the given groups.
std::string lwpolyline(const std::string& groups)
{
    return "0\nSECTION\n2\nENTITIES\n0\nLWPOLYLINE\n5\n2F\n8\nGROUND\n" + groups +
           "0\nENDSEC\n0\nEOF\n";
}

TEST(DxfProfile, ArcSegmentsBecomeChordsWithANote)
{
    const ProfileReading r = readDxfProfile(
        lwpolyline("90\n3\n70\n0\n10\n0\n20\n9\n42\n0.5\n10\n4\n20\n5\n10\n8\n20\n1\n"), "s.dxf",
        "");
    ASSERT_TRUE(r.ok()) << r.error;
    EXPECT_EQ(xy(r), (Points{{0, 9}, {4, 5}, {8, 1}}));
    ASSERT_EQ(r.notes.size(), 1u);
    EXPECT_EQ(r.notes[0], "s.dxf, polyline (layer \"GROUND\", handle 2F), vertex 1: the arc that "
                          "starts here is taken as its chord");
}

TEST(DxfProfile, InputsTheLibraryWouldNotSurviveAreRefusedFirst)
{
    const struct
    {
        std::string bytes;
        const char* message;
    } cases[] = {
        // dxflib sizes its vertex array from this count.
        {lwpolyline("90\n1073741825\n10\n0\n20\n9\n"),
         "s.dxf, line 12: LWPOLYLINE gives the count '1073741825', more than the file holds"},
        {lwpolyline("90\n-5\n10\n0\n20\n9\n"), "LWPOLYLINE gives the count '-5'"},
        {"0\nSECTION\n2\nENTITIES\n0\nSPLINE\n73\n99999999\n0\nENDSEC\n0\nEOF\n",
         "s.dxf, line 8: SPLINE gives the count '99999999'"},
        // dxflib would read these as 0 and as the largest double.
        {lwpolyline("90\n2\n10\n0\n20\nnan\n10\n5\n20\n1\n"),
         "s.dxf, line 16: LWPOLYLINE group 20 is not a finite number: 'nan'"},
        {lwpolyline("90\n2\n10\n0\n20\n1e999\n10\n5\n20\n1\n"),
         "s.dxf, line 16: LWPOLYLINE group 20 is not a finite number: '1e999'"},
        {"0\nSECTION\n2\nENTITIES\n0\nPOLYLINE\n8\n0\n0\nVERTEX\n10\n1,5\n",
         "s.dxf, line 12: VERTEX group 10 is not a number: '1,5'"},
        {std::string("AutoCAD Binary DXF\r\n\x1a\0", 22) + "rest",
         "s.dxf: is a binary DXF file; save the drawing as ASCII DXF"},
        {"0\nSECTION\nabc\nENTITIES\n", "s.dxf, line 3: expected a DXF group code, found 'abc'"},
        {"0\nSECTION\n999999999999999999999\nX\n", "s.dxf, line 3: expected a DXF group code"},
        {"0\n" + std::string(2000, 'A') + "\n", "s.dxf, line 2: longer than the 1022 characters"},
        {std::string("0\nSEC\0TION\n", 11), "s.dxf, line 2: holds a NUL byte"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.message);
        EXPECT_THAT(readDxfProfile(c.bytes, "s.dxf", "").error, HasSubstr(c.message));
    }
}

} // namespace
} // namespace vexa
