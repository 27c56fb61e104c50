// A printer surface for page tests: a letter page at 1200 dpi whose paint engine
// records every text drawn (page, position in twips, size, underline) and draws nothing.
#pragma once

#include "ui/platform/printer_surface.h"
#include "ui/printing/text_printer.h"

#include <QFontMetricsF>
#include <QPaintEngine>
#include <QTextItem>

#include <vector>

namespace vexa::test {

struct PrintedText
{
    int page = 1;
    double x = 0;        // twips from the left edge of the paper
    double baseline = 0; // twips from the top edge of the paper
    QString text;
    int points = 0;
    bool underline = false;
};

constexpr int kRecordingDpi = 1200;
constexpr double kLetterWidthTwips = 12240;
constexpr double kLetterHeightTwips = 15840;

class RecordingEngine : public QPaintEngine
{
  public:
    RecordingEngine() : QPaintEngine(QPaintEngine::AllFeatures) {}
    bool begin(QPaintDevice*) override { return true; }
    bool end() override { return true; }
    void updateState(const QPaintEngineState& state) override
    {
        if (state.state() & QPaintEngine::DirtyTransform)
            transform_ = state.transform();
    }
    void drawPixmap(const QRectF&, const QPixmap&, const QRectF&) override {}
    // Lines and fills (the underlines) are not recorded; the defaults would recurse.
    void drawPolygon(const QPointF*, int, PolygonDrawMode) override {}
    void drawPolygon(const QPoint*, int, PolygonDrawMode) override {}
    void drawRects(const QRectF*, int) override {}
    void drawLines(const QLineF*, int) override {}
    void drawPath(const QPainterPath&) override {}
    void drawTextItem(const QPointF& p, const QTextItem& item) override
    {
        const QPointF at = transform_.map(p);
        const double toTwips = 1440.0 / kRecordingDpi;
        texts.push_back({page, at.x() * toTwips, at.y() * toTwips, item.text(),
                         qRound(item.font().pixelSize() * 72.0 / kRecordingDpi),
                         item.font().underline() || (item.renderFlags() & QTextItem::Underline)});
    }
    Type type() const override { return QPaintEngine::User; }

    int page = 1;
    std::vector<PrintedText> texts;

  private:
    QTransform transform_;
};

class RecordingDevice : public QPaintDevice
{
  public:
    RecordingDevice(double widthInches = 8.5, double heightInches = 11)
        : width_(widthInches * kRecordingDpi), height_(heightInches * kRecordingDpi)
    {
    }
    QPaintEngine* paintEngine() const override { return &engine; }
    mutable RecordingEngine engine;

  protected:
    int metric(PaintDeviceMetric m) const override
    {
        switch (m) {
        case PdmWidth:
            return width_;
        case PdmHeight:
            return height_;
        case PdmWidthMM:
            return width_ * 25.4 / kRecordingDpi;
        case PdmHeightMM:
            return height_ * 25.4 / kRecordingDpi;
        case PdmDpiX:
        case PdmDpiY:
        case PdmPhysicalDpiX:
        case PdmPhysicalDpiY:
            return kRecordingDpi;
        case PdmDepth:
            return 32;
        case PdmNumColors:
            return INT_MAX;
        case PdmDevicePixelRatio:
            return 1;
        case PdmDevicePixelRatioScaled:
            return QPaintDevice::devicePixelRatioFScale();
        default:
            return 0;
        }
    }

  private:
    int width_;
    int height_;
};

class RecordingSurface : public PrinterSurface
{
  public:
    // Letter by default; legal is 8.5 x 14.
    RecordingSurface(double widthInches = 8.5, double heightInches = 11)
        : device_(widthInches, heightInches)
    {
    }
    ~RecordingSurface() override { painter_.end(); }
    QPaintDevice& device() override { return device_; }
    QPainter* painter() override
    {
        if (!painter_.isActive())
            painter_.begin(&device_);
        return &painter_;
    }
    bool newPage() override
    {
        ++pages;
        device_.engine.page = pages;
        currentX = currentY = 0;
        return true;
    }
    bool end() override { return true; }
    void discard() override {}
    bool isActive() const override { return true; }

    const std::vector<PrintedText>& texts() const { return device_.engine.texts; }

  private:
    RecordingDevice device_;
    QPainter painter_;
};

// Metrics of the printed font, in twips, measured independently of the pages.
inline QFont printFont(int points, bool underline = false)
{
    QFont f("Times New Roman");
    f.setPixelSize(points * kRecordingDpi / 72);
    f.setUnderline(underline);
    return f;
}
inline double twipsWidth(const QString& text, int points = 12)
{
    return QFontMetricsF(printFont(points)).horizontalAdvance(text) * 1440.0 / kRecordingDpi;
}
inline double twipsLineHeight(int points = 12)
{
    return QFontMetricsF(printFont(points)).height() * 1440.0 / kRecordingDpi;
}
inline double twipsZone(int points = 12)
{
    RecordingDevice device;
    return 14 * averageCharWidth(printFont(points), device) * 1440.0 / kRecordingDpi;
}

} // namespace vexa::test
