// What leaves the slope view: the picture as a Windows bitmap and the printed page.
#pragma once

#include "io/file_errors.h"
#include "model/slope_project.h"
#include "ui/slopeview/view_window.h"

#include <QImage>
#include <QPainter>
#include <QRectF>
#include <QSize>
#include <QString>

namespace vexa {

// Writes the image as a Windows bitmap through a temporary file in the same folder,
// so a failed write leaves any old file as it was.
FileOutcome writeBitmapFile(const QImage& image, const QString& path);

struct PrintedProfileInput
{
    const SlopeProject* project = nullptr;
    ViewWindow window;
    QString caption;  // the run's window caption: path, "  -  ", the rock line
    QString filePath; // the header's file path
    int numberOfRocks = 0;
    QSize screenPlotSize; // the narrow-cell test measures labels in the screen's plot
    // The rock paths as the view plotted them over pathScale (its user coordinates); the
    // Print button's page leaves them out, the report draws them over the profile.
    QImage paths;
    PlotScale pathScale;
};

// The printed slope profile page on `page` (device units of the painter): Times New
// Roman 12, the paper coordinates, every cell numbered, three header lines; the paths
// only when the input holds them.
void drawPrintedSlopeProfile(QPainter& painter, const QRectF& page,
                             const PrintedProfileInput& input);

} // namespace vexa
