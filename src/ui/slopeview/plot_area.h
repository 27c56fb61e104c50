// picSlopeProfile: a persistent picture. Everything is drawn into an image that
// survives covering, and the widget only shows it.
#pragma once

#include "ui/slopeview/view_window.h"

#include <QImage>
#include <QWidget>

namespace vexa {

class SlopePlotArea : public QWidget
{
    Q_OBJECT
  public:
    explicit SlopePlotArea(QWidget* parent = nullptr);

    // A white picture of the given size, scaled to the given user coordinates.
    void clear(const QSize& size);
    void setScale(const PlotScale& scale);
    const PlotScale& scale() const { return scale_; }

    QImage& image() { return image_; }
    const QImage& image() const { return image_; }
    void setImage(const QImage& image);

    // One black pixel at user coordinates (x, y); nothing outside the picture.
    void plotPoint(double x, double y)
    {
        const double px = (x - scale_.left) * sx_;
        const double py = (y - scale_.top) * sy_;
        if (!(px >= 0 && py >= 0 && px < width_ && py < height_))
            return;
        const int ix = static_cast<int>(px);
        const int iy = static_cast<int>(py);
        reinterpret_cast<QRgb*>(image_.scanLine(iy))[ix] = 0xff000000u;
        if (dirty_.isEmpty()) {
            dirty_ = QRect(ix, iy, 1, 1);
        } else {
            if (ix < dirty_.left())
                dirty_.setLeft(ix);
            else if (ix > dirty_.right())
                dirty_.setRight(ix);
            if (iy < dirty_.top())
                dirty_.setTop(iy);
            else if (iy > dirty_.bottom())
                dirty_.setBottom(iy);
        }
    }
    // Puts on screen what changed in the picture since the last call.
    void repaintChanged();
    // Marks the whole picture changed (after drawing on it directly).
    void markAllChanged() { dirty_ = image_.rect(); }

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    QImage image_;
    PlotScale scale_;
    double sx_ = 0;
    double sy_ = 0;
    double width_ = 0;
    double height_ = 0;
    QRect dirty_;
};

// picRocks: the white counter box; it keeps the numbers and shows them when painted.
class RockCounterBox : public QWidget
{
    Q_OBJECT
  public:
    explicit RockCounterBox(QWidget* parent = nullptr);

    void setRock(int rock, int total)
    {
        rock_ = rock;
        total_ = total;
        shown_ = true;
        totals_ = false;
    }
    void clearCounter() { shown_ = false; }
    // After the run, seen again from the result pages: "Rocks Rolled: " N.
    void setTotals(int total)
    {
        rock_ = total;
        total_ = total;
        shown_ = true;
        totals_ = true;
    }
    QString leftText() const;
    QString rollingText() const;
    // W and H of the layout: the size of "Rocks Left to Roll: 1000" in the box's font.
    QSizeF unitSize() const;

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    int rock_ = 0;
    int total_ = 0;
    bool shown_ = false;
    bool totals_ = false;
};

} // namespace vexa
