// What a barrier's page shows, on the desktop and in the PDF report: its title, the
// lines of counts, percentiles and the design check, and its two distributions.
#pragma once

#include "model/run_results.h"
#include "ui/pages/chart_painter.h"

#include <QString>
#include <QStringList>

namespace vexa {

struct BarrierPageTexts
{
    QString caption; // the page's window: "Barrier 1: ditch fence  -  " and the path
    QString title;   // on paper: "VEXA Barrier 1: ditch fence - " and the path
    QStringList lines;
    ChartDrawing energy; // no points when no rock met it below its top
    ChartDrawing height;
};

// The page of the barrier at index (from 0) of the results' barriers.
BarrierPageTexts barrierPageTexts(const RunResults& results, size_t index, const QString& path);

} // namespace vexa
