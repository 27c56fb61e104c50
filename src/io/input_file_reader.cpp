// Line-by-line readers of the current and the legacy input data file layouts.
#include "io/input_file_reader.h"

#include "model/display_forms.h"
#include "model/number_rules.h"

#include <cstdint>
#include <optional>
#include <utility>

namespace vexa {

namespace {

// Takes the text up to the next comma and drops it with the comma; nothing when the
// rest has no comma.
std::optional<std::string> takeField(std::string_view& rest)
{
    const size_t comma = rest.find(',');
    if (comma == std::string_view::npos)
        return std::nullopt;
    std::string field(rest.substr(0, comma));
    rest.remove_prefix(comma + 1);
    return field;
}

// Drops everything up to and including the next comma.
bool skipField(std::string_view& rest)
{
    const size_t comma = rest.find(',');
    if (comma == std::string_view::npos)
        return false;
    rest.remove_prefix(comma + 1);
    return true;
}

// The seven cell texts: six up to the first six commas and the rest of the line.
std::optional<CellTexts> splitCell(std::string_view rest)
{
    CellTexts texts;
    for (int i = 0; i < CellColumnCount - 1; ++i) {
        auto field = takeField(rest);
        if (!field)
            return std::nullopt;
        texts[i] = std::move(*field);
    }
    texts[CellColumnCount - 1] = std::string(rest);
    return texts;
}

// Room for the number of cells plus one row; nothing when that number cannot be a
// room (negative, or beyond the largest the readers take).
std::optional<size_t> cellRoom(const std::string& numberOfCells)
{
    const double rows = roundHalfEven(numericValue(numberOfCells)) + 1;
    if (!(rows >= 0 && rows <= kMaxCellTextRows + 1))
        return std::nullopt;
    return static_cast<size_t>(rows);
}

// A quoted field of line 1: positions 2 to p-2 of the line, p being its first comma.
std::optional<std::string> unitsField(std::string_view& rest)
{
    const size_t comma = rest.find(',');
    if (comma == std::string_view::npos || comma < 2)
        return std::nullopt;
    std::string units(rest.substr(1, comma - 2));
    rest.remove_prefix(comma + 1);
    return units;
}

FileOutcome badFormat()
{
    return {FileCondition::BadFormat, 0};
}

// The longest a file of room cell rows can be: its header and the long quoted lines
// of its layout (the legacy units and remarks lines), and room + 1 cell lines (one
// surplus line is read before the room is found full).
std::uint64_t inputFileBudget(size_t room, int longLines)
{
    return (1 + longLines) * (std::uint64_t{kMaxLineBytes} + 2) +
           (room + 1) * std::uint64_t{kMaxCellLineBytes};
}

// What ended a line that could not be read: the file ended, was longer than any
// input file can be, or the system failed the read.
FileOutcome unreadLine(LineReader::Read read, const LineReader& in, FileOutcome atEnd)
{
    switch (read) {
    case LineReader::Read::TooLong:
        return badFormat();
    case LineReader::Read::Failed:
        return in.failure();
    default:
        return atEnd;
    }
}

// Records where reading stopped and returns the outcome.
class StopAt
{
  public:
    explicit StopAt(InputReadStop* stop) : stop_(stop) {}
    FileOutcome operator()(FileOutcome outcome, int line, std::string expected) const
    {
        if (stop_)
            *stop_ = {line, std::move(expected)};
        return outcome;
    }

