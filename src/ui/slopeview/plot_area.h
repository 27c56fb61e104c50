// picSlopeProfile: a persistent picture. Everything is drawn into an image that
// survives covering, and the widget only shows it.
#pragma once

#include "ui/slopeview/path_picture.h"
#include "ui/slopeview/view_window.h"

#include <QImage>
#include <QWidget>

#include <cstddef>
#include <cstdint>
#include <vector>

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

    // Whoever holds the picture may share or change it: the cached row pointer and the
    // record of plotted pixels are dropped.
    QImage& image()
    {
        bits_ = nullptr;
        plottedStale_ = true;
        return image_;
    }
    const QImage& image() const
    {
        bits_ = nullptr;
        return image_;
    }
    void setImage(const QImage& image);
    // A transparent picture of the image's size drawn over it (a design's barriers), so
    // that the rock paths plotted into the image never hide it; clear() and setImage()
    // drop it.
    void setOverlay(const QImage& overlay);

    // One black pixel at user coordinates (x, y); nothing outside the picture.
    void plotPoint(double x, double y)
    {
        if (!bits_) {
            plotPointAfterChange(x, y);
            return;
        }
        int ix = 0;
        int iy = 0;
        if (!mapping_.pixel(x, y, ix, iy))
            return;
        // Rocks retrace each other's paths: a pixel already made black by a path point
        // is left alone, so that the run mostly touches this small record instead of
        // the whole picture. A word holds a tile of 8 x 8 pixels: a path stays within
        // few of them.
        const std::size_t at =
            static_cast<std::size_t>(iy >> 3) * plottedStride_ + static_cast<std::size_t>(ix >> 3);
        const std::uint64_t bit = std::uint64_t{1} << (((iy & 7) << 3) | (ix & 7));
        if (plotted_[at] & bit)
            return;
        plotted_[at] |= bit;
        reinterpret_cast<QRgb*>(bits_ + iy * bytesPerLine_)[ix] = 0xff000000u;
        if (!paths_.isEmpty())
            paths_.setPixel(ix, iy);
        addDirty(ix, iy);
    }
    // The rock paths of the run alone, without the profile drawn under them.
    const PathPicture& paths() const { return paths_; }
    // Puts on screen what changed in the picture since the last call, together with
    // whatever else of the window awaits painting; false when nothing had changed.
    bool repaintChanged();

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    // A rect of the picture's pixels in the widget's coordinates.
    QRect onWidget(const QRect& pixels) const;
    void plotPointAfterChange(double x, double y);
    void addDirty(int ix, int iy)
    {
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

    QImage image_;
    QImage overlay_;
    // image_.bits() and bytesPerLine() while image_ is known to be unshared; null when
    // it must be fetched again (fetching detaches).
    mutable uchar* bits_ = nullptr;
    qsizetype bytesPerLine_ = 0;
    // One bit per pixel, in tiles of 8 x 8: set where a path point made the pixel black
    // since the picture was last cleared or handed out for changing.
    std::vector<std::uint64_t> plotted_;
    std::size_t plottedStride_ = 0;
    QSize plottedSize_;
    bool plottedStale_ = true;
    PlotScale scale_;
    PixelMapping mapping_;
    // Kept beside the picture from the same plotting: the report draws the paths over
    // a profile of its own.
    PathPicture paths_;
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
