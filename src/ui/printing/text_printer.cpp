// Line printing in twips on a QPainter-backed printer surface.
#include "ui/printing/text_printer.h"

#include "ui/platform/printer_surface.h"

#include <QFontMetricsF>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace vexa {

TextPrinter::TextPrinter(PrinterSurface& surface) : surface_(surface)
{
    painter_ = surface.painter();
    if (!painter_)
        return;
    QPaintDevice& device = surface.device();
    dpiX_ = device.logicalDpiX();
    dpiY_ = device.logicalDpiY();
    pageWidth_ = deviceToTwipsX(device.width());
    pageHeight_ = deviceToTwipsY(device.height());
    // Another page body may have drawn in its own coordinates on this document.
    painter_->resetTransform();
    painter_->setPen(Qt::black);
    if (painter_->font().family() != kPrintFontFamily) {
        QFont f(kPrintFontFamily);
        f.setPixelSize(qRound(12 * dpiY_ / 72.0));
        painter_->setFont(f);
    }
}

void TextPrinter::setPageMargins()
{
    const bool atPageTop = surface_.currentY == 0;
    originX_ = pageWidth_ / 17;
    originY_ = pageHeight_ / 11;
    if (atPageTop) {
        surface_.currentX = twipsToDeviceX(originX_);
        surface_.currentY = twipsToDeviceY(originY_);
    }
}

QFont TextPrinter::font() const
{
    return painter_ ? painter_->font() : QFont(kPrintFontFamily);
}

void TextPrinter::setSize(int points)
{
    if (!painter_)
        return;
    QFont f = painter_->font();
    f.setFamily(kPrintFontFamily);
    f.setPixelSize(qRound(points * dpiY_ / 72.0));
    painter_->setFont(f);
}

int TextPrinter::size() const
{
    return qRound(font().pixelSize() * 72.0 / dpiY_);
}

void TextPrinter::setUnderline(bool on)
{
    if (!painter_)
        return;
    QFont f = painter_->font();
    f.setUnderline(on);
    painter_->setFont(f);
}

double TextPrinter::x() const
{
    return deviceToTwipsX(surface_.currentX) - originX_;
}
double TextPrinter::y() const
{
    return deviceToTwipsY(surface_.currentY) - originY_;
}
void TextPrinter::setX(double x)
{
    surface_.currentX = twipsToDeviceX(x + originX_);
}
void TextPrinter::setY(double y)
{
    surface_.currentY = twipsToDeviceY(y + originY_);
}

double TextPrinter::textWidth(const QString& text) const
{
    return deviceToTwipsX(QFontMetricsF(font(), &surface_.device()).horizontalAdvance(text));
}

double TextPrinter::lineHeight() const
{
    return deviceToTwipsY(QFontMetricsF(font(), &surface_.device()).height());
}

double TextPrinter::zoneWidth() const
{
    return 14 * averageCharWidth(font(), surface_.device()) * 1440.0 / dpiX_;
}

double averageCharWidth(const QFont& font, const QPaintDevice& device)
{
    // The average width of the classic font tables: the lower-case letters and the blank
    // weighted by their frequency in English text. Newer tables (and Qt) average over
    // every glyph of the font, which makes the zones of a large font far too wide.
    static const int weights[27] = {64, 14, 27, 35, 100, 20, 14, 42, 63, 3, 6,  35, 20, 56,
                                    56, 17, 4,  49, 56,  71, 31, 10, 18, 3, 18, 2,  166};
    const QFontMetricsF metrics(font, &device);
    double sum = 0;
    for (int i = 0; i < 26; ++i)
        sum += weights[i] * metrics.horizontalAdvance(QChar('a' + i));
    sum += weights[26] * metrics.horizontalAdvance(QChar(' '));
    return sum / 1000;
}

void TextPrinter::print(const QString& text)
{
    if (!painter_)
        return;
    // Nothing may be lost off the bottom edge of the paper.
    if (y() > 0 && y() + lineHeight() > safeBottom()) {
        const double keepX = x();
        if (!newPage())
            return;
        setX(keepX);
    }
    if (!text.isEmpty()) {
        const QFontMetricsF metrics(font(), &surface_.device());
        painter_->drawText(QPointF(surface_.currentX, surface_.currentY + metrics.ascent()), text);
    }
    setX(x() + textWidth(text));
}

void TextPrinter::tab(int count)
{
    const double zone = zoneWidth();
    for (int i = 0; i < count; ++i)
        setX((std::floor(x() / zone + 1e-9) + 1) * zone);
}

void TextPrinter::newLine()
{
    const double height = lineHeight();
    setX(0);
    setY(y() + height);
}

void TextPrinter::emptyLines(int count)
{
    for (int i = 0; i < count; ++i)
        newLine();
}

bool TextPrinter::newPage()
{
    if (!painter_ || !surface_.newPage()) {
        painter_ = nullptr;
        return false;
    }
    painter_ = surface_.painter();
    if (!painter_)
        return false;
    // Lines on a new page start at the top margin, whichever coordinates are in force.
    setX(0);
    setY(std::max(0.0, pageHeight_ / 11 - originY_));
    return true;
}

bool TextPrinter::newPageUnlessRoom(double height)
{
    // currentY is 0 only at the top of a fresh page, before anything was printed.
    if (!painter_ || surface_.currentY == 0 || y() + height <= safeBottom())
        return painter_ != nullptr;
    return newPage();
}

} // namespace vexa
