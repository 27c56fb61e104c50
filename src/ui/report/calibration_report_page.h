// A calibration's PDF report: one page with the observed against the simulated runout
// curves (the charts' painter), the fitted values and the distance.
#pragma once

#include "io/calibration_report.h"
#include "io/file_errors.h"

#include <QByteArray>

#include <string>

namespace vexa {

// The document; empty when it could not be drawn. Needs a QApplication (the chart draws
// through the graphics view) and runs on its thread.
QByteArray calibrationPdfBytes(const CalibrationReport& report);

// Writes the document through a temporary file renamed over path when complete.
FileOutcome writeCalibrationPdf(const std::string& path, const CalibrationReport& report);

} // namespace vexa
