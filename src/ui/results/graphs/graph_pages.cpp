// The eight graph pages and their designed sizes, captions and print texts.
#include "ui/results/graphs/graph_pages.h"
#include "ui/platform/path_names.h"

#include "analysis/chart_texts.h"
#include "analysis/page_captions.h"
#include "ui/results/graphs/graph_control.h"
#include "ui/results/point_pages.h"

#include <QLineEdit>
#include <QPushButton>

#include <array>
#include <utility>
#include <vector>

namespace vexa {

namespace {

using G = GraphId;
// clang-format off
const std::array<GraphPageDesign, kGraphPageCount> designs{{
    {G::Bounce1, "frmAPBounce", analysis::unfilledBounceCaption(1), "grpAPBounce",
     480, 120, 7335, 4335, 2280, 1095, 3480, 1095, 4800, 1455, 6360, 1455, false,
     "Printing AP1 Bounce Height Graph", "Analysis Point 1 Bounce Height Distribution - ", 1, true},
    {G::Bounce2, "frmAPBounce2", analysis::unfilledBounceCaption(2), "grpAPBounce",
     480, 120, 7335, 4335, 2280, 1095, 3600, 975, 4800, 1455, 6360, 1455, true,
     "Printing AP2 Bounce Height Graph", "Analysis Point 2 Bounce Height Distribution - ", 2, true},
    {G::Bounce3, "frmAPBounce3", analysis::unfilledBounceCaption(3), "grpAPBounce",
     480, 120, 7335, 4335, 2280, 1095, 3480, 1095, 4800, 1455, 6360, 1455, true,
     "Printing AP3 Bounce Height Graph", "Analysis Point 3 Bounce Height Distribution - ", 3, true},
    {G::Velocity1, "frmAPVelocity", analysis::unfilledVelocityCaption(1), "grpAPVelocity",
     360, 120, 7335, 4335, 2280, 975, 3360, 1095, 4680, 1455, 6240, 1455, false,
     "Printing AP1 Velocity Graph", "Analysis Point 1 Velocity Distribution - ", 1, false},
    {G::Velocity2, "frmAPVelocity2", analysis::unfilledVelocityCaption(2), "grpAPVelocity",
     360, 120, 7335, 4335, 2280, 1095, 3480, 975, 4680, 1455, 6240, 1455, true,
     "Printing AP2 Velocity Graph", "Analysis Point 2 Velocity Distribution - ", 2, false},
    {G::Velocity3, "frmAPVelocity3", analysis::unfilledVelocityCaption(3), "grpAPVelocity",
     360, 120, 7335, 4335, 2280, 975, 3360, 975, 4680, 1455, 6240, 1455, true,
     "Printing AP3 Velocity Graph", "Analysis Point 3 Velocity Distribution - ", 3, false},
    {G::BounceHeight, "frmBounceHeight", "Bounce Height Graph", "grpBounceHeight",
     600, 120, 7335, 4335, 1200, 1455, 2760, 1455, 4560, 1455, 6240, 1455, false,
     "Printing Bounce Height Graph", "Bounce Height Graph - ", 0, true},
    {G::Velocity, "frmVelocityGraph", "Velocity Graph", "grpVelocity",
     840, 240, 6855, 4095, 1200, 1455, 2760, 1455, 4440, 1455, 6240, 1455, false,
     "Printing Velocity Graph", "Velocity Graph - ", 0, false},
}};
// clang-format on

constexpr int pageWidth = 8175;
constexpr int pageHeight = 5250;
constexpr int buttonTop = 4560;
constexpr int buttonHeight = 495;

} // namespace

const GraphPageDesign& graphDesign(GraphId id)
{
    return designs[static_cast<size_t>(id)];
}

int activationLabelInterval(int n)
{
    if (n <= 4)
        return 1;
    if (n <= 15)
        return 2;
    return 0;
}

GraphPage::GraphPage(GraphId id)
    : ResultWindow(graphDesign(id).name, pageWidth, pageHeight, graphDesign(id).minMax),
      design_(graphDesign(id))
{
    const GraphPageDesign& d = design_;
    setWindowTitle(QString::fromLatin1(d.caption));
    chart = new GraphControl(
        d.chartName, isDistribution() ? GraphControl::Style::Bars : GraphControl::Style::Line,
        this);
    chart->setGeometry(tw(d.chartLeft), tw(d.chartTop), tw(d.chartWidth), tw(d.chartHeight));
    chart->setVisible(false);
    if (isDistribution())
        chart->setLeftTitle(QString::fromLatin1(analysis::kFrequencyTitle));
    auto button = [&](const char* name, const char* text, int left, int width) {
        return makeButton(this, name, QString::fromLatin1(text),
                          QRect(tw(left), tw(buttonTop), tw(width), tw(buttonHeight)));
    };
    cmdPrint = button("cmdPrint", "Print Graph", d.printLeft, d.printWidth);
    cmdCopy = button("cmdCopy", "Copy Graph", d.copyLeft, d.copyWidth);
    cmdBack = button("cmdBack", "Back", d.backLeft, d.backWidth);
    cmdNextGraph = button("cmdNextGraph", "Next", d.nextLeft, d.nextWidth);
    if (isDistribution()) {
        txtStats = makeTitleBox(this, tw(120), tw(buttonTop), tw(2055), tw(buttonHeight));
        txtStats->setText(QString::fromStdString(analysis::pointTitle(d.point)));
    }
    // Grown, the chart takes the room and the row beneath it keeps its order, centred.
    const QRect chartRect = chart->geometry();
    std::vector<std::pair<QWidget*, QPoint>> row;
    for (QWidget* w : {static_cast<QWidget*>(txtStats), static_cast<QWidget*>(cmdPrint),
                       static_cast<QWidget*>(cmdCopy), static_cast<QWidget*>(cmdBack),
                       static_cast<QWidget*>(cmdNextGraph)})
        if (w)
            row.emplace_back(w, w->pos());
    makeGrowable([this, chartRect, row](QSize extra) {
        chart->setGeometry(chartRect.adjusted(0, 0, extra.width(), extra.height()));
        for (const auto& [w, designedPos] : row)
            w->move(designedPos + QPoint(extra.width() / 2, extra.height()));
    });
}

void GraphPage::showChart(const ChartData& data)
{
    setWindowTitle(pathText(data.caption));
    chart->fill(data);
    chart->setBottomTitle(QString::fromLatin1(data.bottomTitle.c_str()));
    if (!isDistribution())
        chart->setLeftTitle(QString::fromLatin1(data.leftTitle.c_str()));
    chart->draw();
}

void GraphPage::activate()
{
    if (isDistribution()) {
        const int interval = activationLabelInterval(static_cast<int>(chart->data().points.size()));
        if (interval > 0)
            chart->setLabelInterval(interval);
    }
    chart->setVisible(true);
    cmdNextGraph->setFocus();
}

} // namespace vexa
