// The barrier page: its lines above, its energy and height distributions below them.
#include "ui/results/barrier_result_page.h"

#include "ui/pages/chart_painter.h"
#include "ui/results/page_controls.h"

#include <QChart>
#include <QChartView>
#include <QLabel>
#include <QPushButton>

#include <array>

namespace vexa {

namespace {

QChartView* makeChart(QWidget* page, const char* name, QRect geometry)
{
    auto* view = new QChartView(new QChart, page);
    view->setObjectName(QString::fromLatin1(name));
    view->setGeometry(geometry);
    view->setRenderHint(QPainter::Antialiasing);
    styleChart(*view->chart());
    return view;
}

void showChart(QChartView& view, const ChartDrawing& drawing)
{
    view.setVisible(!drawing.data.points.empty());
    if (!drawing.data.points.empty())
        drawChart(*view.chart(), drawing);
}

} // namespace

BarrierResultPage::BarrierResultPage() : ResultPage("frmBarrier", 10500, 9600, false)
{
    setWindowTitle(QStringLiteral("Barrier"));
    barrierLines_ = new QLabel(this);
    barrierLines_->setObjectName(QStringLiteral("lblBarrier"));
    barrierLines_->setGeometry(tw(180), tw(120), tw(10140), tw(1620));
    barrierLines_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    barrierLines_->setWordWrap(true);
    barrierLines_->setFont(pageFont());
    energyChart_ = makeChart(this, "chtBarrierEnergy", QRect(tw(180), tw(1800), tw(10140), tw(3450)));
    heightChart_ = makeChart(this, "chtBarrierHeight", QRect(tw(180), tw(5340), tw(10140), tw(3450)));
    static constexpr std::array<PageButtonPlace, 3> buttons{{
        {PageButton::Back, "cmdBack", "Back", tw(180), tw(1800)},
        {PageButton::Next, "cmdNext", "Next", tw(8520), tw(1800)},
        {PageButton::Print, "cmdPrint", "Print", tw(4350), tw(1800)},
    }};
    addButtonRow(buttons, tw(8940));
}

void BarrierResultPage::fill(const BarrierPageTexts& texts)
{
    setWindowTitle(texts.caption);
    barrierLines_->setText(texts.lines.join(QLatin1Char('\n')));
    showChart(*energyChart_, texts.energy);
    showChart(*heightChart_, texts.height);
}

} // namespace vexa
