// Means and bands over a variant's replicates.
#include "app/runner/study_replicates.h"

#include "app/runner/design_table.h"
#include "app/runner/study_numbers.h"

#include <algorithm>
#include <cmath>

namespace vexa::runner {

namespace {

// The design values lie between Units and the file names.
size_t unitsIndex(const std::vector<std::string>& studyColumns)
{
    return 4 + 10 + 1 + summaryStudyColumns(studyColumns).size();
}
constexpr size_t kFileColumns = 2;

// A column of texts (a barrier's design check) over the replicates: the text they share,
// or each text with the number of replicates that gave it ("holds (7); fails: height (3)").
DataCell textsOf(const std::vector<StudySummaryRow>& replicates, size_t c)
{
    std::vector<std::pair<std::string, int>> counts;
    for (const StudySummaryRow& r : replicates) {
        const std::string& text = r.cells[c].text;
        const auto found = std::find_if(counts.begin(), counts.end(),
                                        [&](const auto& entry) { return entry.first == text; });
        if (found == counts.end())
            counts.emplace_back(text, 1);
        else
            ++found->second;
    }
    if (counts.size() == 1)
        return replicates.front().cells[c];
    std::string joined;
    for (const auto& [text, count] : counts)
        joined += (joined.empty() ? "" : "; ") + (text.empty() ? "none" : text) + " (" +
                  std::to_string(count) + ")";
    return DataCell::textCell(joined);
}

} // namespace

int replicatesOf(const StudyVariant& variant, int optionReplicates)
{
    if (variant.options.replicates > 0)
        return variant.options.replicates;
    return optionReplicates > 0 ? optionReplicates : 1;
}

bool replicatedStudy(const std::vector<std::string>& studyColumns, int optionReplicates)
{
    return optionReplicates > 0 ||
           std::find(studyColumns.begin(), studyColumns.end(), "replicates") != studyColumns.end();
}

double quantileOf(std::vector<double> values, double p)
{
    std::sort(values.begin(), values.end());
    const double at = p * static_cast<double>(values.size() - 1);
    const size_t below = static_cast<size_t>(std::floor(at));
    const size_t above = std::min(below + 1, values.size() - 1);
    return values[below] + (at - static_cast<double>(below)) * (values[above] - values[below]);
}

StudySummaryRow combineReplicates(const std::vector<StudySummaryRow>& replicates,
                                  const StudyVariant& variant,
                                  const std::vector<std::string>& studyColumns)
{
    const StudySummaryRow& first = replicates.front();
    const size_t units = unitsIndex(studyColumns);
    StudySummaryRow row;
    row.units = first.units;
    row.cells.assign(first.cells.begin(), first.cells.begin() + static_cast<long>(units) + 1);
    const int count = static_cast<int>(replicates.size());
    row.cells.push_back(DataCell::number(count));
    const std::string seed = std::to_string(variant.options.seed);
    row.cells.push_back(
        DataCell::textCell(count == 1 ? "program generator, seed " + seed
                                      : "xoshiro256** streams (seed " + seed + ", variant " +
                                            std::to_string(variant.number) + ", replicates 1-" +
                                            std::to_string(count) + ")"));
    for (size_t c = units + 1; c + kFileColumns < first.cells.size(); ++c) {
        std::vector<double> values;
        for (const StudySummaryRow& r : replicates) {
            if (const std::optional<double> v = plainNumber(r.cells[c].text))
                values.push_back(*v);
        }
        if (values.size() != replicates.size()) {
            row.cells.push_back(values.empty() ? textsOf(replicates, c) : DataCell::empty());
            row.cells.resize(row.cells.size() + 2);
            continue;
        }
        double sum = 0;
        for (double v : values)
            sum += v;
        row.cells.push_back(DataCell::number(sum / static_cast<double>(values.size())));
        row.cells.push_back(DataCell::number(quantileOf(values, 0.05)));
        row.cells.push_back(DataCell::number(quantileOf(values, 0.95)));
    }
    row.cells.insert(row.cells.end(), first.cells.end() - kFileColumns, first.cells.end());
    return row;
}

std::vector<std::string> replicatedColumns(const std::vector<std::string>& plainColumns)
{
    const auto units = std::find(plainColumns.begin(), plainColumns.end(), "Units");
    std::vector<std::string> columns(plainColumns.begin(), units + 1);
    columns.emplace_back("Replicates");
    columns.emplace_back("Streams");
    for (auto c = units + 1; c + static_cast<long>(kFileColumns) < plainColumns.end(); ++c) {
        columns.push_back(*c);
        columns.push_back(bandLowName(*c));
        columns.push_back(bandHighName(*c));
    }
    columns.insert(columns.end(), plainColumns.end() - kFileColumns, plainColumns.end());
    return columns;
}

} // namespace vexa::runner
