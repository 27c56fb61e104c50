// The results as plain tables of numbers for spreadsheets and scripts: a header row of
// names with units, then the rows. Numbers are the values behind the pages (the
// doubles of the statistics and tallies, the single-precision chart counts), in their
// shortest round-trip form, not the pages' rounded texts.
#pragma once

#include "analysis/retention_curve.h"
#include "model/run_results.h"

#include <string>
#include <vector>

namespace vexa {

struct DataCell
{
    enum class Kind { Number, Text, Empty };
    Kind kind = Kind::Empty;
    std::string text;

    static DataCell number(double x);
    static DataCell number(float x);
    static DataCell number(int x);
    static DataCell textCell(std::string t) { return {Kind::Text, std::move(t)}; }
    static DataCell empty() { return {}; }
};

struct DataTable
{
    std::string name; // the file stem: "statistics", "bounce-distribution-1", ...
    std::vector<std::string> columns;
    std::vector<std::vector<DataCell>> rows;
};

// A column name with its unit: "Max. Velocity (ft/sec)".
std::string columnWithUnit(const std::string& name, const char* unit);

// statistics, bounce-distribution-K and velocity-distribution-K for each point with
// data, along-slope, cell-end, rocks-stopped and runout, in that order. Call with the
// distributions of every point with data built (the runner builds points 2 and 3).
// Then rock-percentiles after statistics, energy-distribution-K after each point's velocity
// distribution, and runout-curve and runout-distances at the end (tables of the rocks' own
// values, io/design_data_tables.h), and barriers when the run had some.
std::vector<DataTable> resultDataTables(const RunResults& results,
                                        const analysis::RetentionOptions& retention = {});

} // namespace vexa
