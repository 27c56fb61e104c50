// A study file: a CSV file with a header row of column names (input and the runner's
// setting options without their dashes, and seed) and one row per variant; a blank
// cell takes the default.
#pragma once

#include "app/runner/runner.h"
#include "app/runner/runner_options.h"

#include <string>
#include <vector>

namespace vexa::runner {

struct StudyVariant
{
    int number = 0; // 1, 2, ... in the order of the rows
    int line = 0;   // the file line the row starts on
    RunnerOptions options;
    std::vector<std::string> cells; // the row's texts, one per column
    // Set when the row itself cannot be read: "line 4, column 3 (seed): ...".
    std::string error;
};

struct StudyPlan
{
    std::vector<std::string> columns;
    std::vector<StudyVariant> variants;

    // The column (from 1) named name, or 0.
    int columnOf(const std::string& name) const;
};

// Reads the study at path. A relative input path in a row is taken from the study
// file's folder. ExitFileError when the file cannot be read, ExitRefused when it is not
// a study (its header is wrong or it has no rows), with error set; then no variant
// runs. A bad row only sets that variant's error.
int readStudyFile(const std::string& path, StudyPlan& plan, std::string& error);

// "line 3, column 2 (rocks)".
std::string studyPlace(int line, int column, const std::string& name);

} // namespace vexa::runner
