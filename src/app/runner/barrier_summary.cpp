// One paragraph per barrier: what reached it and what it did, its impacts' own 95 %
// values and maxima, and the design check.
#include "app/runner/barrier_summary.h"

#include "analysis/barrier_statistics.h"
#include "model/unit_system.h"

#include <iomanip>
#include <ostream>

namespace vexa::runner {

void printBarrierSummary(std::ostream& out, const RunResults& results)
{
    const UnitTexts& u = unitTexts(results.units);
    const size_t at95 = 3; // 50, 75, 90, 95, ...
    for (size_t i = 0; i < results.barriers.size() && i < results.barrierTally.size(); ++i) {
        const Barrier& b = results.barriers[i];
        const BarrierTally& t = results.barrierTally[i];
        const analysis::BarrierStatistics s = analysis::barrierStatistics(b, t);
        out << "\n" << b.name << " (" << barrierKindName(b.kind) << " at X = " << b.x << " "
            << u.length;
        if (b.kind != Barrier::Kind::Line)
            out << ", " << b.height << " " << u.length << " high";
        if (b.kind == Barrier::Kind::Fence)
            out << ", capacity " << b.capacity << " " << u.energy;
        out << "): " << t.reached << " rocks reached it";
        if (b.kind == Barrier::Kind::Fence)
            out << ", " << t.stopped << " stopped, " << t.passedThrough << " passed through, "
                << t.overtopped << " went over";
        else if (b.kind == Barrier::Kind::Wall)
            out << ", " << t.rebounded << " rebounded, " << t.overtopped << " went over";
        out << '\n';
        if (s.impactEnergy) {
            out << std::fixed << std::setprecision(2) << "  Impact height (" << u.length
                << "):  95% " << s.impactHeight->percentile[at95] << "  max. "
                << s.impactHeight->maximum << "\n  Impact energy (" << u.energy << "):  95% "
                << s.impactEnergy->percentile[at95] << "  max. " << s.impactEnergy->maximum
                << '\n'
                << std::defaultfloat << std::setprecision(6);
        }
        if (const char* check = analysis::designCheckText(s); *check)
            out << "  Design check (95 % values): " << check << '\n';
    }
}

} // namespace vexa::runner
