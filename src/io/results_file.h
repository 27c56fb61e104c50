// The results file (.vxa): what the result, graph and table pages showed after a run,
// written so that it can be paged through again without a run.
#pragma once

#include "io/file_errors.h"
#include "io/line_reader.h"
#include "io/save_as.h"
#include "model/run_results.h"

#include <string>
#include <string_view>

namespace vexa {

inline constexpr const char* kResultsFileTitleLine =
    "Output File From Vexaland Rock-Fall Simulation Program, Version 4";

// The whole file. Line 2 holds currentPath and results.rockDescription; line 3 the
// remarks (which the result pages may have edited). The charts of points 2 and 3 are
// written as they stand: build them first (the graph pages or the runner do).
std::string resultsFileBytes(const RunResults& results, const std::string& currentPath,
                             const std::string& remarks);

// Writes the file at path, replacing one of that name only when the whole file was
// written.
FileOutcome saveResultsFile(const std::string& path, const RunResults& results,
                            const std::string& currentPath, const std::string& remarks);

// "Save Results to Output File": the save-as routine, then the file; a failed write is
// reported through the writers' table. True when the file was written.
SaveAsWrite writeResultsFile(const RunResults& results, std::string& currentPath,
                             const std::string& remarks, SaveAsPlatform& platform);

// The texts a results file gives the pages besides RunResults.
struct ResultsFilePageTexts
{
    std::string currentPath;     // line 2: becomes the project's currentPath
    std::string rockDescription; // the rock line of the three analysis point pages
    std::string remarks;         // line 3: becomes the project's remarks
    std::string velocityUnit;    // "ft/sec" or "m/sec" as stored
    std::string energyUnit;
    std::string lengthUnit;
    // The first page: the no-data page of point 1 when no rock passed it.
    bool firstPageIsNoData = false;
    // Point 1's texts of analysis/page_captions.h: the data page caption with the path,
    // the point line, the title box and, on the no-data page only, its banner.
    std::string firstPageCaption;
    std::string analysisPointLine;
    std::string titleBox;
    std::string noDataBanner;
};

// Reads the file's bytes in the order of the record layout into results (context,
// tallies, statistics, charts and tables) and pages. The first failure ends the
// reading with ReadPastEnd (the file ends too early) or BadFormat (anything else);
// what was read so far stays. An absent point 2 or 3 gets count -1 and is marked not
// defined, as after a run. The rocks-stopped table ends the file: a line after it (a
// count below its rows) is BadFormat, and so is a file longer than its counts allow.
// Never reads outside the bytes, whatever they hold.
FileOutcome readResultsFile(LineReader& in, RunResults& results, ResultsFilePageTexts& pages);
FileOutcome readResultsFile(std::string_view bytes, RunResults& results,
                            ResultsFilePageTexts& pages);
// Opens the file at path (a regular file only) and reads it as above.
FileOutcome readResultsFileAt(const std::string& path, RunResults& results,
                              ResultsFilePageTexts& pages);

} // namespace vexa
