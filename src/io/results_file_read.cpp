// Reading the results file in the order of its record layout.
#include "io/results_file.h"

#include "analysis/page_captions.h"
#include "analysis/result_tables.h"
#include "io/results_file_fields.h"
#include "model/display_forms.h"
#include "model/number_rules.h"

#include <cmath>
#include <cstdint>

namespace vexa {

namespace {

// A run never stores an infinity (it fails first), so one in a number field is as bad as
// a letter: it would reach the pages as NaN.
bool isFiniteNumber(std::string_view field)
{
    return isNumberField(field) && std::isfinite(numericValue(field));
}

// The longest the lines before any count can be: the title, path and remarks lines,
// and the captions, titles and fixed lines of the blocks, each of which may name a path.
constexpr std::uint64_t kFixedLinesBudget = 3 * (std::uint64_t{kMaxLineBytes} + 2) + 1024 * 16384;
// Each line a declared count adds (a chart label or value, a table text) is a short
// number or text; this is their longest average, with room to spare.
constexpr std::uint64_t kCountedLineBytes = 64;

// Walks the file line by line. A line ends with LF (CR LF or a lone LF); the last
// line may lack its end, which means the file was cut there when it does not parse.
class ResultsReader
{
  public:
    explicit ResultsReader(LineReader& in) : in_(in) { in_.setBudget(kFixedLinesBudget); }

    FileOutcome failure() const { return failure_; }
    bool failed() const { return !failure_.ok(); }

    // The file's counts tell how many more lines it holds.
    void expectLines(int lines) { in_.addToBudget(std::uint64_t(lines) * kCountedLineBytes); }

    bool nextLine(std::string_view& line)
    {
        if (failed())
            return false;
        switch (in_.next(line)) {
        case LineReader::Read::Line:
            break;
        case LineReader::Read::End:
            return fail(FileCondition::ReadPastEnd);
        case LineReader::Read::TooLong:
            return fail(FileCondition::BadFormat);
        case LineReader::Read::Failed:
            failure_ = in_.failure();
            return false;
        }
        lastLineCut_ = in_.lastLineCut();
        if (lastLineCut_ && !line.empty() && line.back() == '\r')
            line.remove_suffix(1);
        return true;
    }

    // The last table ends the file: a line after it means its count disagrees with its
    // rows.
    bool atEnd()
    {
        std::string_view line;
        if (nextLine(line))
            return fail(FileCondition::BadFormat);
        if (failure_.condition == FileCondition::ReadPastEnd)
            failure_ = {};
        return !failed();
    }

    bool skipLines(int n)
    {
        std::string_view line;
        for (int i = 0; i < n; ++i) {
            if (!nextLine(line))
                return false;
        }
        return true;
    }

    // A malformed line: a cut last line means the file ended too early.
    bool badLine()
    {
        return fail(lastLineCut_ ? FileCondition::ReadPastEnd : FileCondition::BadFormat);
    }

    bool text(std::string& out)
    {
        std::string_view line;
        if (!nextLine(line))
            return false;
        return singleTextField(line, out) || badLine();
    }

    // A line of fields; `pattern` holds 'T' for a text and 'N' for a number.
    bool fields(std::string_view pattern, std::vector<ResultsField>& out)
    {
        std::string_view line;
        if (!nextLine(line))
            return false;
        if (!splitResultsFields(line, out) || out.size() != pattern.size())
            return badLine();
        for (size_t i = 0; i < pattern.size(); ++i) {
            const bool wantText = pattern[i] == 'T';
            if (out[i].quoted != wantText || (!wantText && !isFiniteNumber(out[i].text)))
                return badLine();
        }
        return true;
    }

    bool number(double& x)
    {
        std::vector<ResultsField> f;
        if (!fields("N", f))
            return false;
        x = numericValue(f[0].text);
        return true;
    }

