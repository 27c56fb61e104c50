// Line-by-line readers of the current and the legacy input data file layouts.
#include "io/input_file_reader.h"

#include "model/display_forms.h"
#include "model/number_rules.h"

#include <cstdint>
#include <optional>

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
    const double rows = roundHalfEven(NumericValue(numberOfCells)) + 1;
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

FileOutcome readCurrentInputFile(LineReader& in, SlopeProject& project)
{
    std::string_view rest;
    if (const auto read = in.next(rest); read != LineReader::Read::Line)
        return unreadLine(read, in, {FileCondition::ReadPastEnd, 0});

    InputSpecifications& spec = project.specifications;
    auto units = unitsField(rest);
    if (!units)
        return badFormat();
    spec.units = std::move(*units);
    for (std::string* target : {&spec.numberOfCells, &spec.analysisPointX1}) {
        auto field = takeField(rest);
        if (!field)
            return badFormat();
        *target = std::move(*field);
    }
    for (std::string* target : {&spec.analysisPointX2, &spec.analysisPointX3}) {
        // A field beginning with a quote is the empty text field.
        std::string field;
        if (!rest.empty() && rest.front() == '"') {
            if (!skipField(rest))
                return badFormat();
        } else {
            auto taken = takeField(rest);
            if (!taken)
                return badFormat();
            field = std::move(*taken);
        }
        *target = std::move(field);
    }
    for (std::string* target : {&spec.initialYBase, &spec.initialYTop}) {
        auto field = takeField(rest);
        if (!field)
            return badFormat();
        *target = std::move(*field);
    }
    if (rest.size() < 2)
        return badFormat();
    spec.remarks = std::string(rest.substr(1, rest.size() - 2));

    const auto room = cellRoom(spec.numberOfCells);
    if (!room)
        return badFormat();
    project.cellTexts.assign(*room, CellTexts{});
    in.setBudget(inputFileBudget(*room, 0));
    size_t row = 0;
    std::string_view line;
    LineReader::Read read;
    while ((read = in.next(line)) == LineReader::Read::Line)
        if (!storeCell(line, row, project))
            return badFormat();
    return unreadLine(read, in, {});
}

FileOutcome readCurrentInputFile(std::string_view bytes, SlopeProject& project)
{
    LineReader in(bytes);
    return readCurrentInputFile(in, project);
}

FileOutcome readLegacyInputFile(LineReader& in, SlopeProject& project)
{
    const FileOutcome incompatible{FileCondition::LegacyIncompatible, 0};
    std::string_view rest;
    if (const auto read = in.next(rest); read != LineReader::Read::Line)
        return unreadLine(read, in, incompatible);

    InputSpecifications& spec = project.specifications;
    for (std::string* target : {&spec.numberOfCells, &spec.analysisPointX1, &spec.initialYBase}) {
        auto field = takeField(rest);
        if (!field)
            return incompatible;
        *target = std::move(*field);
    }
    spec.initialYTop = std::string(rest);

    const auto room = cellRoom(spec.numberOfCells);
    if (!room)
        return incompatible;
    project.cellTexts.assign(*room, CellTexts{});
    in.setBudget(inputFileBudget(*room, 2));
    size_t row = 0;
    std::string_view line;
    LineReader::Read read;
    while ((read = in.next(line)) == LineReader::Read::Line) {
        if (!line.empty() && line[0] == '"') {
            const char second = line.size() > 1 ? line[1] : '\0';
            const bool closedAfterSecond = line.size() > 2 && line[2] == '"';
            if (second == 'U' || (second == 'u' && closedAfterSecond))
                spec.units = "U.S.";
            else if (second == 'M' || (second == 'm' && closedAfterSecond))
                spec.units = "Metric";
            else if (line.size() < 2)
                return incompatible;
            else
                spec.remarks = std::string(line.substr(1, line.size() - 2));
            continue;
        }
        std::string_view cell = line;
        if (!skipField(cell) || !storeCell(cell, row, project))
            return incompatible;
        spec.units = "U.S.";
    }
    return unreadLine(read, in, {});
}

FileOutcome readLegacyInputFile(std::string_view bytes, SlopeProject& project)
{
    LineReader in(bytes);
    return readLegacyInputFile(in, project);
}

} // namespace vexa
