// Any bytes as a calibration's observations file. A file read is refused with a message
// or gives rows within their ranges: the stops (and each release point's) sorted and finite, the
// shares from 0 to 1 with weights of at least 0, the means above 0 with counts of at least 1.
#include "app/runner/calibration_observations.h"
#include "fuzz_support.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <string>
#include <string_view>

using vexa::fuzzing::require;
using namespace vexa::runner;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string path = (vexa::fuzzing::scratchFolder("observations") / "seen.csv").string();
    {
        std::ofstream file(path, std::ios::binary | std::ios::trunc);
        file.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
        require(file.good());
    }
    Observations seen;
    std::string error;
    const bool ok = readObservations(path, seen, error);
    require(ok == error.empty());
    if (!ok)
        return 0;
    require(!seen.empty());
    require(std::is_sorted(seen.stops.begin(), seen.stops.end()));
    for (const double x : seen.stops)
        require(std::isfinite(x));
    for (const ReleasedStops& g : seen.released) {
        require(std::isfinite(g.release) && !g.stops.empty());
        require(std::is_sorted(g.stops.begin(), g.stops.end()));
    }
    for (const ShareObservation& s : seen.shares)
        require(std::isfinite(s.x) && s.share >= 0 && s.share <= 1 && s.weight >= 0 &&
                std::isfinite(s.weight));
    for (const PointObservation& p : seen.points)
        require(std::isfinite(p.x) && p.mean > 0 && std::isfinite(p.mean) && p.count >= 1 &&
                std::isfinite(p.count));
    return 0;
}
