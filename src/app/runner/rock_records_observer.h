// An observer that keeps every rock's record in a scratch file as the run goes and
// passes everything else on to the observer it wraps (progress, the PDF's slope picture).
#pragma once

#include "io/rock_record_scratch.h"
#include "sim/forwarding_observer.h"

namespace vexa::runner {

class RockRecordsObserver : public sim::ForwardingObserver
{
  public:
    RockRecordsObserver(sim::RunObserver& next, RockRecordScratch& scratch)
        : ForwardingObserver(next), scratch_(scratch)
    {
    }

    bool recordsRocks() const override { return true; }
    void rockRecorded(const RockRecord& record) override
    {
        scratch_.append(record);
        ForwardingObserver::rockRecorded(record);
    }

  private:
    RockRecordScratch& scratch_;
};

} // namespace vexa::runner
