// The retention curve as a graph: share of released rocks stopped against X, with the
// X by which 90, 95 and 99 % have stopped marked, and their distance from the reference.
#pragma once

#include "analysis/retention_curve.h"

#include <QPainter>
#include <QRectF>
#include <QString>

namespace vexa {

// Draws into `frame` (device units): axes with titles, the curve, the three marks.
void drawRetentionChart(QPainter& painter, const QRectF& frame,
                        const analysis::RetentionCurve& curve,
                        const analysis::RetentionOptions& options, const QString& lengthUnit,
                        double point);

} // namespace vexa
