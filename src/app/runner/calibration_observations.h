// What was seen on site, for a calibration: a CSV with a header naming its columns
//   kind,x,value,count,weight,release
// kind is one of
//   stop      a rock found at rest at x (value, count and weight left empty)
//   share     the share of the released rocks that went past x (value, 0 to 1; weight, 1
//             when empty)
//   bounce    the mean bounce height at the analysis point at x (value), seen on count
//   velocity  the mean velocity there (value), seen on count rocks
// A stop row may give the X its rock was released from (trial rolls), each release its
// own run. Only kind and x are required as columns; a # begins a comment line.
#pragma once

#include <string>
#include <vector>

namespace vexa::runner {

struct ShareObservation
{
    double x = 0;
    double share = 0;
    double weight = 1;
    int line = 0;
};

struct PointObservation
{
    bool velocity = false; // else the bounce height
    double x = 0;
    double mean = 0;
    double count = 1;
    int line = 0;
};

// The stops of the rocks released from one point.
struct ReleasedStops
{
    double release = 0;
    std::vector<double> stops; // sorted
    int line = 0;              // the first row's
};

struct Observations
{
    std::vector<double> stops;           // sorted; the rocks released from the input file's zone
    std::vector<ReleasedStops> released; // by release X
    std::vector<ShareObservation> shares;
    std::vector<PointObservation> points;
    bool empty() const
    {
        return stops.empty() && released.empty() && shares.empty() && points.empty();
    }
};

// Observation files are small: at most this many bytes.
inline constexpr std::size_t kMaxObservationFileBytes = std::size_t{16} << 20;

// false with error set ("stops.csv, line 4 (value): ...") when the file cannot be read
// or a row is not one of the above.
bool readObservations(const std::string& path, Observations& observations, std::string& error);

} // namespace vexa::runner
