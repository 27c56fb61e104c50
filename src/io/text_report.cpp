// The text report, line by line.
#include "io/text_report.h"

#include "analysis/page_captions.h"
#include "analysis/statistics.h"
#include "io/results_file.h"
#include "io/safe_write.h"
#include "model/display_forms.h"
#include "model/number_rules.h"
#include "model/slope_rules.h"

namespace vexa {

namespace {

constexpr int kPrintZoneWidth = 14;

// One line of items; zone() applies the comma of the print statement.
class ReportLine
{
  public:
    ReportLine& item(const std::string& text)
    {
        text_ += text;
        return *this;
    }
    // A number standing alone: its padded form and one blank.
    ReportLine& number(double x) { return item(paddedNumberText(x) + " "); }
    ReportLine& zone()
    {
        advanceToNextPrintZone(text_);
        return *this;
    }
    std::string take() { return std::move(text_); }

  private:
    std::string text_;
};

class Report
{
  public:
    void line(std::string text)
    {
        out_ += text;
        out_ += "\r\n";
    }
    void line(ReportLine& l) { line(l.take()); }
    void blank(int n = 1)
    {
        for (int i = 0; i < n; ++i)
            out_ += "\r\n";
    }
    std::string take() { return std::move(out_); }

  private:
    std::string out_;
};

void writeInputSection(Report& r, const ReportTexts& t)
{
    const InputSpecifications& s = t.specifications;
    r.line("VEXA Input File -" + t.currentPath);
    r.blank(2);
    r.line("Input File Specifications");
    r.blank();
    for (const std::string& line : inputSpecificationLines(s, PointLabelStyle::Report))
        r.line(line);
    r.blank();
    r.line("Remarks:  " + s.remarks);
    r.blank(2);
    r.line("Cell Data");
    r.blank();
    r.line("Cell No.  S.R.  Tang. C.  Norm. C.   Begin X     Begin Y     End X     End Y");
    r.blank();
    const std::string gap(5, ' ');
    for (size_t i = 0; i < t.cells.size(); ++i) {
        const CellTexts& c = t.cells[i];
        ReportLine l;
        l.item(paddedNumberText(static_cast<double>(i + 1)) + gap + c[ColRoughness]);
        l.zone().item(c[ColTangential]).zone().item(c[ColNormal]);
        l.zone().item(c[ColBeginX]);
        l.zone().item(c[ColBeginY] + gap + c[ColEndX] + gap + c[ColEndY]);
        r.line(l);
    }
}

void writeRunSection(Report& r, const ReportTexts& t)
{
    const RunSettingTexts& s = t.settings;
    r.blank(3);
    r.line("VEXA Simulation Specifications:  Used with " + t.currentPath);
    r.blank(2);
    for (const std::string& line :
         simulationSpecificationLines(s, settingUnitLabels(t), t.runShape))
        r.line(line);
}

void writeTableSections(Report& r, const ReportTexts& t, const RunResults& results)
{
    const CellEndTable& cellEnd = results.cellEndTable;
    r.blank(3);
    r.line(analysis::cellEndPrintedTitle(t.currentPath));
    r.blank(2);
    ReportLine units;
    units.item(cellEnd.velocityUnitsLabel).zone().item(cellEnd.bounceUnitsLabel);
    r.line(units);
    r.blank(2);
    r.line("Cell #   Max. Vel.   Avg. Vel.   S.D. Vel.   Max. Bounce Ht.   Avg. Bounce Ht.");
    r.blank();
    const TextGrid& g = cellEnd.grid;
    for (int row = 1; row < g.rows; ++row) {
        ReportLine l;
        for (int col = 0; col < 6 && col < g.columns; ++col) {
            if (col > 0)
                l.zone();
            l.item(g.at(row, col));
        }
        r.line(l);
    }

    r.blank(3);
    r.line(analysis::rocksStoppedPrintedTitle(t.currentPath));
    r.blank(2);
    ReportLine head;
    head.zone().zone().item(analysis::kRocksStoppedHeadingLine);
    r.line(head);
    r.blank();
    for (std::string& l : rocksStoppedReportLines(results))
        r.line(std::move(l));
}

} // namespace

void advanceToNextPrintZone(std::string& line)
{
    const size_t next = (line.size() / kPrintZoneWidth + 1) * kPrintZoneWidth;
    line.append(next - line.size(), ' ');
}

std::vector<std::string> analysisPointReportLines(const ReportTexts& t, const RunResults& results,
                                                  int k)
{
    using analysis::Quantity;
    std::vector<std::string> lines;
    const AnalysisPointTally& tally = results.tally[k];
    const AnalysisPointStatistics& s = results.statistics[k];
    lines.push_back(analysis::analysisPointLine(k, results.analysisPointX[k], tally.groundY));
    if (tally.count <= 0) {
        lines.insert(lines.end(), 4, std::string());
        ReportLine l;
        l.zone().zone().item("NO ROCKS PAST ANALSYSIS POINT " + std::to_string(k));
        lines.push_back(l.take());
        return lines;
    }
    lines.emplace_back();
    lines.push_back("Total Rocks Passing Analysis Point: " + paddedNumberText(tally.count));
    lines.insert(lines.end(), 2, std::string());
    const std::string six(6, ' ');
    lines.push_back("Cumulative Probability" + six + "Velocity (" + t.velocityUnit + ")" + six +
                    "Energy (" + t.energyUnit + ")" + six + "Bounce Ht. (" + t.lengthUnit + ")");
    lines.emplace_back();
    for (const PercentileFactor& p : kPercentileFactors) {
        ReportLine l;
        l.item(std::string(9, ' ') + std::to_string(p.probability) + "%" + std::string(18, ' ') +
               numberText(roundHundredths(analysis::percentile(s, Quantity::Velocity, p.factor))));
        l.zone().number(roundWholeEnergy(analysis::percentile(s, Quantity::Energy, p.factor)));
        l.zone().number(roundHundredths(analysis::percentile(s, Quantity::Bounce, p.factor)));
        lines.push_back(l.take());
    }
    lines.insert(lines.end(), 3, std::string());
    ReportLine heads;
    heads.item("Velocity (" + t.velocityUnit + ")").zone();
    heads.item("Bounce Height (" + t.lengthUnit + ")").zone();
    heads.item("Kinetic Energy (" + t.energyUnit + ")");
    lines.push_back(heads.take());
    lines.emplace_back();
    const auto hundredths = [](double x) { return paddedNumberText(roundHundredths(x)); };
    const auto row = [&lines](const std::string& a, const std::string& b, const std::string& c) {
        ReportLine l;
        l.item(a).zone().item(b);
        if (!c.empty())
            l.zone().item(c);
        lines.push_back(l.take());
    };
    row("Maximum: " + hundredths(tally.maxVelocity), "Maximum: " + hundredths(tally.maxBounce),
        "  Maximum: " + paddedNumberText(floorToWhole(tally.maxEnergy)));
    row("Average: " + hundredths(s.averageVelocity), "Average: " + hundredths(s.averageBounce),
        "  Average: " + paddedNumberText(floorToWhole(s.averageEnergy)));
    row("Minimum: " + hundredths(tally.minVelocity),
        "G. Mean: " + hundredths(s.geometricMeanBounce),
        "  Std. Dev.: " + paddedNumberText(roundWholeEnergy(s.sdEnergy)));
    row("Std. Dev.: " + hundredths(s.sdVelocity), "Std. Dev.: " + hundredths(s.geometricSdBounce),
        "");
    return lines;
}

std::vector<std::string> rocksStoppedReportLines(const RunResults& results)
{
    std::vector<std::string> lines;
    const TextGrid& g = results.rocksStoppedTable.grid;
    for (int row = 1; row < g.rows && g.columns >= 2; ++row) {
        ReportLine l;
        l.zone().zone().item(g.at(row, 0) + std::string(19, ' ') + g.at(row, 1));
        lines.push_back(l.take());
    }
    return lines;
}

std::string textReportBytes(const ReportTexts& t, const RunResults& results)
{
    Report r;
    writeInputSection(r, t);
    writeRunSection(r, t);
    for (int k = 1; k <= kAnalysisPointCount; ++k) {
        if (k > 1 && (!results.analysisPointDefined[k] || results.tally[k].count < 0))
            continue;
        r.blank(3);
        r.line("VEXA Analysis Point " + std::to_string(k) + " Data - " + t.currentPath);
        r.blank(2);
        for (std::string& l : analysisPointReportLines(t, results, k))
            r.line(std::move(l));
        if (results.tally[k].count > 0) {
            r.blank(2);
            r.line("Remarks:  " + t.resultRemarks);
        }
    }
    writeTableSections(r, t, results);
    return r.take();
}

FileOutcome saveTextReport(const std::string& path, const ReportTexts& texts,
                           const RunResults& results)
{
    return writeFileAtomically(path, textReportBytes(texts, results));
}

SaveAsWrite writeTextReport(const ReportTexts& texts, const RunResults& results,
                            std::string& currentPath, SaveAsPlatform& platform)
{
    const SaveAsAnswer answer = saveAs(saveValuesFor(SaveFileKind::Report), currentPath, platform);
    SaveAsWrite result;
    result.replacedCurrentPath = answer.replacedCurrentPath;
    if (!answer.savePath)
        return result;
    ReportTexts written = texts;
    written.currentPath = currentPath;
    const FileOutcome outcome = saveTextReport(*answer.savePath, written, results);
    reportWriteFailure(outcome, platform);
    result.written = outcome.ok();
    return result;
}

std::vector<std::string> inputSpecificationLines(const InputSpecifications& specs,
                                                 PointLabelStyle style)
{
    std::vector<std::string> lines = {"Units of Measure:  " + specs.units,
                                      "Total Number of Cells:  " + specs.numberOfCells};
    for (size_t k = 0; k < specs.analysisPointX.size(); ++k) {
        const std::string point = std::to_string(k + 1);
        const std::string label = style == PointLabelStyle::Report
                                      ? "Analysis Point " + point + " X-Coordinate"
                                      : "Analysis Point X-Coordinate " + point;
        lines.push_back(label + ":  " + specs.analysisPointX[k]);
    }
    lines.push_back("Initial Y-Top Starting Zone Coordinate:  " + specs.initialYTop);
    lines.push_back("Initial Y-Base Starting Zone Coordinate:  " + specs.initialYBase);
    return lines;
}

ReportTexts reportTextsOf(std::string currentPath, const InputSpecifications& specifications,
                          std::vector<CellTexts> cells, const RunSettingTexts& settings,
                          std::string runShape, UnitSystem units)
{
    ReportTexts t;
    t.currentPath = std::move(currentPath);
    t.specifications = specifications;
    t.cells = std::move(cells);
    t.settings = settings;
    const UnitTexts& unit = unitTexts(units);
    t.velocityUnitLabel = unit.velocity;
    t.densityUnitLabel = unit.density;
    t.lengthUnitLabel = unit.length;
    t.runShape = std::move(runShape);
    t.resultRemarks = specifications.remarks;
    t.velocityUnit = unit.velocity;
    t.energyUnit = unit.energy;
    t.lengthUnit = unit.length;
    return t;
}

ReportTexts reportTextsForRun(const SlopeProject& project, const RunSettingTexts& settings,
                              const RunSettings& runSettings)
{
    std::vector<CellTexts> cells = project.cellTexts;
    const int n = wholeCellCount(project.specifications.numberOfCells);
    if (static_cast<size_t>(n) < cells.size())
        cells.resize(static_cast<size_t>(n));
    return reportTextsOf(project.currentPath, project.specifications, std::move(cells), settings,
                         runSettings.shape,
                         unitSystemFromCode(unitCode(project.specifications.units)));
}

} // namespace vexa
