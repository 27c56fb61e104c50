// Results of a made-up run for the result page tests: chosen counts per analysis
// point (-1 absent, 0 passed by no rock), the rest derived by the analysis itself.
#pragma once

#include "analysis/prepare_results.h"
#include "model/display_forms.h"
#include "model/run_results.h"
#include "ui/results/install_results.h"
#include "ui/results/result_presenter.h"
#include "ui/shell/session.h"
#include "ui/slopeview/slope_profile_view.h"
#include "ui/support/find_control.h"

#include <QString>

#include <cmath>
#include <memory>
#include <ostream>

// Readable QString values in failure messages.
inline void PrintTo(const QString& text, std::ostream* os)
{
    *os << '"' << text.toStdString() << '"';
}

namespace vexa::test {

inline constexpr const char* kFixturePath = "C:\\SLOPES\\ROAD1.DAT";

// Rock r of n passing point k: velocity 10 + 2k + (r mod 4) ft/sec, bounce (r mod 3) + k/2 ft.
inline std::shared_ptr<RunResults> makeResults(int count1, int count2, int count3, int rocks = 20)
{
    auto results = std::make_shared<RunResults>();
    RunResults& r = *results;
    r.units = UnitSystem::US;
    r.filePath = kFixturePath;
    r.remarks = "Talus above the road";
    r.numberOfRocks = rocks;
    r.numberOfCells = 3;
    r.rockDescription = "Spherical Rock:  1-ft dia., 86-lb";
    r.rockShape = RockShape::Spherical;
    r.lastEndX = 200;
    r.slopeMaxX = 200;
    r.stoppedIntervalCount = 21;
    r.slopeBinScale = 60.0 / 200;
    const int counts[4] = {0, count1, count2, count3};
    for (int k = 1; k <= 3; ++k) {
        r.analysisPointX[k] = 50.0 * k;
        r.analysisPointDefined[k] = counts[k] >= 0;
        AnalysisPointTally& t = r.tally[k];
        t.groundY = 120.5 - 30 * k;
        t.minVelocity = 1000;
        t.rockBounce.assign(static_cast<size_t>(rocks) + 1, std::nullopt);
        t.rockVelocity.assign(static_cast<size_t>(rocks) + 1, std::nullopt);
        t.count = counts[k] < 0 ? 0 : counts[k];
        for (int i = 0; i < t.count; ++i) {
            const double v = 10 + 2 * k + (i % 4);
            const double h = (i % 3) + 0.5 * k;
            const double e = 0.5 * 2.67 * v * v;
            t.sumVelocity += v;
            t.sumVelocitySquared += v * v;
            t.maxVelocity = std::max(t.maxVelocity, v);
            t.minVelocity = std::min(t.minVelocity, v);
            t.sumBounce += h;
            t.maxBounce = std::max(t.maxBounce, h);
            const double lh = std::log10(std::max(h, 0.001));
            t.sumLogBounce += lh;
            t.sumLogBounceSquared += lh * lh;
            t.sumEnergy += e;
            t.sumEnergySquared += e * e;
            t.maxEnergy = std::max(t.maxEnergy, e);
            t.rockBounce[static_cast<size_t>(i)] = floorToWhole(std::max(h, 0.001) + 0.5);
            t.rockVelocity[static_cast<size_t>(i)] = floorToWhole(v + 0.5);
        }
    }
    r.cellEnd.assign(4, CellEndTally{});
    for (int c = 1; c <= 3; ++c) {
        r.cellEnd[static_cast<size_t>(c)].count = static_cast<std::int16_t>(c == 3 ? 0 : 6);
        r.cellEnd[static_cast<size_t>(c)].sumVelocity = 6 * 12.0;
        r.cellEnd[static_cast<size_t>(c)].sumVelocitySquared = 6 * 150.0;
        r.cellEnd[static_cast<size_t>(c)].maxVelocity = 14.6;
        r.cellEnd[static_cast<size_t>(c)].sumBounce = 6 * 2.9;
        r.cellEnd[static_cast<size_t>(c)].maxBounce = 3.5;
    }
    r.stoppedCount.assign(23, 0);
    r.stoppedCount[12] = rocks / 2;
    r.stoppedCount[19] = rocks - rocks / 2;
    for (int b = 0; b < kSlopeBinCount; ++b) {
        r.slopeMaxBounce[static_cast<size_t>(b)] = b < 60 ? 1 + (b % 7) * 0.4 : 0;
        r.slopeMaxVelocity[static_cast<size_t>(b)] = b < 60 ? 5 + b * 0.3 : 0;
    }
    analysis::prepareResults(r);
    return results;
}

// A session with its result pages, a slope view to go back to, and results shown
// from "View Results".
struct ResultSession
{
    explicit ResultSession(Platform& platform) : session(platform)
    {
        session.project.currentPath = kFixturePath;
        pages = &installResultScreens(session);
        session.screens().add<SlopeProfileView>([this] { return new SlopeProfileView(session); });
    }
    SlopeProfileView& view() { return session.screens().get<SlopeProfileView>(); }
    void viewResults(std::shared_ptr<RunResults> results)
    {
        // The counter as the last rock of the run left it.
        view().rockStarting(results->numberOfRocks, results->numberOfRocks);
        session.results = std::move(results);
        view().show();
        view().viewResults();
    }

    Session session;
    ResultPresenter* pages = nullptr;
};

} // namespace vexa::test
