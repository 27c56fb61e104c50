// The heading line of the cell grid.
#include "ui/preview/grid_heading.h"

#include <QPainter>

namespace vexa {

void GridHeading::setColumnLines(const std::array<int, 9>& lines)
{
    lines_ = lines;
    update();
}

void GridHeading::paintEvent(QPaintEvent* event)
{
    const QStringList heads = text().split(QLatin1Char('|'));
    if (heads.size() != 8 || lines_[8] <= 0) {
        QLabel::paintEvent(event);
        return;
    }
    // The text's own bars fall wherever the font puts them, up to a column width off
    // the lines below; each heading is drawn centred in its column instead, with the
    // bars on the column lines.
    QPainter p(this);
    p.setFont(font());
    p.setPen(palette().color(QPalette::WindowText));
    const int barWidth = p.fontMetrics().horizontalAdvance(QLatin1Char('|'));
    for (int c = 0; c < 8; ++c) {
        const QRect column(lines_[c], 0, lines_[c + 1] - lines_[c], height());
        p.drawText(column, Qt::AlignCenter, heads[c].trimmed());
        if (c > 0)
            p.drawText(QRect(lines_[c] - barWidth, 0, 2 * barWidth + 1, height()), Qt::AlignCenter,
                       QStringLiteral("|"));
    }
}

} // namespace vexa
