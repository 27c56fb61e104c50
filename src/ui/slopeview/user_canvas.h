// A painter over a rectangle addressed in user coordinates (Y may grow upward), with
// text measured in those units: heights come out negative when Y grows upward.
#pragma once

#include "ui/slopeview/view_window.h"

#include <QFont>
#include <QFontMetricsF>
#include <QPainter>
#include <QRectF>
#include <QString>

#include <vector>

namespace vexa {

// A text as drawn, in user coordinates, for checking a drawing's labels.
struct DrawnText
{
    QString text;
    double x;
    double top;
    QString family;
};

class UserCanvas
{
  public:
    UserCanvas(QPainter& painter, const QRectF& area, const PlotScale& scale);

    QPointF map(double x, double y) const;
    double textWidth(const QString& text) const;
    double textHeight(const QString& text) const;

    void setFont(const QFont& font);
    const QFont& font() const { return font_; }
    // Line width in device pixels of a 96 dpi screen; scaled up on finer devices.
    void setLineWidth(int width);
    void line(double x1, double y1, double x2, double y2);
    // Draws text with its top left corner at (x, top).
    void text(double x, double top, const QString& text);
    // Every text drawn from now on is also appended here.
    void logTextsTo(std::vector<DrawnText>* log) { log_ = log; }

  private:
    QPainter& painter_;
    QRectF area_;
    PlotScale scale_;
    double sx_;
    double sy_;
    QFont font_;
    QFontMetricsF metrics_;
    std::vector<DrawnText>* log_ = nullptr;
};

} // namespace vexa
