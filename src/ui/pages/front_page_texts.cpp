// The report's own first pages as texts: the title page and the assumptions, what a
// reviewer needs to reproduce and judge the run, and the design summary, the numbers a
// barrier or ditch is chosen from, the rocks' own beside the fitted.
#include "ui/pages/front_page_texts.h"

#include "analysis/empirical_percentiles.h"
#include "analysis/statistics.h"
#include "model/display_forms.h"
#include "model/program_version.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace vexa {

namespace {

QString number(double x)
{
    return QString::fromStdString(numberText(x));
}

QString orDash(const std::string& text)
{
    return text.empty() ? QStringLiteral("-") : QString::fromLatin1(text.c_str());
}

// The generator and its seed, enough to repeat the run.
QString generatorText(const RunDescription& run)
{
    const QString seed = QString::number(static_cast<qulonglong>(run.seed));
    if (!run.streams)
        return QStringLiteral("the program's generator, seed %1").arg(seed);
    return QStringLiteral("xoshiro256** streams, seed %1, variant %2, replicate %3")
        .arg(seed, QString::number(static_cast<qulonglong>(run.variant)),
             QString::number(static_cast<qulonglong>(run.replicate)));
}

QString fixed(double x)
{
    return QString::number(x, 'f', std::abs(x) >= 1000 ? 0 : 2);
}

// The fitted value of the program's statistics page at `percent`, when it gives one.
std::optional<double> fitted(const AnalysisPointStatistics& s, analysis::Quantity q, int percent)
{
    for (const PercentileFactor& f : kPercentileFactors) {
        if (f.probability == percent)
            return analysis::percentile(s, q, f.factor);
    }
    return std::nullopt;
}

FrontSection pointSection(const RunResults& r, int k)
{
    FrontSection section;
    const UnitTexts& u = unitTexts(r.units);
    const std::optional<analysis::OwnPointStatistics> own = analysis::ownPointStatistics(r, k);
    const int passing = own ? own->passing : 0;
    QString line =
        QStringLiteral("Analysis point %1 (X = %2 %3): %4 of %5 rocks passing, %6 % "
                       "retained before it")
            .arg(k)
            .arg(QString::fromStdString(numberText(r.analysisPointX[static_cast<size_t>(k)])),
                 QString::fromLatin1(u.length))
            .arg(passing)
            .arg(r.numberOfRocks)
            .arg(QString::number(100 * analysis::retainedShare(passing, r.numberOfRocks), 'f', 1));
    section.subheading = line;
    if (!own) {
        section.paragraphs << QStringLiteral("No rock passed this point.");
        return section;
    }
    if (own->passing < analysis::kFewRocks)
        section.paragraphs << QStringLiteral("Few rocks: indicative only.");
    const int percents[] = {90, 95, 98, 99};
    const int fittedPercents[] = {90, 95, 98};
    QStringList header = {QString()};
    for (int p : percents)
        header << QStringLiteral("Own %1 %").arg(p);
    for (int p : fittedPercents)
        header << QStringLiteral("Fitted %1 %").arg(p);
    header << QStringLiteral("Max.");
    const struct
    {
        const char* name;
        const char* unit;
        const analysis::OwnValues& values;
        analysis::Quantity quantity;
    } quantities[] = {{"Bounce height", u.length, own->bounce, analysis::Quantity::Bounce},
                      {"Velocity", u.velocity, own->velocity, analysis::Quantity::Velocity},
                      {"Kinetic energy", u.energy, own->energy, analysis::Quantity::Energy}};
    std::vector<QStringList> rows;
    for (const auto& q : quantities) {
        QStringList row = {
            QStringLiteral("%1 (%2)").arg(QLatin1String(q.name), QLatin1String(q.unit))};
        for (int p : percents) {
            const auto at =
                std::find(analysis::kOwnPercentiles.begin(), analysis::kOwnPercentiles.end(), p);
            row << fixed(
                q.values.percentile[static_cast<size_t>(at - analysis::kOwnPercentiles.begin())]);
        }
        for (int p : fittedPercents) {
            const std::optional<double> f =
                fitted(r.statistics[static_cast<size_t>(k)], q.quantity, p);
            row << (f ? fixed(*f) : QStringLiteral("-"));
        }
        row << fixed(q.values.maximum);
        rows.push_back(row);
    }
    section.tableHeader = header;
    section.tableRows = std::move(rows);
    section.columnShares = {0.175, 0.095, 0.095, 0.095, 0.095, 0.11, 0.11, 0.11, 0.1};
    return section;
}

} // namespace

