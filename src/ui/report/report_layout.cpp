// Lines, paragraphs and tables of the report's own pages.
#include "ui/report/report_layout.h"

#include <QFontMetricsF>
#include <QPaintDevice>

#include <algorithm>

namespace vexa {

ReportPageWriter::ReportPageWriter(QPainter& painter)
    : painter_(painter), point_(painter.device()->logicalDpiY() / 72.0),
      left_(painter.device()->logicalDpiX()), right_(painter.device()->width() - left_),
      bottom_(painter.device()->height() - 0.8 * painter.device()->logicalDpiY()),
      y_(0.8 * painter.device()->logicalDpiY())
{
}

QFont ReportPageWriter::font(double size, bool bold) const
{
    QFont f(QStringLiteral("Arial"));
    f.setPixelSize(qRound(size * point_));
    f.setBold(bold);
    return f;
}

void ReportPageWriter::heading(const QString& text, double size)
{
    const QFont f = font(size, true);
    const QFontMetricsF m(f, painter_.device());
    y_ += m.ascent();
    painter_.setFont(f);
    painter_.drawText(QPointF(left_, y_), text);
    y_ += m.descent() + 0.6 * size * point_;
}

void ReportPageWriter::subheading(const QString& text)
{
    skip(4);
    heading(text, 12);
}

void ReportPageWriter::paragraph(const QString& text, double size)
{
    const QFont f = font(size);
    painter_.setFont(f);
    const QRectF box(left_, y_, width(), bottom_ - y_);
    QRectF used;
    painter_.drawText(box, Qt::TextWordWrap | Qt::AlignLeft | Qt::AlignTop, text, &used);
    y_ += used.height() + 0.5 * size * point_;
}

void ReportPageWriter::fields(const std::vector<std::pair<QString, QString>>& rows, double size)
{
    const QFont plain = font(size);
    const QFont bold = font(size, true);
    const QFontMetricsF m(bold, painter_.device());
    double labelWidth = 0;
    for (const auto& row : rows)
        labelWidth = std::max(labelWidth, m.horizontalAdvance(row.first));
    const double valueX = left_ + labelWidth + 2 * m.averageCharWidth();
    for (const auto& [label, value] : rows) {
        y_ += m.ascent();
        painter_.setFont(bold);
        painter_.drawText(QPointF(left_, y_), label);
        painter_.setFont(plain);
        painter_.drawText(QPointF(valueX, y_), value);
        y_ += m.descent() + 0.35 * size * point_;
    }
    y_ += 0.3 * size * point_;
}

void ReportPageWriter::table(const QStringList& header, const std::vector<QStringList>& rows,
                             const std::vector<double>& widths, double size)
{
    const QFont plain = font(size);
    const QFont bold = font(size, true);
    const QFontMetricsF m(bold, painter_.device());
    const double pad = 0.5 * m.averageCharWidth();
    std::vector<double> edges = {left_};
    for (double share : widths)
        edges.push_back(edges.back() + share * width());
    const auto drawRow = [&](const QStringList& cells, const QFont& f) {
        painter_.setFont(f);
        y_ += m.ascent();
        for (int c = 0; c < cells.size() && static_cast<size_t>(c + 1) < edges.size(); ++c) {
            const QRectF cell(edges[static_cast<size_t>(c)] + pad, y_ - m.ascent(),
                              edges[static_cast<size_t>(c) + 1] - edges[static_cast<size_t>(c)] -
                                  2 * pad,
                              m.height());
            painter_.drawText(cell,
                              (c == 0 ? Qt::AlignLeft : Qt::AlignRight) | Qt::AlignVCenter |
                                  Qt::TextDontClip,
                              cells[c]);
        }
        y_ += m.descent() + 0.3 * size * point_;
    };
    drawRow(header, bold);
    const QPen pen = painter_.pen();
    painter_.setPen(QPen(Qt::black, std::max(1.0, 0.5 * point_)));
    painter_.drawLine(QPointF(left_, y_ - 0.15 * size * point_),
                      QPointF(edges.back(), y_ - 0.15 * size * point_));
    painter_.setPen(pen);
    for (const QStringList& row : rows)
        drawRow(row, plain);
    y_ += 0.4 * size * point_;
}

void ReportPageWriter::skip(double points)
{
    y_ += points * point_;
}

double ReportPageWriter::roomLeft() const
{
    return bottom_ - y_;
}

} // namespace vexa
