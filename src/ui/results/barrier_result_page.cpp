// The barrier page: its lines above, its energy and height distributions below them.
#include "ui/results/barrier_result_page.h"

#include "ui/results/point_pages.h"

#include <QChart>
#include <QChartView>
#include <QLabel>
#include <QPushButton>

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

BarrierResultPage::BarrierResultPage() : ResultWindow("frmBarrier", 10500, 9600, false)
{
    setWindowTitle(QStringLiteral("Barrier"));
    lblBarrier = new QLabel(this);
    lblBarrier->setObjectName(QStringLiteral("lblBarrier"));
    lblBarrier->setGeometry(tw(180), tw(120), tw(10140), tw(1620));
    lblBarrier->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    lblBarrier->setWordWrap(true);
    lblBarrier->setFont(pageFont());
    chtEnergy = makeChart(this, "chtBarrierEnergy", QRect(tw(180), tw(1800), tw(10140), tw(3450)));
    chtHeight = makeChart(this, "chtBarrierHeight", QRect(tw(180), tw(5340), tw(10140), tw(3450)));
    cmdBack = makeButton(this, "cmdBack", QStringLiteral("Back"),
                         QRect(tw(180), tw(8940), tw(1800), tw(495)));
    cmdNext = makeButton(this, "cmdNext", QStringLiteral("Next"),
                         QRect(tw(8520), tw(8940), tw(1800), tw(495)));
    cmdPrint = makeButton(this, "cmdPrint", QStringLiteral("Print"),
                          QRect(tw(4350), tw(8940), tw(1800), tw(495)));
    connect(cmdPrint, &QPushButton::clicked, this, &BarrierResultPage::printClicked);
    connect(cmdBack, &QPushButton::clicked, this, &BarrierResultPage::backClicked);
    connect(cmdNext, &QPushButton::clicked, this, &BarrierResultPage::nextClicked);
}

void BarrierResultPage::fill(const BarrierPageTexts& texts)
{
    setWindowTitle(texts.caption);
    lblBarrier->setText(texts.lines.join(QLatin1Char('\n')));
    showChart(*chtEnergy, texts.energy);
    showChart(*chtHeight, texts.height);
}

QWidget* BarrierResultPage::focusControl() const
{
    return cmdNext;
}

} // namespace vexa
