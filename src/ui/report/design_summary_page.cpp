// The design summary: the numbers a barrier or ditch is chosen from, the rocks' own
// beside the fitted, and the retention curve.
#include "analysis/empirical_percentiles.h"
#include "analysis/retention_curve.h"
#include "analysis/statistics.h"
#include "model/display_forms.h"
#include "ui/report/front_pages.h"
#include "ui/report/report_layout.h"
#include "ui/report/retention_chart.h"

#include <algorithm>

namespace vexa {

namespace {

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

void pointBlock(ReportPageWriter& w, const RunResults& r, int k)
{
    const UnitTexts& u = unitTexts(r.units);
    const std::optional<analysis::OwnPointStatistics> own = analysis::ownPointStatistics(r, k);
    const int passing = own ? own->passing : 0;
    QString line =
        QStringLiteral("Analysis point %1 (X = %2 %3): %4 of %5 rocks passing, %6 % "
                       "retained before it")
            .arg(k)
            .arg(QString::fromStdString(NumberText(r.analysisPointX[static_cast<size_t>(k)])),
                 QString::fromLatin1(u.length))
            .arg(passing)
            .arg(r.numberOfRocks)
            .arg(QString::number(100 * analysis::retainedShare(passing, r.numberOfRocks), 'f', 1));
    w.subheading(line);
    if (!own) {
        w.paragraph(QStringLiteral("No rock passed this point."));
        return;
    }
    if (own->passing < analysis::kFewRocks)
        w.paragraph(QStringLiteral("Few rocks: indicative only."));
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
    w.table(header, rows, {0.175, 0.095, 0.095, 0.095, 0.095, 0.11, 0.11, 0.11, 0.1});
}

} // namespace

void drawDesignSummaryPage(QPainter& painter, const FrontPageFacts& facts, const RunResults& r)
{
    ReportPageWriter w(painter);
    w.heading(QStringLiteral("Design Summary"));
    w.paragraph(QStringLiteral(
        "The rocks' own values are percentiles of the values the rocks passed each point with "
        "(linear interpolation between order statistics). The columns marked Fitted are the "
        "program's statistics pages (normal and log-normal forms, see Assumptions); no fitted "
        "99 % is computed. Maxima are the highest values recorded."));
    for (int k = 1; k <= kAnalysisPointCount; ++k) {
        if (r.analysisPointDefined[static_cast<size_t>(k)])
            pointBlock(w, r, k);
    }
    w.subheading(QStringLiteral("Retention curve"));
    const analysis::RetentionOptions& options = facts.front.run.retention;
    const analysis::RetentionCurve curve = analysis::retentionCurve(r, options.step);
    const double inch = 72 * w.point();
    const double height = std::min(w.roomLeft(), 4.6 * inch);
    drawRetentionChart(painter, QRectF(w.left(), w.y(), w.width(), height), curve, options,
                       QString::fromLatin1(unitTexts(r.units).length), w.point());
}

} // namespace vexa
