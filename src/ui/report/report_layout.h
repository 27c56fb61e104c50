// The report's own pages (title, design summary, assumptions): a letter page drawn in
// lines from the top margin down, in Arial (Liberation Sans) at point sizes, with
// tables whose columns line up.
#pragma once

#include <QFont>
#include <QPainter>
#include <QString>
#include <QStringList>

#include <vector>

namespace vexa {

class ReportPageWriter
{
  public:
    // The painter's device is the page; margins one inch at the sides, 0.8 in at the top.
    explicit ReportPageWriter(QPainter& painter);

    QPainter& painter() { return painter_; }
    double left() const { return left_; }
    double right() const { return right_; }
    double width() const { return right_ - left_; }
    double y() const { return y_; }
    // Device units per point.
    double point() const { return point_; }

    void heading(const QString& text, double size = 16);
    void subheading(const QString& text);
    // A paragraph wrapped to the text width.
    void paragraph(const QString& text, double size = 10.5);
    // label: value lines, the values lined up after the widest label.
    void fields(const std::vector<std::pair<QString, QString>>& rows, double size = 10.5);
    // A table: header row in bold, then rows; column 0 left-aligned, the others right-
    // aligned at their column's right edge; widths are shares of the text width.
    void table(const QStringList& header, const std::vector<QStringList>& rows,
               const std::vector<double>& widths, double size = 9);
    void skip(double points);
    // Room left above the footer, in device units.
    double roomLeft() const;

  private:
    QFont font(double size, bool bold = false) const;

    QPainter& painter_;
    double point_;
    double left_;
    double right_;
    double bottom_;
    double y_;
};

} // namespace vexa
