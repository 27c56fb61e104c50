// The retention curve as a graph (the charts' painter): share of released rocks stopped
// against X, the X by which 90, 95 and 99 % have stopped marked, and their distance from
// the reference.
#pragma once

#include "analysis/retention_curve.h"

#include <QPainter>
#include <QRectF>
#include <QString>

namespace vexa {

// Draws into `frame` (device units): the marks' labels, then the chart with its axes
// titled. point: device units per point.
void drawRetentionChart(QPainter& painter, const QRectF& frame,
                        const analysis::RetentionCurve& curve,
                        const analysis::RetentionOptions& options, const QString& lengthUnit,
                        double point);

} // namespace vexa