FrontPageTexts titlePageTexts(const FrontPageFacts& facts, const ReportTexts& texts,
                              const RunResults& results)
{
    const TitleBlock& t = facts.front.titleBlock;
    const RunSettings& s = facts.front.run.settings;
    const UnitTexts& u = unitTexts(results.units);
    const QString length = QString::fromLatin1(u.length);
    const QString velocity = QString::fromLatin1(u.velocity);

    FrontPageTexts page;
    page.heading = QStringLiteral("Rock-Fall Simulation Report");
    page.headingSize = 20;
    FrontSection block;
    block.paragraphs << QString::fromLatin1(texts.specifications.remarks.c_str());
    block.fieldSize = 12;
    block.fields = {{QStringLiteral("Project"), orDash(t.project)},
                    {QStringLiteral("Site or station"), orDash(t.site)},
                    {QStringLiteral("Client"), orDash(t.client)},
                    {QStringLiteral("Engineer"), orDash(t.engineer)},
                    {QStringLiteral("Checker"), orDash(t.checker)},
                    {QStringLiteral("Date"), facts.date}};
    FrontSection program;
    program.subheading = QStringLiteral("Program and input");
    program.fields = {
        {QStringLiteral("Program"), QStringLiteral("%1 %2").arg(kProgramName, programVersion())},
        {QStringLiteral("Input file"), facts.inputName},
        {QStringLiteral("SHA-256"),
         facts.inputSha256.isEmpty() ? QStringLiteral("(file not readable)") : facts.inputSha256},
        {QStringLiteral("Unit system"),
         results.units == UnitSystem::Metric ? QStringLiteral("Metric") : QStringLiteral("U.S.")},
        {QStringLiteral("Random generator"), generatorText(facts.front.run)}};

    std::vector<std::pair<QString, QString>> rows = {
        {QStringLiteral("Rocks released"), QString::number(s.numberOfRocks)},
        {QStringLiteral("Rock shape"), QString::fromLatin1(s.shape.c_str())},
        {QStringLiteral("Diameter"), number(s.diameter) + ' ' + length}};
    if (s.shape == kShapeCylindrical)
        rows.push_back({QStringLiteral("Length"), number(s.length) + ' ' + length});
    if (s.shape == kShapeDiscoidal)
        rows.push_back({QStringLiteral("Thickness"), number(s.thickness) + ' ' + length});
    rows.push_back({QStringLiteral("Rock density"),
                    number(s.rockDensity) + ' ' + QString::fromLatin1(u.density)});
    rows.push_back({QStringLiteral("Rock mass"),
                    number(results.displayMass) + ' ' + QString::fromLatin1(u.mass)});
    rows.push_back(
        {QStringLiteral("Starting velocity, X"), number(s.startXVelocity) + ' ' + velocity});
    rows.push_back(
        {QStringLiteral("Starting velocity, Y"), number(s.startYVelocity) + ' ' + velocity});
    rows.push_back(
        {QStringLiteral("Starting zone, Y"),
         QString::fromLatin1(texts.specifications.initialYBase.c_str()) + QStringLiteral(" to ") +
             QString::fromLatin1(texts.specifications.initialYTop.c_str()) + ' ' + length});
    for (int k = 1; k <= kAnalysisPointCount; ++k) {
        if (results.analysisPointDefined[static_cast<size_t>(k)])
            rows.push_back({QStringLiteral("Analysis point %1, X").arg(k),
                            number(results.analysisPointX[static_cast<size_t>(k)]) + ' ' + length});
    }
    rows.push_back({QStringLiteral("Cells drawn"), QStringLiteral("%1 to %2")
                                                       .arg(number(s.startingCellNumber))
                                                       .arg(number(s.endingCellNumber))});
    rows.push_back({QStringLiteral("Stop speed"), number(results.stopSpeed) + ' ' + velocity});
    rows.push_back({QStringLiteral("Retention curve step"),
                    number(facts.front.run.retention.step) + ' ' + length});
    rows.push_back({QStringLiteral("Reference X"),
                    facts.front.run.retention.referenceX
                        ? number(*facts.front.run.retention.referenceX) + ' ' + length
                        : QStringLiteral("none")});
    FrontSection settings;
    settings.subheading = QStringLiteral("Run settings");
    settings.fields = std::move(rows);
    page.sections = {std::move(block), std::move(program), std::move(settings)};
    return page;
}

