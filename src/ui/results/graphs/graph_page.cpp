// The eight graph pages and their designed sizes, captions and print texts.
#include "ui/results/graphs/graph_page.h"
#include "ui/platform/path_names.h"

#include "analysis/chart_texts.h"
#include "analysis/page_captions.h"
#include "ui/pages/chart_painter.h"
#include "ui/results/graphs/graph_control.h"
#include "ui/results/page_controls.h"

#include <QLineEdit>
#include <QPushButton>

#include <utility>
#include <vector>

namespace vexa {

namespace {

constexpr int pageWidth = 8175;
constexpr int pageHeight = 5250;
constexpr int buttonTop = 4560;
constexpr int buttonHeight = 495;

} // namespace

int activationLabelInterval(int n)
{
    return n <= 15 ? shownLabelInterval(n) : 0;
}

GraphPage::GraphPage(GraphId id)
    : ResultPage(graphDesign(id).name, pageWidth, pageHeight, graphDesign(id).minMax),
      design_(graphDesign(id))
{
    const GraphPageDesign& d = design_;
    setWindowTitle(QString::fromLatin1(d.caption));
    chart =
        new GraphControl(d.chartName, isDistribution() ? ChartStyle::Bars : ChartStyle::Line, this);
    chart->setGeometry(tw(d.chartLeft), tw(d.chartTop), tw(d.chartWidth), tw(d.chartHeight));
    chart->setVisible(false);
    if (isDistribution())
        chart->setLeftTitle(QString::fromLatin1(analysis::kFrequencyTitle));
    auto button = [&](const char* name, const char* text, int left, int width) {
        return makeButton(this, name, QString::fromLatin1(text),
                          QRect(tw(left), tw(buttonTop), tw(width), tw(buttonHeight)));
    };
    cmdPrint =
        addButton(PageButton::Print, button("cmdPrint", "Print Graph", d.printLeft, d.printWidth));
    cmdCopy = addButton(PageButton::Copy, button("cmdCopy", "Copy Graph", d.copyLeft, d.copyWidth));
    cmdBack = addButton(PageButton::Back, button("cmdBack", "Back", d.backLeft, d.backWidth));
    cmdNextGraph =
        addButton(PageButton::Next, button("cmdNextGraph", "Next", d.nextLeft, d.nextWidth));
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

const ChartData& GraphPage::chartData() const
{
    return chart->data();
}

QImage GraphPage::chartPicture() const
{
    return chart->picture();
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
