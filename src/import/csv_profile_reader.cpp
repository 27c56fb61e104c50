// Reading the points of a CSV profile.
#include "import/csv_profile_reader.h"

#include "import/csv_fields.h"

#include <charconv>
#include <cmath>

namespace vexa {

namespace {

// The field positions (from 0) a line is read at; material npos: none.
struct Positions
{
    size_t x = 0;
    size_t y = 1;
    size_t material = 2;
    size_t northing = std::string::npos; // a point export: plan position
    size_t easting = std::string::npos;
    size_t fewest = 2; // fields a line needs
    size_t most = 3;   // fields a line may have
};

bool isPosition(const std::string& text, size_t& position)
{
    size_t value = 0;
    const auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc() || ptr != text.data() + text.size() || value < 1)
        return false;
    position = value - 1;
    return true;
}

std::string headerList(const std::vector<std::string>& header)
{
    std::string list;
    for (const std::string& name : header)
        list += (list.empty() ? "" : ", ") + name;
    return list;
}

// One chosen column's position, from its number or its name in the header row.
bool columnAt(const std::string& column, const std::vector<std::string>* header,
              const std::string& fileName, size_t headerLine, size_t& position, std::string& error)
{
    if (isPosition(column, position))
        return true;
    if (!header) {
        error = fileName + ": the column '" + column +
                "' is named, but the file has no header row naming its columns";
        return false;
    }
    for (size_t k = 0; k < header->size(); ++k) {
        if (sameName((*header)[k], column)) {
            position = k;
            return true;
        }
    }
    error =
        atLine(fileName, headerLine,
               "no column named '" + column + "' (the header names: " + headerList(*header) + ")");
    return false;
}

bool positionsOf(const CsvColumns& columns, const std::vector<std::string>* header,
                 const std::string& fileName, size_t headerLine, Positions& at, std::string& error)
{
    using Layout = CsvColumns::Layout;
    if (columns.layout != Layout::Chosen) {
        const bool northFirst = columns.layout == Layout::PointNorthEastElevation;
        at = {3, 3, 4, northFirst ? 1u : 2u, northFirst ? 2u : 1u, 4, std::string::npos};
        return true;
    }
    if (!columns.given)
        return true;
    at.material = std::string::npos;
    if (!columnAt(columns.x, header, fileName, headerLine, at.x, error) ||
        !columnAt(columns.y, header, fileName, headerLine, at.y, error) ||
        (!columns.material.empty() &&
         !columnAt(columns.material, header, fileName, headerLine, at.material, error)))
        return false;
    at.fewest = std::max(at.x, at.y) + 1;
    at.most = std::string::npos;
    return true;
}

std::string expectedFields(const CsvColumns& columns, const Positions& at)
{
    if (columns.layout == CsvColumns::Layout::PointNorthEastElevation)
        return "point,northing,easting,elevation[,description]";
    if (columns.layout == CsvColumns::Layout::PointEastNorthElevation)
        return "point,easting,northing,elevation[,description]";
    if (columns.given)
        return "at least " + std::to_string(at.fewest) + " fields";
    return "X,Y or X,Y,material";
}

bool readNumber(const std::vector<std::string>& fields, size_t position, const char* what,
                const std::string& fileName, size_t line, double& value, std::string& error)
{
    if (const NumberField outcome = strictNumber(fields[position], value);
        outcome != NumberField::Number) {
        error = atLine(fileName, line, numberFieldProblem(outcome, what, fields[position]));
        return false;
    }
    return true;
}

} // namespace

bool parseCsvColumns(const std::string& text, CsvColumns& columns, std::string& error)
{
    columns = {};
    columns.given = true;
    if (sameName(text, "PNEZD") || sameName(text, "PENZD")) {
        columns.layout = sameName(text, "PNEZD") ? CsvColumns::Layout::PointNorthEastElevation
                                                 : CsvColumns::Layout::PointEastNorthElevation;
        return true;
    }
    const std::vector<std::string> parts = csvFields(text);
    if (parts.size() < 2 || parts.size() > 3 || parts[0].empty() || parts[1].empty()) {
        error = "--columns takes X,Y[,MATERIAL] (positions from 1 or header names), PNEZD or "
                "PENZD, not '" +
                text + "'";
        return false;
    }
    columns.x = parts[0];
    columns.y = parts[1];
    columns.material = parts.size() == 3 ? parts[2] : std::string();
    return true;
}

ProfileReading readCsvProfile(std::string_view bytes, const std::string& fileName,
                              const CsvColumns& columns)
{
    ProfileReading reading;
    const bool pointExport = columns.layout != CsvColumns::Layout::Chosen;
    reading.namesMustBeInTable = !pointExport;
    const std::vector<CsvLine> lines = csvLines(bytes);
    Positions at;
    size_t first = 0;
    if (!lines.empty()) {
        // The header row: named columns need one; otherwise it is a first line whose
        // first coordinate is not a number.
        size_t ignoredPosition = 0;
        const bool named =
            columns.given && !pointExport &&
            (!isPosition(columns.x, ignoredPosition) || !isPosition(columns.y, ignoredPosition) ||
             (!columns.material.empty() && !isPosition(columns.material, ignoredPosition)));
        const std::vector<std::string>& top = lines[0].fields;
        bool header = named;
        if (!named) {
            positionsOf(columns, nullptr, fileName, 0, at, reading.error);
            const size_t probe = pointExport ? at.northing : at.x;
            double ignored = 0;
            header = probe < top.size() && !top[probe].empty() &&
                     strictNumber(top[probe], ignored) == NumberField::NotANumber;
        }
        if (!positionsOf(columns, header ? &top : nullptr, fileName, lines[0].number, at,
                         reading.error))
            return reading;
        first = header ? 1 : 0;
    }
    double along = 0;
    double lastNorth = 0, lastEast = 0;
    for (size_t i = first; i < lines.size(); ++i) {
        const size_t line = lines[i].number;
        const std::vector<std::string>& fields = lines[i].fields;
        if (fields.size() < at.fewest || fields.size() > at.most) {
            reading.error = atLine(fileName, line,
                                   fieldCountProblem(expectedFields(columns, at), fields.size()));
            return reading;
        }
        double x = 0, y = 0;
        if (pointExport) {
            double north = 0, east = 0;
            if (!readNumber(fields, at.northing, "the northing", fileName, line, north,
                            reading.error) ||
                !readNumber(fields, at.easting, "the easting", fileName, line, east,
                            reading.error) ||
                !readNumber(fields, at.y, "the elevation", fileName, line, y, reading.error))
                return reading;
            if (!reading.points.empty())
                along += std::hypot(north - lastNorth, east - lastEast);
            lastNorth = north;
            lastEast = east;
            x = along;
        } else if (!readNumber(fields, at.x, "X", fileName, line, x, reading.error) ||
                   !readNumber(fields, at.y, "Y", fileName, line, y, reading.error)) {
            return reading;
        }
        const std::string material = at.material < fields.size() ? fields[at.material] : "";
        reading.points.push_back({x, y, reading.nameIndex(material), 0,
                                  static_cast<std::uint32_t>(line),
                                  static_cast<std::uint32_t>(line)});
    }
    if (reading.points.empty())
        reading.error =
            fileName + ": holds no points (expected lines of " + expectedFields(columns, at) + ")";
    return reading;
}

} // namespace vexa
