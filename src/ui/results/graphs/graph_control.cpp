// The graph control: the chart painter's drawing in a chart view.
#include "ui/results/graphs/graph_control.h"

namespace vexa {

// The view gets its chart at construction: a default chart replaced later by setChart()
// is released by the view, not deleted.
GraphControl::GraphControl(const char* name, ChartStyle style, QWidget* parent)
    : QChartView(new QChart, parent)
{
    drawing_.style = style;
    setObjectName(QString::fromLatin1(name));
    setRenderHint(QPainter::Antialiasing);
    setFrameStyle(QFrame::Box | QFrame::Plain);
    styleChart(*chart());
}

void GraphControl::fill(const ChartData& data)
{
    drawing_.data = data;
    drawn_ = false;
    const int n = static_cast<int>(data.points.size());
    // The standing interval of a long distribution: about ten labels.
    if (drawing_.style == ChartStyle::Bars && n >= 16)
        drawing_.labelInterval = shownLabelInterval(n);
}

void GraphControl::draw()
{
    drawn_ = true;
    rebuild();
}

void GraphControl::setBottomTitle(const QString& title)
{
    drawing_.bottomTitle = title;
    if (drawn_)
        rebuild();
}

void GraphControl::setLeftTitle(const QString& title)
{
    drawing_.leftTitle = title;
    if (drawn_)
        rebuild();
}

void GraphControl::setLabelInterval(int interval)
{
    drawing_.labelInterval = interval < 1 ? 1 : interval;
    if (drawn_)
        rebuild();
}

QStringList GraphControl::shownLabels() const
{
    return shownLabels_;
}

void GraphControl::rebuild()
{
    shownLabels_ = drawChart(*chart(), drawing_);
}

QImage GraphControl::picture() const
{
    return const_cast<GraphControl*>(this)->grab().toImage();
}

} // namespace vexa
