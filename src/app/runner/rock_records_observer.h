// An observer that keeps every rock's record in a scratch file as the run goes and
// passes everything else on to the observer it wraps (progress, the PDF's slope picture).
#pragma once

#include "io/rock_record_scratch.h"
#include "sim/run_observer.h"

namespace vexa::runner {

class RockRecordsObserver : public sim::RunObserver
{
  public:
    RockRecordsObserver(sim::RunObserver& inner, RockRecordScratch& scratch)
        : inner_(inner), scratch_(scratch)
    {
    }

    void runStarting(const std::string& caption, int firstCell, int lastCell) override
    {
        inner_.runStarting(caption, firstCell, lastCell);
    }
    bool drawsPath() const override { return inner_.drawsPath(); }
    void rockStarting(int rock, int numberOfRocks) override
    {
        inner_.rockStarting(rock, numberOfRocks);
    }
    void pathPoint(double x, double y) override { inner_.pathPoint(x, y); }
    void rockFinished() override { inner_.rockFinished(); }
    void processPendingEvents() override { inner_.processPendingEvents(); }
    bool fileClosed() override { return inner_.fileClosed(); }
    bool endRequested() override { return inner_.endRequested(); }
    bool confirmEnd() override { return inner_.confirmEnd(); }
    void runComplete(const RunResults& results) override { inner_.runComplete(results); }

    bool recordsRocks() const override { return true; }
    void rockRecorded(const RockRecord& record) override
    {
        scratch_.append(record);
        inner_.rockRecorded(record);
    }

  private:
    sim::RunObserver& inner_;
    RockRecordScratch& scratch_;
};

} // namespace vexa::runner
