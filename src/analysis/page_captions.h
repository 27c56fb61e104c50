// The captions and head lines of the result pages, their files and their prints: the
// analysis point pages, the no-data page and the two tables. Built here only, so a
// page, the results file and a print always say the same.
#pragma once

#include "model/rock_shape.h"
#include "model/unit_system.h"

#include <string>

namespace vexa::analysis {

// "Analysis Point 2", the title box of the point pages.
std::string pointTitle(int point);
// "Analysis Point 2 Data  -  " + path.
std::string dataPageCaption(int point, const std::string& path);
// "A.P. 2 Statistical Analysis  -  " + path.
std::string statisticsPageCaption(int point, const std::string& path);
// "Analysis Point 3 Statistical Analysis  -  " + path: the one title that spells the
// point out in full.
std::string fullStatisticsPageCaption(int point, const std::string& path);
// "Analysis Point k: X = " + paddedNumberText(x) + ", Y = " + paddedNumberText(groundY
// rounded half to even): the point line of the pages, the report and the summary.
std::string analysisPointLine(int point, double x, double groundY);
// "(NO ROCKS PAST ANALYSIS POINT 2)", the banner of the no-data page.
std::string noRocksPastBanner(int point);
// "Data Collected at End of Each Cell  -  " + path.
std::string cellEndTableCaption(const std::string& path);
// "Rocks Stopped  -  " + path.
std::string rocksStoppedTableCaption(const std::string& path);

// The titles the report and the printed pages give the two tables, the path after them.
std::string cellEndPrintedTitle(const std::string& path);
std::string rocksStoppedPrintedTitle(const std::string& path);
// The heading line of the rocks-stopped table in the report and on its printed page.
inline constexpr const char* kRocksStoppedHeadingLine =
    "  X Interval                   Rocks Stopped  ";

// The rock line of the pages: "Spherical Rock:  1-ft dia., 86-lb" and the like; empty
// for an unknown shape.
std::string rockDescription(RockShape shape, double diameter, double length, double thickness,
                            double displayMass, UnitSystem units);
// The slope view's window caption during a run: path + "  -  " + the rock line.
std::string slopeViewCaption(const std::string& path, const std::string& rockLine);

} // namespace vexa::analysis
