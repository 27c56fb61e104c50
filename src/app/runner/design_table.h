// The design answer of a catchment study, design.csv: for each group of rows that differ
// only in ditch-width, the share of rocks retained before the shoulder point (1 - rocks
// passing / rocks released at the point that point-at-shoulder places) against the width,
// with its 5-95 % band over the replicates, and the width for 90, 95 and 99 % retained,
// interpolated linearly between the neighbouring widths. The width's band is where the
// band's edges cross the share: the upper edge gives the narrow end, the lower the wide.
#pragma once

#include "io/data_tables.h"

#include <optional>
#include <string>
#include <vector>

namespace vexa::runner {

struct RetainedPoint
{
    double width = 0;
    double retained = 0; // mean over the replicates
    double low = 0;      // 5 % of the replicates
    double high = 0;     // 95 %
};

struct DesignGroup
{
    std::string label; // the columns that tell the groups apart, "ditch-slope=6; diameter=2"
    std::vector<RetainedPoint> points; // by width
};

// The shares retained for which the width is given.
inline constexpr double kRetainedTargets[] = {0.90, 0.95, 0.99};

// The groups of the summary table's done rows with a ditch-width and a shoulder point;
// empty when there are none.
std::vector<DesignGroup> designGroups(const DataTable& summary);

// The width where the curve first reaches share (linear between widths), or nothing when
// the narrowest width already retains it or no width does.
std::optional<double> widthFor(const std::vector<RetainedPoint>& points, double share,
                               double RetainedPoint::*curve);

// The width cell of design.csv: the width, or "<=W" when the narrowest width W already
// retains the share, ">W" when the widest does not.
DataCell widthCell(const std::vector<RetainedPoint>& points, double share,
                   double RetainedPoint::*curve);

DataTable designTable(const std::vector<DesignGroup>& groups);

// Whether a study (or its summary) with these columns has a design answer: a ditch-width
// and a shoulder point.
bool studyHasDesignAnswer(const std::vector<std::string>& columns);

// The summary's rows gathered one at a time for designGroups, each with only the
// columns it reads (the row's settings and study columns, the rocks passing), so that a
// study of any size keeps little of its summary.
class DesignRows
{
  public:
    explicit DesignRows(const std::vector<std::string>& summaryColumns);
    void add(const std::vector<std::string>& summaryFields);
    std::vector<DesignGroup> groups() const { return designGroups(table_); }

  private:
    std::vector<size_t> kept_; // the summary's columns kept, none without a catchment
    DataTable table_;
};

// The names of a replicated column's band.
std::string bandLowName(const std::string& column);
std::string bandHighName(const std::string& column);

} // namespace vexa::runner
