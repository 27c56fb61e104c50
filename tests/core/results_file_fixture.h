// Hand-made results of a small U.S. run, with the values of the worked examples of the
// results file and the text report: analysis point 1 passed by 87 rocks.
#pragma once

#include "model/display_forms.h"
#include "model/run_results.h"

#include <string>
#include <vector>

namespace vexa::testing {

inline ChartData chart(const std::string& caption, const std::string& bottom,
                       const std::vector<std::string>& labels, const std::vector<float>& values,
                       std::int16_t colour)
{
    ChartData c;
    c.caption = caption;
    c.bottomTitle = bottom;
    c.drawSetting = 2;
    c.setCount = 1;
    for (size_t i = 0; i < values.size(); ++i)
        c.points.push_back({i < labels.size() ? labels[i] : std::string(), values[i], colour});
    return c;
}

inline void setPoint(RunResults& r, int k, double x, double groundY, int count)
{
    r.analysisPointDefined[k] = true;
    r.analysisPointX[k] = x;
    r.tally[k].groundY = groundY;
    r.tally[k].count = count;
}

inline void setWorkedExampleStatistics(RunResults& r, int k)
{
    AnalysisPointTally& t = r.tally[k];
    AnalysisPointStatistics& s = r.statistics[k];
    s.averageVelocity = 21.4567890123457;
    s.averageEnergy = 1234.56789012346;
    s.geometricMeanBounce = 1.83412345678901;
    s.sdVelocity = 3.2104;
    s.sdEnergy = 456.7;
    s.geometricSdBounce = 1.9;
    t.maxVelocity = 28.77;
    t.minVelocity = 14.03;
    t.maxBounce = 6.52;
    s.averageBounce = 2.41;
    t.maxEnergy = 2410.5;
}

inline RunResults workedExampleResults(const std::string& path = "C:\\SLOPES\\ROAD1.DAT")
{
    RunResults r;
    r.units = UnitSystem::US;
    r.filePath = path;
    r.rockDescription = "Spherical Rock:  1-ft dia., 131-lb";
    r.remarks = "Talus above the road";
    setPoint(r, 1, 150, 86.25, 87);
    setWorkedExampleStatistics(r, 1);
    for (int k = 2; k <= 3; ++k) {
        r.analysisPointDefined[k] = false;
        r.tally[k].count = -1;
    }
    r.bounceDistribution[1].lowClass = 1;
    r.bounceDistribution[1].highClass = 7;
    r.bounceChart[1] =
        chart("A.P. 1 Bounce Height Distribution  -  " + path, "Bounce Height (ft)",
              {" 1", " 2", " 3", " 4", " 5", " 6", " 7"}, {12, 30, 21, 13, 6, 4, 1}, 9);
    std::vector<std::string> labels;
    std::vector<float> values;
    for (int v = 14; v <= 29; ++v) {
        labels.push_back(paddedNumberText(v));
        values.push_back(static_cast<float>(v == 14 ? 3 : v == 29 ? 1 : (v % 7)));
    }
    r.velocityChart[1] =
        chart("A.P. 1 Velocity Distribution  -  " + path, "Velocity (ft/sec)", labels, values, 9);

    std::vector<std::string> slopeLabels;
    std::vector<float> bounce, speed;
    for (int k = 0; k < 63; ++k) {
        slopeLabels.push_back(paddedNumberText(floorToWhole(310.0 * (k / 62.0))));
        bounce.push_back(k == 1 ? 3.456789f : static_cast<float>(k % 5) * 0.25f);
        speed.push_back(static_cast<float>(k) * 0.5f);
    }
    r.bounceHeightGraph = chart("Bounce Height Graph  -  " + path,
                                "Horizontal Distance Along Slope (ft)", slopeLabels, bounce, 0);
    r.bounceHeightGraph.leftTitle = "Maximum Bounce Height (ft)";
    r.velocityGraph = chart("Velocity Graph  -  " + path, "Horizontal Distance Along Slope (ft)",
                            slopeLabels, speed, 0);
    r.velocityGraph.leftTitle = "Maximum Velocity (ft/sec)";

    CellEndTable& cellEnd = r.cellEndTable;
    cellEnd.caption = "Data Collected at End of Each Cell  -  " + path;
    cellEnd.grid.resize(4, 6);
    const char* rows[3][6] = {{" 1", " 24", " 20", " 2.15", " 6", " 2"},
                              {" 2", " 31", " 27", " 3.5", " 4", " 1"},
                              {" 3", "No rocks", "past end of cell", "", "", ""}};
    for (int row = 1; row <= 3; ++row)
        for (int col = 0; col < 6; ++col)
            cellEnd.grid.at(row, col) = rows[row - 1][col];
    const char* heads[6] = {"Cell No.",           "Max. Velocity",      "Avg. Velocity",
                            "Std. Dev. Velocity", "Max. Bounce Height", "Avg. Bounce Height"};
    for (int col = 0; col < 6; ++col)
        cellEnd.grid.at(0, col) = heads[col];
    cellEnd.velocityUnitsLabel = "Velocity Units: ft/sec";
    cellEnd.bounceUnitsLabel = "Bounce Height Units: ft";

    RocksStoppedTable& stopped = r.rocksStoppedTable;
    stopped.caption = "Rocks Stopped  -  " + path;
    stopped.grid.resize(3, 2);
    stopped.grid.at(0, 0) = "X Interval";
    stopped.grid.at(0, 1) = "Rocks Stopped";
    stopped.grid.at(1, 0) = " 0 To  10 ft";
    stopped.grid.at(1, 1) = " 0";
    stopped.grid.at(2, 0) = " 10 To  15 ft";
    stopped.grid.at(2, 1) = " 87";
    return r;
}

} // namespace vexa::testing