  private:
    InputReadStop* stop_;
};

std::string cellsExpected(size_t row)
{
    return "cell " + std::to_string(row + 1) + " as seven numbers separated by commas";
}

// What the line after the last one a file may hold stands for.
std::string endExpected(size_t room)
{
    return "the end of the file, after the " + std::to_string(room - 1) + " cells the header gives";
}

// What the line that could not be taken was expected to be.
std::string cellLineExpected(size_t row, size_t room)
{
    return row >= room ? endExpected(room) : cellsExpected(row);
}

const char* const kTooLongExpected =
    "a line an input file can hold (this one is longer, or the file is longer than its "
    "number of cells allows)";

// The first line could not be read: the file is empty (atEnd, a header expected), its
// line too long, or the read failed (no place in the file to tell).
FileOutcome firstLineUnread(LineReader::Read read, const LineReader& in, FileOutcome atEnd,
                            const StopAt& at, const char* header)
{
    if (read == LineReader::Read::Failed)
        return in.failure();
    if (read == LineReader::Read::TooLong)
        return at(badFormat(), 1, kTooLongExpected);
    return at(atEnd, 1, header);
}

// Stores the next cell line's texts, failing when the room is full.
bool storeCell(std::string_view rest, size_t& row, SlopeProject& project)
{
    if (row >= project.cellTexts.size())
        return false;
    auto texts = splitCell(rest);
    if (!texts)
        return false;
    project.cellTexts[row++] = std::move(*texts);
    return true;
}

} // namespace

std::string readStopText(const InputReadStop& stop)
{
    if (stop.line <= 0)
        return {};
    return "Reading stopped at line " + std::to_string(stop.line) +
           ". Expected there: " + stop.expected + ".";
}

FileOutcome readCurrentInputFile(LineReader& in, SlopeProject& project, InputReadStop* stop)
{
    const StopAt at(stop);
    const char* const header = "the header: the units in double quotes, the number of cells, "
                               "the three analysis points, the starting zone's Y-base and "
                               "Y-top and the remarks in double quotes, separated by commas";
    std::string_view rest;
    if (const auto read = in.next(rest); read != LineReader::Read::Line)
        return firstLineUnread(read, in, {FileCondition::ReadPastEnd, 0}, at, header);

    InputSpecifications& spec = project.specifications;
    auto units = unitsField(rest);
    if (!units)
        return at(badFormat(), 1, "the units in double quotes, then a comma");
    spec.units = std::move(*units);
    for (auto [target, what] :
         {std::pair{&spec.numberOfCells, "the number of cells"},
          std::pair{&spec.analysisPointX[0], "analysis point X-coordinate 1"}}) {
        auto field = takeField(rest);
        if (!field)
            return at(badFormat(), 1, std::string(what) + ", then a comma");
        *target = std::move(*field);
    }
    for (auto [target, what] :
         {std::pair{&spec.analysisPointX[1], "analysis point X-coordinate 2"},
          std::pair{&spec.analysisPointX[2], "analysis point X-coordinate 3"}}) {
        const std::string expected =
            std::string(what) + " (a number, or \"\" for none), then a comma";
        // A field beginning with a quote is the empty text field.
        std::string field;
        if (!rest.empty() && rest.front() == '"') {
            if (!skipField(rest))
                return at(badFormat(), 1, expected);
        } else {
            auto taken = takeField(rest);
            if (!taken)
                return at(badFormat(), 1, expected);
            field = std::move(*taken);
        }
        *target = std::move(field);
    }
    for (auto [target, what] :
         {std::pair{&spec.initialYBase, "the starting zone's initial Y-base"},
          std::pair{&spec.initialYTop, "the starting zone's initial Y-top"}}) {
        auto field = takeField(rest);
        if (!field)
            return at(badFormat(), 1, std::string(what) + ", then a comma");
        *target = std::move(*field);
    }
    if (rest.size() < 2)
        return at(badFormat(), 1, "the remarks in double quotes");
    spec.remarks = std::string(rest.substr(1, rest.size() - 2));

    const auto room = cellRoom(spec.numberOfCells);
    if (!room)
        return at(badFormat(), 1,
                  "a number of cells from 0 to " + std::to_string(kMaxCellTextRows));
    project.cellTexts.assign(*room, CellTexts{});
    in.setBudget(inputFileBudget(*room, 0));
    size_t row = 0;
    int lineNumber = 1;
    std::string_view line;
    LineReader::Read read;
    while ((read = in.next(line)) == LineReader::Read::Line) {
        ++lineNumber;
        if (!storeCell(line, row, project))
            return at(badFormat(), lineNumber, cellLineExpected(row, *room));
    }
    if (read == LineReader::Read::TooLong)
        return at(badFormat(), lineNumber + 1, kTooLongExpected);
    return unreadLine(read, in, {});
}

FileOutcome readCurrentInputFile(std::string_view bytes, SlopeProject& project)
{
    LineReader in(bytes);
    return readCurrentInputFile(in, project);
}

FileOutcome readLegacyInputFile(LineReader& in, SlopeProject& project, InputReadStop* stop)
{
    const StopAt at(stop);
    const FileOutcome incompatible{FileCondition::LegacyIncompatible, 0};
    const char* const header =
        "the number of cells, analysis point 1 and the starting zone's Y-base and Y-top, "
        "separated by commas";
    std::string_view rest;
    if (const auto read = in.next(rest); read != LineReader::Read::Line)
        return firstLineUnread(read, in, incompatible, at, header);

    InputSpecifications& spec = project.specifications;
    for (std::string* target : {&spec.numberOfCells, &spec.analysisPointX[0], &spec.initialYBase}) {
        auto field = takeField(rest);
        if (!field)
            return at(incompatible, 1, header);
        *target = std::move(*field);
    }
    spec.initialYTop = std::string(rest);

    const auto room = cellRoom(spec.numberOfCells);
    if (!room)
        return at(incompatible, 1,
                  "a number of cells from 0 to " + std::to_string(kMaxCellTextRows));
    project.cellTexts.assign(*room, CellTexts{});
    in.setBudget(inputFileBudget(*room, 2));
    size_t row = 0;
    int lineNumber = 1;
    std::string_view line;
    LineReader::Read read;
    while ((read = in.next(line)) == LineReader::Read::Line) {
        ++lineNumber;
        if (!line.empty() && line[0] == '"') {
            const char second = line.size() > 1 ? line[1] : '\0';
            const bool closedAfterSecond = line.size() > 2 && line[2] == '"';
            if (second == 'U' || (second == 'u' && closedAfterSecond))
                spec.units = "U.S.";
            else if (second == 'M' || (second == 'm' && closedAfterSecond))
                spec.units = "Metric";
            else if (line.size() < 2)
                return at(incompatible, lineNumber, "the units or the remarks in double quotes");
            else
                spec.remarks = std::string(line.substr(1, line.size() - 2));
            continue;
        }
        std::string_view cell = line;
        if (!skipField(cell) || !storeCell(cell, row, project))
            return at(incompatible, lineNumber,
                      row >= *room ? endExpected(*room)
                                   : "cell " + std::to_string(row + 1) +
                                         " as its number and seven numbers, separated by commas");
        spec.units = "U.S.";
    }
    if (read == LineReader::Read::TooLong)
        return at(badFormat(), lineNumber + 1, kTooLongExpected);
    return unreadLine(read, in, {});
}

FileOutcome readLegacyInputFile(std::string_view bytes, SlopeProject& project)
{
    LineReader in(bytes);
    return readLegacyInputFile(in, project);
}

} // namespace vexa
