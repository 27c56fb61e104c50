// Writing the results file, line by line in the record layout.
#include "io/results_file.h"

#include "analysis/chart_texts.h"

#include "io/results_file_fields.h"
#include "io/safe_write.h"
#include "model/display_forms.h"

namespace vexa {

namespace {

class LineWriter
{
  public:
    LineWriter& text(std::string_view t) { return field(quotedField(t)); }
    LineWriter& number(double x) { return field(fileNumberText(x)); }
    LineWriter& single(float x) { return field(fileSingleText(x)); }
    LineWriter& raw(std::string_view t) { return field(std::string(t)); }
    void end()
    {
        out_ += "\r\n";
        first_ = true;
    }
    std::string take() { return std::move(out_); }

  private:
    LineWriter& field(const std::string& f)
    {
        if (!first_)
            out_ += ',';
        out_ += f;
        first_ = false;
        return *this;
    }
    std::string out_;
    bool first_ = true;
};

void writeApBlock(LineWriter& w, const RunResults& r, int k)
{
    const AnalysisPointTally& t = r.tally[k];
    const AnalysisPointStatistics& s = r.statistics[k];
    w.number(r.analysisPointX[k]).number(t.groundY).end();
    w.number(t.count < 0 ? 0 : t.count).end();
    w.number(s.averageVelocity).number(s.averageEnergy).number(s.geometricMeanBounce).end();
    w.number(s.sdVelocity).number(s.sdEnergy).number(s.geometricSdBounce).end();
    w.number(t.maxVelocity).number(t.minVelocity).end();
    w.number(t.maxBounce).number(s.averageBounce).end();
    w.number(t.maxEnergy).end();
}

float firstValue(const ChartData& c)
{
    return c.points.empty() ? 0.0f : c.points.front().value;
}

// An unbuilt chart's page still shows the caption it was designed with.
void writeChartHead(LineWriter& w, const ChartData& c, const char* unfilledCaption = nullptr)
{
    w.text(unfilledCaption ? std::string_view(unfilledCaption) : std::string_view(c.caption))
        .text(c.bottomTitle)
        .end();
    w.number(c.setCount).number(static_cast<double>(c.points.size())).end();
}

void writeBounceBlock(LineWriter& w, const RunResults& r, int k)
{
    const ChartData& c = r.bounceChart[k];
    writeChartHead(w, c, r.hasData(k) ? nullptr : analysis::unfilledBounceCaption(k));
    if (!r.hasData(k)) {
        // The chart was never built: its current state, not read back.
        w.number(0).number(0).end();
        w.single(firstValue(c)).end();
        return;
    }
    w.number(r.bounceDistribution[k].highClass).number(r.bounceDistribution[k].lowClass).end();
    for (const ChartPoint& p : c.points)
        w.single(p.value).end();
}

void writeVelocityBlock(LineWriter& w, const RunResults& r, int k)
{
    const ChartData& c = r.velocityChart[k];
    writeChartHead(w, c, r.hasData(k) ? nullptr : analysis::unfilledVelocityCaption(k));
    if (!r.hasData(k)) {
        w.text(c.points.empty() ? std::string() : c.points.front().label).end();
        w.single(firstValue(c)).end();
        return;
    }
    for (const ChartPoint& p : c.points)
        w.text(p.label).end();
    for (const ChartPoint& p : c.points)
        w.single(p.value).end();
}

void writeAlongSlopeBlock(LineWriter& w, const ChartData& c)
{
    w.text(c.caption).text(c.bottomTitle).text(c.leftTitle).end();
    w.number(c.setCount).number(static_cast<double>(c.points.size())).end();
    for (const ChartPoint& p : c.points)
        w.text(p.label).end();
    for (const ChartPoint& p : c.points)
        w.single(p.value).end();
}

void writeTables(LineWriter& w, const RunResults& r)
{
    const CellEndTable& cellEnd = r.cellEndTable;
    const TextGrid& g = cellEnd.grid;
    w.text(cellEnd.caption).number(g.rows).end();
    for (int row = 1; row < g.rows; ++row) {
        for (int col = 1; col <= 5; ++col)
            w.text(col < g.columns ? g.at(row, col) : std::string()).end();
    }
    w.text(cellEnd.velocityUnitsLabel).text(cellEnd.bounceUnitsLabel).end();

    const RocksStoppedTable& stopped = r.rocksStoppedTable;
    const TextGrid& s = stopped.grid;
    w.text(stopped.caption).number(s.rows).end();
    for (int row = 1; row < s.rows; ++row) {
        for (int col = 0; col <= 1; ++col)
            w.text(col < s.columns ? s.at(row, col) : std::string()).end();
    }
}

bool pointExists(const RunResults& r, int k)
{
    return k == 1 || (r.analysisPointDefined[k] && r.tally[k].count >= 0);
}

} // namespace

std::string resultsFileBytes(const RunResults& r, const std::string& currentPath,
                             const std::string& remarks)
{
    LineWriter w;
    w.text(kResultsFileTitleLine).end();
    w.text(currentPath).text(r.rockDescription).end();
    w.text(remarks).end();
    writeApBlock(w, r, 1);
    const UnitTexts& units = unitTexts(r.units);
    w.text(units.velocity).text(units.energy).text(units.length).end();
    for (int k = 2; k <= 3; ++k) {
        if (!pointExists(r, k)) {
            w.raw(kAbsentMarker).end();
            continue;
        }
        w.number(r.analysisPointX[k]).end();
        writeApBlock(w, r, k);
    }
    for (int k = 1; k <= 3; ++k) {
        if (pointExists(r, k))
            writeBounceBlock(w, r, k);
    }
    for (int k = 1; k <= 3; ++k) {
        if (pointExists(r, k))
            writeVelocityBlock(w, r, k);
    }
    writeAlongSlopeBlock(w, r.bounceHeightGraph);
    writeAlongSlopeBlock(w, r.velocityGraph);
    writeTables(w, r);
    return w.take();
}

FileOutcome saveResultsFile(const std::string& path, const RunResults& results,
                            const std::string& currentPath, const std::string& remarks)
{
    return writeFileAtomically(path, resultsFileBytes(results, currentPath, remarks));
}

SaveAsWrite writeResultsFile(const RunResults& results, std::string& currentPath,
                             const std::string& remarks, SaveAsPlatform& platform)
{
    const SaveAsAnswer answer = saveAs(saveValuesFor(SaveFileKind::Results), currentPath, platform);
    SaveAsWrite result;
    result.replacedCurrentPath = answer.replacedCurrentPath;
    if (!answer.savePath)
        return result;
    const FileOutcome outcome = saveResultsFile(*answer.savePath, results, currentPath, remarks);
    reportWriteFailure(outcome, platform);
    result.written = outcome.ok();
    return result;
}

} // namespace vexa
