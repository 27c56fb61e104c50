// Composing the current layout: header line, cell lines, CR LF, numbers in file form.
#include "io/input_file_writer.h"

#include "io/input_file_reader.h"
#include "io/safe_write.h"
#include "model/display_forms.h"
#include "model/number_rules.h"

namespace vexa {

namespace {

std::string oneLine(const std::string& text)
{
    std::string line;
    for (size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '\r' || c == '\n') {
            if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n')
                ++i;
            line += ' ';
        } else {
            line += c;
        }
    }
    return line;
}

std::string quoted(const std::string& text)
{
    return "\"" + text + "\"";
}

std::string optionalNumber(const std::optional<double>& value)
{
    return value ? fileNumberText(*value) : "\"\"";
}

std::optional<double> optionalPoint(const std::string& text)
{
    if (text.empty())
        return std::nullopt;
    return numericValue(text);
}

std::string cellLine(const CellValues& values, bool singleBeginY)
{
    std::string line;
    for (int i = 0; i < CellColumnCount; ++i) {
        if (i > 0)
            line += ',';
        line += (i == ColBeginY && singleBeginY) ? fileSingleText(toSinglePrecision(values[i]))
                                                 : fileNumberText(values[i]);
    }
    return line + "\r\n";
}

CellValues valuesOf(const SlopeCell& cell)
{
    return {cell.surfaceRoughness,
            cell.tangentialCoefficient,
            cell.normalCoefficient,
            cell.beginX,
            cell.beginY,
            cell.endX,
            cell.endY};
}

// A cell the numeric table does not hold yet: each text by the number reading rule, an
// empty text as an empty field, so that the row reopens as it was left.
std::string cellLine(const CellTexts& texts)
{
    std::string line;
    for (int i = 0; i < CellColumnCount; ++i) {
        if (i > 0)
            line += ',';
        if (texts[i].empty())
            continue;
        const double value = numericValue(texts[i]);
        line += i == ColBeginY ? fileSingleText(toSinglePrecision(value)) : fileNumberText(value);
    }
    return line + "\r\n";
}

} // namespace

InputFileHeader headerFromSpecifications(const InputSpecifications& spec)
{
    InputFileHeader header;
    header.units = spec.units;
    header.numberOfCells = numericValue(spec.numberOfCells);
    header.analysisPointX1 = numericValue(spec.analysisPointX[0]);
    header.analysisPointX2 = optionalPoint(spec.analysisPointX[1]);
    header.analysisPointX3 = optionalPoint(spec.analysisPointX[2]);
    header.initialYBase = numericValue(spec.initialYBase);
    header.initialYTop = numericValue(spec.initialYTop);
    header.remarks = spec.remarks;
    return header;
}

std::string wizardRemarks(const std::string& typed)
{
    if (typed == "\r\n" || typed == "\n" || typed == "\r")
        return {};
    return typed;
}

std::string inputFileHeaderLine(const InputFileHeader& header)
{
    std::string line = quoted(header.units);
    for (const std::string& field :
         {fileNumberText(header.numberOfCells), fileNumberText(header.analysisPointX1),
          optionalNumber(header.analysisPointX2), optionalNumber(header.analysisPointX3),
          fileNumberText(header.initialYBase), fileNumberText(header.initialYTop),
          quoted(oneLine(header.remarks))})
        line += "," + field;
    return line + "\r\n";
}

std::string composeWizardInputFile(const InputFileHeader& header,
                                   const std::vector<CellValues>& rows)
{
    InputFileHeader cleaned = header;
    cleaned.remarks = wizardRemarks(header.remarks);
    std::string file = inputFileHeaderLine(cleaned);
    for (const CellValues& row : rows)
        file += cellLine(row, false);
    return file;
}

std::string composeProjectInputFile(const SlopeProject& project)
{
    std::string file = inputFileHeaderLine(headerFromSpecifications(project.specifications));
    // Cells 1 to the number in the field: k runs while k <= number, so 3.7 writes three.
    const double count = floorToWhole(numericValue(project.specifications.numberOfCells));
    const int cellsToWrite = !(count >= 0)              ? 0
                             : count > kMaxCellTextRows ? kMaxCellTextRows
                                                        : static_cast<int>(count);
    for (int k = 1; k <= cellsToWrite; ++k) {
        if (k <= project.cellCount())
            file += cellLine(valuesOf(project.cells[static_cast<size_t>(k)]), true);
        else if (static_cast<size_t>(k) <= project.cellTexts.size())
            file += cellLine(project.cellTexts[static_cast<size_t>(k) - 1]);
    }
    return file;
}

FileOutcome writeWizardInputFile(const std::string& path, const InputFileHeader& header,
                                 const std::vector<CellValues>& rows)
{
    return writeFileAtomically(path, composeWizardInputFile(header, rows));
}

FileOutcome writeProjectInputFile(const std::string& path, const SlopeProject& project)
{
    return writeFileAtomically(path, composeProjectInputFile(project));
}

} // namespace vexa
