// Small slopes, settings and observers built in code for the engine tests.
#pragma once

#include "model/run_results.h"
#include "model/run_settings.h"
#include "model/slope_project.h"
#include "sim/random_source.h"
#include "sim/run_observer.h"

#include <deque>
#include <initializer_list>
#include <string>
#include <vector>

namespace vexa::testing {

struct CellRow
{
    double beginX, beginY, endX, endY;
    double roughness = 0.1;
    double tangential = 0.8;
    double normal = 0.3;
};

inline SlopeProject makeProject(const std::string& units, std::initializer_list<CellRow> cells,
                                const std::string& yTop, const std::string& yBase,
                                const std::string& ap1, const std::string& ap2 = "",
                                const std::string& ap3 = "")
{
    SlopeProject p;
    p.specifications.units = units;
    p.specifications.numberOfCells = std::to_string(cells.size());
    p.specifications.analysisPointX[0] = ap1;
    p.specifications.analysisPointX[1] = ap2;
    p.specifications.analysisPointX[2] = ap3;
    p.specifications.initialYTop = yTop;
    p.specifications.initialYBase = yBase;
    p.specifications.remarks = "test slope";
    p.currentPath = "C:\\SLOPES\\TEST.DAT";
    p.makeCells(static_cast<int>(cells.size()));
    int i = 1;
    for (const CellRow& c : cells) {
        SlopeCell& s = p.cells[static_cast<size_t>(i++)];
        s.beginX = c.beginX;
        s.beginY = static_cast<float>(c.beginY);
        s.endX = c.endX;
        s.endY = c.endY;
        s.surfaceRoughness = c.roughness;
        s.tangentialCoefficient = c.tangential;
        s.normalCoefficient = c.normal;
    }
    return p;
}

inline RunSettings sphere(int rocks, double diameter, double vx, double vy, double density,
                          int lastCell = 1)
{
    RunSettings s;
    s.numberOfRocks = rocks;
    s.startXVelocity = vx;
    s.startYVelocity = vy;
    s.rockDensity = density;
    s.shape = "Spherical";
    s.diameter = diameter;
    s.startingCellNumber = 1;
    s.endingCellNumber = lastCell;
    return s;
}

// Hands out chosen numbers, then 0.5; counts the draws.
class ScriptedRandom : public sim::RandomSource
{
  public:
    explicit ScriptedRandom(std::initializer_list<float> values = {}) : values_(values) {}
    float next() override
    {
        ++draws;
        if (values_.empty())
            return 0.5f;
        const float v = values_.front();
        values_.pop_front();
        return v;
    }
    int draws = 0;

  private:
    std::deque<float> values_;
};

// Records what the run tells it and answers from its settings.
class RecordingObserver : public sim::RunObserver
{
  public:
    struct Point
    {
        double x, y;
    };
    void runStarting(const std::string& c, int first, int last) override
    {
        caption = c;
        firstCell = first;
        lastCell = last;
        log.push_back("start");
    }
    bool drawsPath() const override { return draw; }
    void rockStarting(int rock, int n) override
    {
        log.push_back("rock " + std::to_string(rock) + "/" + std::to_string(n));
        if (rock == escAtRock)
            escPressed = true;
        if (rock == closeAtRock)
            closePending = true;
    }
    void pathPoint(double x, double y) override { points.push_back({x, y}); }
    void rockFinished() override { log.push_back("finished"); }
    void processPendingEvents() override
    {
        log.push_back("events");
        if (escPressed)
            escNoticed = true;
        if (closePending)
            closed = true;
    }
    bool fileClosed() override { return closed; }
    bool endRequested() override { return escNoticed; }
    bool confirmEnd() override
    {
        log.push_back("confirm");
        escNoticed = escPressed = false;
        return answerYes;
    }
    void runComplete(const RunResults&) override { log.push_back("complete"); }

    bool draw = false;
    int escAtRock = 0;
    int closeAtRock = 0;
    bool answerYes = false;
    std::string caption;
    int firstCell = 0;
    int lastCell = 0;
    std::vector<std::string> log;
    std::vector<Point> points;

  private:
    bool escPressed = false;
    bool escNoticed = false;
    bool closePending = false;
    bool closed = false;
};

// Every tally the run collects, compared bit for bit.
inline bool sameCollected(const RunResults& a, const RunResults& b)
{
    for (int k = 1; k <= 3; ++k) {
        const AnalysisPointTally& x = a.tally[k];
        const AnalysisPointTally& y = b.tally[k];
        if (x.count != y.count || x.groundY != y.groundY || x.sumVelocity != y.sumVelocity ||
            x.sumVelocitySquared != y.sumVelocitySquared || x.maxVelocity != y.maxVelocity ||
            x.minVelocity != y.minVelocity || x.sumBounce != y.sumBounce ||
            x.maxBounce != y.maxBounce || x.sumLogBounce != y.sumLogBounce ||
            x.sumLogBounceSquared != y.sumLogBounceSquared || x.sumEnergy != y.sumEnergy ||
            x.sumEnergySquared != y.sumEnergySquared || x.maxEnergy != y.maxEnergy ||
            x.rockBounce != y.rockBounce || x.rockVelocity != y.rockVelocity)
            return false;
    }
    if (a.cellEnd.size() != b.cellEnd.size())
        return false;
    for (size_t c = 0; c < a.cellEnd.size(); ++c) {
        const CellEndTally& x = a.cellEnd[c];
        const CellEndTally& y = b.cellEnd[c];
        if (x.count != y.count || x.sumVelocity != y.sumVelocity ||
            x.sumVelocitySquared != y.sumVelocitySquared || x.maxVelocity != y.maxVelocity ||
            x.sumBounce != y.sumBounce || x.maxBounce != y.maxBounce)
            return false;
    }
    return a.slopeMaxBounce == b.slopeMaxBounce && a.slopeMaxVelocity == b.slopeMaxVelocity &&
           a.stoppedCount == b.stoppedCount;
}

} // namespace vexa::testing
