// An observer that passes every call on to another: the base of observers that add one
// thing to a run (keep its records, count its paths) and leave the rest to the next.
#pragma once

#include "sim/run_observer.h"

namespace vexa::sim {

class ForwardingObserver : public RunObserver
{
  public:
    explicit ForwardingObserver(RunObserver& next) : next_(next) {}

    void runStarting(const std::string& caption, int firstCell, int lastCell) override
    {
        next_.runStarting(caption, firstCell, lastCell);
    }
    bool drawsPath() const override { return next_.drawsPath(); }
    void rockStarting(int rock, int numberOfRocks) override
    {
        next_.rockStarting(rock, numberOfRocks);
    }
    void pathPoint(double x, double y) override { next_.pathPoint(x, y); }
    void rockFinished() override { next_.rockFinished(); }
    void processPendingEvents() override { next_.processPendingEvents(); }
    bool fileClosed() override { return next_.fileClosed(); }
    bool endRequested() override { return next_.endRequested(); }
    bool confirmEnd() override { return next_.confirmEnd(); }
    void runComplete(const RunResults& results) override { next_.runComplete(results); }
    bool recordsRocks() const override { return next_.recordsRocks(); }
    void rockRecorded(const RockRecord& record) override { next_.rockRecorded(record); }

  protected:
    RunObserver& next() { return next_; }

  private:
    RunObserver& next_;
};

} // namespace vexa::sim
