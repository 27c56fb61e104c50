// The text report (.doc): the input, the run's settings, each analysis point's results
// and the two tables, aligned in print zones of 14 columns.
#pragma once

#include "io/file_errors.h"
#include "io/report_texts.h"
#include "io/save_as.h"
#include "model/run_results.h"

#include <string>
#include <vector>

namespace vexa {

// The whole report, every line ended with CR LF.
std::string textReportBytes(const ReportTexts& texts, const RunResults& results);

// Writes the report at path, replacing one of that name only when it was all written.
FileOutcome saveTextReport(const std::string& path, const ReportTexts& texts,
                           const RunResults& results);

// "Save Input and Output As Text (*.doc) File": the save-as routine, then the report;
// a failed write is reported through the writers' table. True when it was written.
SaveAsWrite writeTextReport(const ReportTexts& texts, const RunResults& results,
                            std::string& currentPath, SaveAsPlatform& platform);

// Pieces of the report, without line ends, for the runner's summary: the lines of an
// analysis point section from the point line on (the point line, then the no-rocks
// line or the count, percentiles, data values and remarks), and the rocks-stopped rows.
std::vector<std::string> analysisPointReportLines(const ReportTexts& texts,
                                                  const RunResults& results, int point);
std::vector<std::string> rocksStoppedReportLines(const RunResults& results);

// The print-zone rule: the next item starts at the first column after the line's end
// that is a multiple of 14.
void advanceToNextPrintZone(std::string& line);

} // namespace vexa