DesignSummaryTexts designSummaryTexts(const FrontPageFacts& facts, const RunResults& r)
{
    DesignSummaryTexts texts;
    texts.page.heading = QStringLiteral("Design Summary");
    texts.page.sections.push_back({});
    texts.page.sections.back().paragraphs << QStringLiteral(
        "The rocks' own values are percentiles of the values the rocks passed each point with "
        "(linear interpolation between order statistics). The columns marked Fitted are the "
        "program's statistics pages (normal and log-normal forms, see Assumptions); no fitted "
        "99 % is computed. Maxima are the highest values recorded.");
    for (int k = 1; k <= kAnalysisPointCount; ++k) {
        if (r.analysisPointDefined[static_cast<size_t>(k)])
            texts.page.sections.push_back(pointSection(r, k));
    }
    texts.curveHeading = QStringLiteral("Retention curve");
    texts.options = facts.front.run.retention;
    texts.curve = analysis::retentionCurve(r, texts.options.step);
    texts.lengthUnit = QString::fromLatin1(unitTexts(r.units).length);
    return texts;
}

FrontPageTexts assumptionsTexts(const RunResults& results)
{
    const bool metric = results.units == UnitSystem::Metric;
    const QString velocity = QString::fromLatin1(unitTexts(results.units).velocity);
    FrontPageTexts page;
    page.heading = QStringLiteral("Assumptions");
    const auto section = [&page](const QString& subheading) -> QStringList& {
        page.sections.push_back({});
        page.sections.back().subheading = subheading;
        return page.sections.back().paragraphs;
    };
    section(QStringLiteral("How rocks move in this model")) << QStringLiteral(
        "The slope is a two-dimensional profile of straight cells. Each rock is a rigid body "
        "of one shape, size and density, released from a point of the starting zone with the "
        "starting velocities. Between impacts it flies on a parabola under gravity, without "
        "air resistance; its position is evaluated every 0.1 s, and every 0.01 s close to an "
        "impact. At each impact the cell's surface is tilted by a random share of its "
        "roughness angle (the roughness over the rock's radius); the velocity normal to that "
        "surface is reduced by the cell's normal coefficient and the tangential velocity by "
        "its tangential coefficient and by friction that depends on the speeds, and the rock "
        "leaves rolling, with a spin matching its tangential speed. Rocks do not break, do "
        "not hit one another and do not change the slope.");
    section(QStringLiteral("The stop rule"))
        << QStringLiteral(
               "A rock stops where an impact is slower than the stop speed, %1 %2 in this run, or "
               "where it moves back up the slope or meets a wall it cannot pass. The stop speed "
               "is a number in the file's velocity unit: the program's rule of 3 means 3 ft/sec "
               "in a U.S. file but 3 m/sec (about 9.8 ft/sec) in a metric one, so the same slope "
               "described in the two unit systems stops rocks differently. This file is in %3 "
               "units.")
               .arg(QString::fromStdString(numberText(results.stopSpeed)), velocity,
                    metric ? QStringLiteral("metric") : QStringLiteral("U.S."));
    section(QStringLiteral("Percentiles")) << QStringLiteral(
        "The rocks' own percentiles are taken from the values the rocks passed each analysis "
        "point with, by linear interpolation between order statistics (the default of the "
        "common numerical libraries); no distribution is assumed. A point passed by fewer "
        "than 30 rocks is marked \"few rocks: indicative only\".");
    page.sections.back().paragraphs << QStringLiteral(
        "The fitted percentiles, shown as the program has always computed them, assume that "
        "velocity and kinetic energy follow a normal distribution (mean plus a factor times "
        "the standard deviation) and that bounce height follows a log-normal one (geometric "
        "mean times the geometric standard deviation raised to the factor). Where rocks reach "
        "a point in groups, for example some rolling and some bouncing, these forms can lie "
        "far from the rocks' own values, even above the highest value recorded or below the "
        "value most rocks exceed; design from the rocks' own values and their maxima.");
    section(QStringLiteral("Retention")) << QStringLiteral(
        "The share retained before a point is 1 - (rocks passing / rocks released). The "
        "retention curve gives, at each step of X, the share of the released rocks that have "
        "come to rest at or before that X; the X by which 90, 95 and 99 % have stopped is "
        "interpolated linearly between the two steps around it. Rocks that leave the end of "
        "the profile never stop on it.");
    return page;
}

FrontPageTexts variabilityTexts(const RunResults& results)
{
    FrontPageTexts page;
    page.heading = QStringLiteral("Assumptions: what varies");
    page.sections.push_back({});
    QStringList& lines = page.sections.back().paragraphs;
    lines << QStringLiteral(
        "This design draws from distributions on the 64-bit generator, one stream per rock: "
        "each rock its class (by share) and its sizes, its release point and start "
        "velocity; each impact on a material's cells its coefficients and roughness. A "
        "normal distribution is truncated at 3 standard deviations and to the value's valid "
        "range; a log-normal one to its bounds. Mass and moment of inertia follow each "
        "rock's drawn size.");
    for (const std::string& line : variabilityLines(results.variability))
        lines << QString::fromStdString(line);
    return page;
}

} // namespace vexa
