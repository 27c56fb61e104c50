// The calibration page laid out: heading, the curves' legend, the chart, the facts and
// the fitted values' table.
#include "ui/report/calibration_report_page.h"

#include "io/safe_write.h"
#include "model/display_forms.h"
#include "ui/pages/chart_painter.h"
#include "ui/platform/latin_text.h"
#include "ui/report/report_layout.h"
#include "ui/report/report_surface.h"

#include <QFontMetricsF>

#include <algorithm>

namespace vexa {

namespace {

const QColor kSimulatedColour(24, 64, 128);                       // the painter's line
const QColor kObservedColours[] = {QColor(190, 30, 30), QColor(200, 120, 0)};

QStringList texts(const std::vector<std::string>& cells)
{
    QStringList list;
    for (const std::string& cell : cells)
        list << latinText(cell);
    return list;
}

ChartDrawing runoutChart(const CalibrationReport& r)
{
    ChartDrawing chart;
    chart.style = ChartStyle::Line;
    chart.bottomTitle = QStringLiteral("X (%1)").arg(latinText(r.lengthUnit));
    chart.leftTitle = QStringLiteral("Rocks at rest by X (%)");
    chart.valueTop = 100;
    for (const auto& [x, share] : r.simulated.points)
        chart.data.points.push_back({numberText(x), static_cast<float>(100 * share), 0});
    for (size_t i = 0; i < r.observed.size(); ++i) {
        ChartCurve curve;
        curve.colour = kObservedColours[i % std::size(kObservedColours)];
        curve.pen = r.observed[i].marked ? Qt::DotLine : Qt::DashLine;
        curve.marked = r.observed[i].marked;
        for (const auto& [x, share] : r.observed[i].points)
            curve.points.emplace_back(x, 100 * share);
        chart.curves.push_back(std::move(curve));
    }
    return chart;
}

void drawCalibrationPage(QPainter& painter, const CalibrationReport& r)
{
    ReportPageWriter w(painter);
    w.heading(QStringLiteral("Calibration: observed against simulated runout"));
    w.paragraph(QStringLiteral(
        "The share of the released rocks at rest by each X: of the rocks seen on site and of "
        "the run with the fitted values (the input file's start zone; stops of trial rolls "
        "from their own release points are not drawn)."));
    w.skip(4);

    // The legend: one line a curve, in its colour.
    painter.save();
    QFont font(QStringLiteral("Arial"));
    font.setPixelSize(qRound(9 * w.point()));
    painter.setFont(font);
    const QFontMetricsF m(font, painter.device());
    double y = w.y();
    const auto legend = [&](const QColor& colour, const std::string& name) {
        y += m.height();
        painter.setPen(colour);
        painter.drawText(QPointF(w.left(), y), latinText(name));
    };
    legend(kSimulatedColour, r.simulated.name + " (solid)");
    for (size_t i = 0; i < r.observed.size(); ++i)
        legend(kObservedColours[i % std::size(kObservedColours)],
               r.observed[i].name + (r.observed[i].marked ? " (dotted, marked)" : " (dashed)"));
    painter.restore();
    w.skip((y - w.y()) / w.point() + 6);

    // Laid out in screen pixels at the size it prints, so that its texts print at their
    // point sizes.
    const double height = std::min(w.roomLeft() * 0.5, 4.2 * 72 * w.point());
    const QRectF plot(w.left(), w.y(), w.width(), height);
    const double toScreen = 96.0 / (72 * w.point());
    ChartPicture picture(runoutChart(r));
    picture.render(painter, plot,
                   QSize(qRound(plot.width() * toScreen), qRound(plot.height() * toScreen)));
    w.skip(height / w.point() + 10);

    std::vector<std::pair<QString, QString>> facts;
    for (const auto& [label, value] : r.facts)
        facts.emplace_back(latinText(label), latinText(value));
    w.fields(facts, 9.5);
    w.skip(8);
    std::vector<QStringList> rows;
    for (const std::vector<std::string>& row : r.rows)
        rows.push_back(texts(row));
    w.table(texts(r.header), rows, {0.28, 0.1, 0.12, 0.3, 0.2});
}

} // namespace

QByteArray calibrationPdfBytes(const CalibrationReport& report)
{
    ReportPdfSurface surface(latinText(report.designName), 1);
    QPainter* painter = surface.painter();
    if (!painter)
        return {};
    painter->save();
    painter->resetTransform();
    painter->setPen(Qt::black);
    drawCalibrationPage(*painter, report);
    painter->restore();
    if (!surface.painter() || !surface.end())
        return {};
    return surface.bytes();
}

FileOutcome writeCalibrationPdf(const std::string& path, const CalibrationReport& report)
{
    const QByteArray bytes = calibrationPdfBytes(report);
    if (bytes.isEmpty())
        return {FileCondition::Other, 0};
    return writeFileAtomically(path, std::string_view(bytes.constData(), bytes.size()));
}

} // namespace vexa
