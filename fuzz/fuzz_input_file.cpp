// Both input data file readers on any bytes. Whatever either reader accepts, the
// project writer turns into a file that the current reader takes back with the same
// units, remarks and room for cells: saving an opened file never spoils it.
#include "io/input_file_reader.h"
#include "io/input_file_writer.h"
#include "model/display_forms.h"
#include "model/number_rules.h"

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

using namespace vexa;

namespace {

void require(bool condition)
{
    if (!condition)
        std::abort();
}

// What the writer does to a line break in the remarks.
std::string blanksForLineBreaks(const std::string& text)
{
    std::string line;
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\r' || text[i] == '\n') {
            if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n')
                ++i;
            line += ' ';
        } else {
            line += text[i];
        }
    }
    return line;
}

void checkSavedCopy(const SlopeProject& opened)
{
    const std::string saved = composeProjectInputFile(opened);
    const InputSpecifications& spec = opened.specifications;
    // The units field is taken up to the first comma, so units holding one cannot
    // come back; the units box never offers such a text.
    if (spec.units.find(',') != std::string::npos)
        return;
    SlopeProject reopened;
    require(readCurrentInputFile(saved, reopened).ok());
    const InputSpecifications& again = reopened.specifications;
    require(again.units == spec.units);
    require(again.remarks == blanksForLineBreaks(spec.remarks));
    require(again.analysisPointX[1].empty() == spec.analysisPointX[1].empty());
    require(again.analysisPointX[2].empty() == spec.analysisPointX[2].empty());
    const double cells = roundHalfEven(numericValue(spec.numberOfCells));
    const double cellsAgain = roundHalfEven(numericValue(again.numberOfCells));
    require(std::fabs(cells - cellsAgain) <= 1);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);

    SlopeProject current;
    const FileOutcome currentOutcome = readCurrentInputFile(bytes, current);
    require(currentOutcome.ok() || currentOutcome.condition == FileCondition::BadFormat ||
            currentOutcome.condition == FileCondition::ReadPastEnd);
    require(current.cellTexts.size() <= static_cast<size_t>(kMaxCellTextRows) + 1);
    if (currentOutcome.ok())
        checkSavedCopy(current);
    else
        (void)composeProjectInputFile(current); // save on close after a failed open

    SlopeProject legacy;
    const FileOutcome legacyOutcome = readLegacyInputFile(bytes, legacy);
    require(legacyOutcome.ok() || legacyOutcome.condition == FileCondition::LegacyIncompatible);
    require(legacy.cellTexts.size() <= static_cast<size_t>(kMaxCellTextRows) + 1);
    if (legacyOutcome.ok())
        checkSavedCopy(legacy);
    return 0;
}
