// The bitmap writer and the printed page of the slope view.
#include "ui/slopeview/slope_image_output.h"
#include "ui/platform/path_names.h"

#include "io/safe_write.h"
#include "model/unit_system.h"
#include "ui/slopeview/profile_drawing.h"
#include "ui/slopeview/user_canvas.h"

#include <QBuffer>

namespace vexa {

FileOutcome writeBitmapFile(const QImage& image, const QString& path)
{
    QByteArray bytes;
    {
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        if (!image.save(&buffer, "BMP"))
            return {FileCondition::Other, 0};
    }
    return writeFileAtomically(pathBytes(path), std::string_view(bytes.constData(), bytes.size()));
}

void drawPrintedSlopeProfile(QPainter& painter, const QRectF& page, const PrintedProfileInput& in)
{
    if (!in.project)
        return;
    const ViewWindow& w = in.window;
    const PlotScale scale = printedPlotScale(w);
    if (!scale.usable() || w.firstCell < 1)
        return;
    painter.save();
    UserCanvas canvas(painter, page, scale);
    const QFont times("Times New Roman", 12);

    // The narrow-cell test measures with the screen plot's font and scale.
    const PlotScale screenScale = screenPlotScale(w);
    const double screenUnitsPerPixel =
        in.screenPlotSize.width() > 0 && screenScale.usable()
            ? (screenScale.right - screenScale.left) / in.screenPlotSize.width()
            : 0;
    ProfileStyle style;
    style.printed = true;
    style.font = times;
    style.condensedFont = times;
    style.narrowTestWidth = [screenUnitsPerPixel, &canvas](const QString& label) {
        if (screenUnitsPerPixel == 0)
            return canvas.textWidth(label);
        return QFontMetricsF(QFont("Arial", 8)).horizontalAdvance(label) * screenUnitsPerPixel;
    };
    drawProfile(canvas, profileInputOf(*in.project), w, style);
    if (!in.paths.isNull() && in.pathScale.usable()) {
        // The view's pixels stretched over the part of the paper its coordinates cover.
        const QRectF target(canvas.map(in.pathScale.left, in.pathScale.top),
                            canvas.map(in.pathScale.right, in.pathScale.bottom));
        painter.drawImage(target.normalized(), in.paths);
    }

    canvas.setFont(times);
    const double h = canvas.textHeight("X");
    const double left = w.minX + canvas.textWidth(QString(10, ' '));
    const double base = printedMarkTop(w) - 40;
    const QString& path = in.filePath;
    // The caption is the path, "  -  " and the rock line.
    QString rockLine = in.caption;
    if (rockLine.startsWith(path + "  -  "))
        rockLine = rockLine.mid(path.size() + 5);
    else if (const int dash = rockLine.lastIndexOf("  -  "); dash >= 0)
        rockLine = rockLine.mid(dash + 5);
    const bool metric = unitCode(in.project->specifications.units) == 'M';
    canvas.text(left, base - 9 * h,
                path + "       Total Rocks Rolled:  " + QString::number(in.numberOfRocks));
    canvas.text(left, base - 7 * h, rockLine);
    canvas.text(left, base - 5 * h, scaleText(w.division(), metric, true));
    painter.restore();
}

} // namespace vexa
