// lblTitles of preview part B: the heading line over the cell grid, its bars drawn on
// the grid's column lines.
#pragma once

#include <QLabel>

#include <array>

namespace vexa {

class GridHeading : public QLabel
{
    Q_OBJECT
  public:
    using QLabel::QLabel;
    // The grid's column boundaries 0..8, in the label's own coordinates.
    void setColumnLines(const std::array<int, 9>& lines);

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    std::array<int, 9> lines_{};
};

} // namespace vexa
