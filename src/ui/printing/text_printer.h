// A line printer over a PrinterSurface: print position, font size and underline,
// print zones and the page margins of the printed text pages, all in twips.
#pragma once

#include <QFont>
#include <QString>

class QPaintDevice;
class QPainter;

namespace vexa {

class PrinterSurface;

class TextPrinter
{
  public:
    // The font is "Times New Roman" throughout. A fresh document starts at 12 point;
    // otherwise the size and underline the previous page left are kept, as is the
    // print position, so that a second copy continues below the first.
    explicit TextPrinter(PrinterSurface& surface);

    // False when the surface has no painter (the document failed or was ended).
    bool ok() const { return painter_ != nullptr; }

    double pageWidth() const { return pageWidth_; }
    double pageHeight() const { return pageHeight_; }
    // The coordinate system: page coordinates until setPageMargins().
    double scaleLeft() const { return -originX_; }
    double scaleWidth() const { return pageWidth_ - 2 * originX_; }
    double scaleHeight() const { return pageHeight_ - 2 * originY_; }
    // The lowest a line may reach, in the current coordinates: half the bottom margin
    // above the edge of the paper, clear of any printer's unprintable border.
    double safeBottom() const { return pageHeight_ * (1 - 1.0 / 22) - originY_; }
    // The printer's height of one device pixel.
    double pixelHeight() const { return 1440.0 / dpiY_; }

    // (0, 0) one eleventh of the page height below the top and one seventeenth of the
    // width right of the left edge. The print position stays where it is on the page,
    // except at the top of a fresh page, which moves to the new origin.
    void setPageMargins();

    void setSize(int points);
    int size() const;
    void setUnderline(bool on);

    // The print position in the current coordinates.
    double x() const;
    double y() const;
    void setX(double x);
    void setY(double y);

    double textWidth(const QString& text) const;
    double lineHeight() const;
    // Print zones are 14 average character widths of the current font, from x = 0.
    double zoneWidth() const;

    // Prints at the position, which moves to the end of the text. A text that would
    // reach below safeBottom() goes to the top of a new page instead.
    void print(const QString& text);
    void tab(int count = 1);
    void newLine();
    void line(const QString& text)
    {
        print(text);
        newLine();
    }
    void emptyLines(int count);
    // A new page, the position at the left of the current coordinates and at the top
    // margin (0 once setPageMargins() is in force).
    bool newPage();
    // A new page when something is already on this one and `height` (twips) would not
    // fit below the position; false only when the new page failed.
    bool newPageUnlessRoom(double height);

  private:
    QFont font() const;
    double deviceToTwipsX(double v) const { return v * 1440.0 / dpiX_; }
    double deviceToTwipsY(double v) const { return v * 1440.0 / dpiY_; }
    double twipsToDeviceX(double v) const { return v * dpiX_ / 1440.0; }
    double twipsToDeviceY(double v) const { return v * dpiY_ / 1440.0; }

    PrinterSurface& surface_;
    QPainter* painter_ = nullptr;
    double dpiX_ = 1440, dpiY_ = 1440;
    double pageWidth_ = 0, pageHeight_ = 0;
    double originX_ = 0, originY_ = 0;
};

// The average character width of the print zones, in the device's units.
double averageCharWidth(const QFont& font, const QPaintDevice& device);

// The family every printed page uses (Liberation Serif on Linux).
inline const QString kPrintFontFamily = QStringLiteral("Times New Roman");

} // namespace vexa