    // A count of lines or points: a whole number that fits 16 bits, unless the table
    // may hold more rows.
    bool count(const ResultsField& f, int& n, int most = 32767)
    {
        const double v = std::nearbyint(numericValue(f.text));
        if (!(v >= 0 && v <= most))
            return badLine();
        n = static_cast<int>(v);
        return true;
    }

  private:
    bool fail(FileCondition c)
    {
        if (!failed())
            failure_ = {c, 0};
        return false;
    }

    LineReader& in_;
    bool lastLineCut_ = false;
    FileOutcome failure_;
};

double value(const ResultsField& f)
{
    return numericValue(f.text);
}

// Whole numbers that the pages hold in 16 or 32 bits, kept in range whatever the file says.
std::int16_t int16Of(double x)
{
    return static_cast<std::int16_t>(std::nearbyint(std::fmax(-32768.0, std::fmin(x, 32767.0))));
}
int classOf(double x)
{
    return static_cast<int>(std::nearbyint(std::fmax(-1e9, std::fmin(x, 1e9))));
}

// AP block lines 2 to 7, after its X and groundY.
bool readApBlockRest(ResultsReader& in, RunResults& r, int k)
{
    AnalysisPointTally& t = r.tally[k];
    AnalysisPointStatistics& s = r.statistics[k];
    std::vector<ResultsField> f;
    // A run counts at most 32767 rocks; an empty count field reads as 0.
    if (!in.fields("N", f) || !in.count(f[0], t.count))
        return false;
    if (!in.fields("NNN", f))
        return false;
    s.averageVelocity = value(f[0]);
    s.averageEnergy = value(f[1]);
    s.geometricMeanBounce = value(f[2]);
    if (!in.fields("NNN", f))
        return false;
    s.sdVelocity = value(f[0]);
    s.sdEnergy = value(f[1]);
    s.geometricSdBounce = value(f[2]);
    if (!in.fields("NN", f))
        return false;
    t.maxVelocity = value(f[0]);
    t.minVelocity = value(f[1]);
    if (!in.fields("NN", f))
        return false;
    t.maxBounce = value(f[0]);
    s.averageBounce = value(f[1]);
    if (!in.number(t.maxEnergy))
        return false;
    s.velocityClassLow = roundWhole(t.minVelocity);
    s.velocityClassHigh = roundWhole(t.maxVelocity);
    s.bounceClassHigh = roundWhole(t.maxBounce);
    return true;
}

bool readApBlock(ResultsReader& in, RunResults& r, int k)
{
    std::vector<ResultsField> f;
    if (!in.fields("NN", f))
        return false;
    r.analysisPointX[k] = value(f[0]);
    r.tally[k].groundY = value(f[1]);
    return readApBlockRest(in, r, k);
}

// The X line of point 2 or 3: the absent marker, the X alone before the block, or (as
// a field-wise writer may have left it) the block's first line itself.
bool readOptionalPoint(ResultsReader& in, RunResults& r, int k)
{
    std::string_view line;
    if (!in.nextLine(line))
        return false;
    std::vector<ResultsField> f;
    if (!splitResultsFields(line, f) || f.empty() || f.size() > 2 || f[0].quoted)
        return in.badLine();
    if (f.size() == 1 && f[0].text == kAbsentMarker) {
        r.analysisPointDefined[k] = false;
        r.analysisPointX[k] = 0;
        r.tally[k].count = -1;
        return true;
    }
    for (const ResultsField& field : f) {
        if (field.quoted || !isFiniteNumber(field.text))
            return in.badLine();
    }
    r.analysisPointDefined[k] = true;
    r.analysisPointX[k] = value(f[0]);
    if (f.size() == 2) {
        r.tally[k].groundY = value(f[1]);
        return readApBlockRest(in, r, k);
    }
    return readApBlock(in, r, k);
}

bool readChartHead(ResultsReader& in, ChartData& c, int& n)
{
    std::vector<ResultsField> f;
    if (!in.fields("TT", f))
        return false;
    c.caption = f[0].text;
    c.bottomTitle = f[1].text;
    if (!in.fields("NN", f) || !in.count(f[1], n))
        return false;
    in.expectLines(2 * n); // at most a label and a value a point
    c.setCount = int16Of(value(f[0]));
    c.drawSetting = 2;
    c.leftTitle = "Frequency";
    c.points.clear();
    return true;
}

bool readValues(ResultsReader& in, ChartData& c, int n, bool colour)
{
    c.points.resize(static_cast<size_t>(n));
    for (ChartPoint& p : c.points) {
        double v = 0;
        if (!in.number(v))
            return false;
        // A run never stores a chart value beyond single precision.
        p.value = toSinglePrecision(v);
        if (!std::isfinite(p.value))
            return in.badLine();
        if (colour)
            p.colour = 9;
    }
    return true;
}

bool readBounceBlock(ResultsReader& in, RunResults& r, int k)
{
    if (!r.hasData(k))
        return in.skipLines(4);
    ChartData& c = r.bounceChart[k];
    int n = 0;
    std::vector<ResultsField> f;
    if (!readChartHead(in, c, n) || !in.fields("NN", f))
        return false;
    BounceDistribution& d = r.bounceDistribution[k];
    d.highClass = classOf(value(f[0]));
    d.lowClass = classOf(value(f[1]));
    d.counts.clear();
    if (!readValues(in, c, n, true))
        return false;
    const long long classes = static_cast<long long>(d.highClass) - d.lowClass + 1;
    for (long long p = 1; p <= classes && p <= n; ++p)
        c.points[static_cast<size_t>(p - 1)].label =
            paddedNumberText(static_cast<double>(d.lowClass + p - 1));
    return true;
}

bool readVelocityBlock(ResultsReader& in, RunResults& r, int k)
{
    if (!r.hasData(k))
        return in.skipLines(4);
    ChartData& c = r.velocityChart[k];
    int n = 0;
    if (!readChartHead(in, c, n))
        return false;
    std::vector<std::string> labels(static_cast<size_t>(n));
    for (std::string& label : labels) {
        if (!in.text(label))
            return false;
    }
    if (!readValues(in, c, n, true))
        return false;
    for (int p = 0; p < n; ++p)
        c.points[static_cast<size_t>(p)].label = std::move(labels[static_cast<size_t>(p)]);
    return true;
}

bool readAlongSlopeBlock(ResultsReader& in, ChartData& c)
{
    std::vector<ResultsField> f;
    if (!in.fields("TTT", f))
        return false;
    ChartData read;
    read.caption = f[0].text;
    read.bottomTitle = f[1].text;
    read.leftTitle = f[2].text;
    read.drawSetting = 2;
    int n = 0;
    if (!in.fields("NN", f) || !in.count(f[1], n))
        return false;
    in.expectLines(2 * n);
    read.setCount = int16Of(value(f[0]));
    std::vector<std::string> labels(static_cast<size_t>(n));
    for (std::string& label : labels) {
        if (!in.text(label))
            return false;
    }
    if (!readValues(in, read, n, false))
        return false;
    for (int p = 0; p < n; ++p)
        read.points[static_cast<size_t>(p)].label = std::move(labels[static_cast<size_t>(p)]);
    c = std::move(read);
    return true;
}

bool readTables(ResultsReader& in, RunResults& r)
{
    std::vector<ResultsField> f;
    int rows = 0;
    if (!in.fields("TN", f) || !in.count(f[1], rows))
        return false;
    if (rows < 1)
        return in.badLine();
    in.expectLines(5 * (rows - 1));
    CellEndTable& cellEnd = r.cellEndTable;
    cellEnd.caption = f[0].text;
    cellEnd.grid.resize(rows, 6);
    cellEnd.readFromResultsFile = true;
    for (int row = 1; row < rows; ++row) {
        for (int col = 1; col <= 5; ++col) {
            if (!in.text(cellEnd.grid.at(row, col)))
                return false;
        }
    }
    analysis::writeCellEndHeadings(cellEnd.grid);
    if (!in.fields("TT", f))
        return false;
    cellEnd.velocityUnitsLabel = f[0].text;
    cellEnd.bounceUnitsLabel = f[1].text;

    int stoppedRows = 0;
    // A heading row and up to one row more than the intervals of the longest slope.
    if (!in.fields("TN", f) || !in.count(f[1], stoppedRows, kMaxStoppedIntervals + 2))
        return false;
    if (stoppedRows < 1)
        return in.badLine();
    in.expectLines(2 * (stoppedRows - 1));
    RocksStoppedTable& stopped = r.rocksStoppedTable;
    stopped.caption = f[0].text;
    stopped.grid.resize(stoppedRows, 2);
    for (int row = 1; row < stoppedRows; ++row) {
        for (int col = 0; col <= 1; ++col) {
            if (!in.text(stopped.grid.at(row, col)))
                return false;
        }
    }
    analysis::writeRocksStoppedHeadings(stopped.grid);
    return in.atEnd();
}

void fillFirstPage(const RunResults& r, ResultsFilePageTexts& pages)
{
    pages.firstPageIsNoData = !r.hasData(1);
    pages.firstPageCaption = analysis::dataPageCaption(1, pages.currentPath);
    pages.analysisPointLine =
        analysis::analysisPointLine(1, r.analysisPointX[1], r.tally[1].groundY);
    pages.titleBox = analysis::pointTitle(1);
    pages.noDataBanner = pages.firstPageIsNoData ? analysis::noRocksPastBanner(1) : "";
}

bool readAll(ResultsReader& in, RunResults& r, ResultsFilePageTexts& pages)
{
    std::string_view ignored;
    std::vector<ResultsField> f;
    if (!in.nextLine(ignored) || !in.fields("TT", f))
        return false;
    pages.currentPath = f[0].text;
    pages.rockDescription = f[1].text;
    r.filePath = pages.currentPath;
    r.rockDescription = pages.rockDescription;
    if (!in.text(pages.remarks))
        return false;
    r.remarks = pages.remarks;

    r.analysisPointDefined[1] = true;
    if (!readApBlock(in, r, 1) || !in.fields("TTT", f))
        return false;
    pages.velocityUnit = f[0].text;
    pages.energyUnit = f[1].text;
    pages.lengthUnit = f[2].text;
    if (pages.velocityUnit == unitTexts(UnitSystem::Metric).velocity)
        r.units = UnitSystem::Metric;
    else if (pages.velocityUnit == unitTexts(UnitSystem::US).velocity)
        r.units = UnitSystem::US;

    for (int k = 2; k <= 3; ++k) {
        if (!readOptionalPoint(in, r, k))
            return false;
    }
    for (int k = 1; k <= 3; ++k) {
        if (r.analysisPointDefined[k] && !readBounceBlock(in, r, k))
            return false;
    }
    for (int k = 1; k <= 3; ++k) {
        if (r.analysisPointDefined[k] && !readVelocityBlock(in, r, k))
            return false;
    }
    if (!readAlongSlopeBlock(in, r.bounceHeightGraph) ||
        !readAlongSlopeBlock(in, r.velocityGraph) || !readTables(in, r))
        return false;
    fillFirstPage(r, pages);
    return true;
}

} // namespace

FileOutcome readResultsFile(LineReader& file, RunResults& results, ResultsFilePageTexts& pages)
{
    ResultsReader in(file);
    readAll(in, results, pages);
    return in.failure();
}

FileOutcome readResultsFile(std::string_view bytes, RunResults& results,
                            ResultsFilePageTexts& pages)
{
    LineReader in(bytes);
    return readResultsFile(in, results, pages);
}

FileOutcome readResultsFileAt(const std::string& path, RunResults& results,
                              ResultsFilePageTexts& pages)
{
    LineReader in;
    if (const FileOutcome opened = in.open(path); !opened.ok())
        return opened;
    return readResultsFile(in, results, pages);
}

} // namespace vexa
