// The rock paths alone, pixel for pixel as the slope view plots them on its picture:
// one bit per pixel, so a run of any length keeps a bounded picture. Only QImage, so
// a run in a worker thread can keep one.
#pragma once

#include "ui/slopeview/view_window.h"

#include <QImage>
#include <QSize>

namespace vexa {

// User coordinates to the pixels of a picture of the given size.
struct PixelMapping
{
    double left = 0;
    double top = 0;
    double sx = 0;
    double sy = 0;
    double width = 0;
    double height = 0;

    static PixelMapping of(const QSize& size, const PlotScale& scale)
    {
        PixelMapping m;
        m.left = scale.left;
        m.top = scale.top;
        m.width = size.width();
        m.height = size.height();
        m.sx = scale.usable() ? m.width / (scale.right - scale.left) : 0;
        m.sy = scale.usable() ? m.height / (scale.bottom - scale.top) : 0;
        return m;
    }
    // The pixel under (x, y); false outside the picture.
    bool pixel(double x, double y, int& ix, int& iy) const
    {
        const double px = (x - left) * sx;
        const double py = (y - top) * sy;
        if (!(px >= 0 && py >= 0 && px < width && py < height))
            return false;
        ix = static_cast<int>(px);
        iy = static_cast<int>(py);
        return true;
    }
};

class PathPicture
{
  public:
    // An empty picture of the given size over the given user coordinates.
    void reset(const QSize& size, const PlotScale& scale);
    void clear() { reset(QSize(), PlotScale{}); }

    void plotPoint(double x, double y)
    {
        int ix = 0;
        int iy = 0;
        if (mapping_.pixel(x, y, ix, iy))
            setPixel(ix, iy);
    }
    // A pixel the caller has mapped already (the slope view's own plotting).
    void setPixel(int ix, int iy)
    {
        bits_[static_cast<qsizetype>(iy) * bytesPerLine_ + (ix >> 3)] |=
            static_cast<uchar>(1u << (ix & 7));
    }

    bool isEmpty() const { return image_.isNull(); }
    const PlotScale& scale() const { return scale_; }
    // Black where a path passed, transparent elsewhere.
    const QImage& image() const { return image_; }

  private:
    QImage image_;
    uchar* bits_ = nullptr;
    qsizetype bytesPerLine_ = 0;
    PlotScale scale_;
    PixelMapping mapping_;
};

} // namespace vexa
