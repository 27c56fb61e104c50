// What a run shows goes through this observer; the slope profile view is the one on
// screen. Every operation has a do-nothing default, so a plain RunObserver is the
// null observer: same results, no screen.
#pragma once

#include <cstddef>
#include <string>
#include <utility>

namespace vexa {
struct RunResults;
struct RockRecord;
} // namespace vexa

namespace vexa::sim {

class RunObserver
{
  public:
    virtual ~RunObserver() = default;

    // Once the run is set up: the caption and the drawing window of cells first..last.
    virtual void runStarting(const std::string& caption, int firstCell, int lastCell)
    {
        (void)caption;
        (void)firstCell;
        (void)lastCell;
    }
    // Asked once, after runStarting: false skips every pathPoint call of the run.
    virtual bool drawsPath() const { return false; }
    // Before each rock's first flight: rock r of n.
    virtual void rockStarting(int rock, int numberOfRocks)
    {
        (void)rock;
        (void)numberOfRocks;
    }
    // A coarse evaluation inside the drawing window; y is never below the surface.
    virtual void pathPoint(double x, double y)
    {
        (void)x;
        (void)y;
    }
    // Points of one rock, in order, as pathPoint would get them one by one: the engine
    // hands them so (sim/path_buffer.h), all of a rock's before its rockFinished, and an
    // observer may take them without a call each.
    virtual void pathPoints(const std::pair<double, double>* points, std::size_t count)
    {
        for (std::size_t i = 0; i < count; ++i)
            pathPoint(points[i].first, points[i].second);
    }
    // After each rock has stopped or left the slope: refresh the drawing once per rock.
    virtual void rockFinished() {}
    // Before every rock whose number is a multiple of 5.
    virtual void processPendingEvents() {}
    // Asked right after processPendingEvents: the file was closed meanwhile, so the
    // run must stop at once and touch nothing more.
    virtual bool fileClosed() { return false; }
    // Asked before every rock; while it is true the run asks confirmEnd.
    virtual bool endRequested() { return false; }
    // "Do you wish to end this simulation?": true for Yes. On No the observer clears
    // its request.
    virtual bool confirmEnd() { return false; }
    // Asked once before the first rock: true hands every rock's record to rockRecorded.
    // A run that is not asked for records follows its rocks without keeping them.
    virtual bool recordsRocks() const { return false; }
    // After each rock, before rockFinished.
    virtual void rockRecorded(const RockRecord& record) { (void)record; }
    // The run ended normally and its results are prepared (statistics, tables).
    virtual void runComplete(const RunResults& results) { (void)results; }
};

} // namespace vexa::sim
