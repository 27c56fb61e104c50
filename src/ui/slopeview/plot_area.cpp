// The slope view's picture area and its counter box.
#include "ui/slopeview/plot_area.h"

#include "model/display_forms.h"

#include <QFontMetricsF>
#include <QPaintEvent>
#include <QPainter>

namespace vexa {

SlopePlotArea::SlopePlotArea(QWidget* parent) : QWidget(parent)
{
    setObjectName("picSlopeProfile");
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void SlopePlotArea::clear(const QSize& size)
{
    // In the screen's own pixels: at a scale factor of 2 the texts and lines are drawn
    // sharp, and each path point is one of those pixels.
    const qreal ratio = devicePixelRatioF();
    const QSize pixels = (QSizeF(size) * ratio).toSize();
    if (image_.size() != pixels || image_.format() != QImage::Format_RGB32)
        image_ = QImage(pixels, QImage::Format_RGB32);
    image_.setDevicePixelRatio(ratio);
    overlay_ = QImage();
    image_.fill(Qt::white);
    bits_ = nullptr;
    plottedStale_ = true;
    setScale(scale_);
    dirty_ = image_.rect();
}

void SlopePlotArea::setScale(const PlotScale& scale)
{
    scale_ = scale;
    mapping_ = PixelMapping::of(image_.size(), scale);
    paths_.reset(image_.size(), scale);
}

void SlopePlotArea::setImage(const QImage& image)
{
    image_ = image.convertToFormat(QImage::Format_RGB32);
    overlay_ = QImage();
    bits_ = nullptr;
    plottedStale_ = true;
    setScale(PlotScale{});
    dirty_ = QRect();
    update();
}

void SlopePlotArea::plotPointAfterChange(double x, double y)
{
    if (image_.isNull())
        return;
    if (image_.size() != plottedSize_) {
        setScale(scale_);
        plottedStale_ = true;
    }
    if (plottedStale_) {
        plottedSize_ = image_.size();
        plottedStride_ = (static_cast<std::size_t>(image_.width()) + 7) / 8;
        plotted_.assign(plottedStride_ * ((static_cast<std::size_t>(image_.height()) + 7) / 8), 0);
        plottedStale_ = false;
    }
    bits_ = image_.bits(); // detaches when shared
    bytesPerLine_ = image_.bytesPerLine();
    plotPoint(x, y);
}

QRect SlopePlotArea::onWidget(const QRect& pixels) const
{
    const qreal ratio = image_.devicePixelRatio();
    return QRectF(QPointF(pixels.topLeft()) / ratio, QSizeF(pixels.size()) / ratio).toAlignedRect();
}

void SlopePlotArea::paintEvent(QPaintEvent* event)
{
    QPainter p(this);
    const QRect area = event->rect();
    const QRect covered = area & onWidget(image_.rect());
    if (covered != area) {
        QRegion rest(area);
        rest -= covered;
        for (const QRect& r : rest)
            p.fillRect(r, Qt::white);
    }
    if (!covered.isEmpty()) {
        const qreal ratio = image_.devicePixelRatio();
        const QRectF source(QPointF(covered.topLeft()) * ratio, QSizeF(covered.size()) * ratio);
        p.drawImage(QRectF(covered), image_, source);
        if (!overlay_.isNull())
            p.drawImage(QRectF(covered), overlay_, source);
    }
    // What this paint put on screen need not be repainted (a newly shown window paints
    // whole before the run's first frame is due).
    if (area.contains(onWidget(dirty_)))
        dirty_ = QRect();
}

void SlopePlotArea::setOverlay(const QImage& overlay)
{
    overlay_ = overlay;
    update();
}

bool SlopePlotArea::repaintChanged()
{
    if (dirty_.isEmpty())
        return false;
    repaint(onWidget(dirty_));
    dirty_ = QRect();
    return true;
}

namespace {
const QString kLeftLabel = QStringLiteral("Rocks Left to Roll: ");
const QString kRollingLabel = QStringLiteral("Rock Now Rolling: ");
} // namespace

RockCounterBox::RockCounterBox(QWidget* parent) : QWidget(parent)
{
    setObjectName("picRocks");
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFont(QFont("Arial", 10));
}

QString RockCounterBox::leftText() const
{
    return kLeftLabel + QString::fromStdString(paddedNumberText(total_ - rock_));
}

QString RockCounterBox::rollingText() const
{
    return (totals_ ? QStringLiteral("Rocks Rolled: ") : kRollingLabel) +
           QString::fromStdString(paddedNumberText(rock_));
}

QSizeF RockCounterBox::unitSize() const
{
    QFontMetricsF fm(font());
    return {fm.horizontalAdvance("Rocks Left to Roll: 1000"), fm.height()};
}

void RockCounterBox::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.fillRect(rect(), Qt::white);
    if (!shown_)
        return;
    const QSizeF u = unitSize();
    QFontMetricsF fm(font());
    p.setPen(Qt::black);
    p.drawText(QPointF(0.1 * u.width(), u.height() + fm.ascent()), leftText());
    p.drawText(QPointF(0.1 * u.width(), 3 * u.height() + fm.ascent()), rollingText());
}

} // namespace vexa
