// Surveyed points as CSV: "x,y" or "x,y,material" per line, other columns chosen by
// header name or position, or a total station's point export (PNEZD, PENZD); comma or
// semicolon separated, dot decimal, an optional header row first.
#pragma once

#include "import/profile_points.h"

#include <string>
#include <string_view>

namespace vexa {

// Which fields of a line hold the profile.
struct CsvColumns
{
    enum class Layout {
        Chosen,                  // x, y and material by position or header name
        PointNorthEastElevation, // PNEZD: point, northing, easting, elevation, description
        PointEastNorthElevation, // PENZD: point, easting, northing, elevation, description
    };
    Layout layout = Layout::Chosen;
    // Chosen: a position from 1 or a header name (ignoring case); empty material: none.
    // Without --columns: X,Y[,material] in the first three fields.
    std::string x = "1";
    std::string y = "2";
    std::string material = "3";
    bool given = false; // chosen by the user: other fields may follow and are ignored
};

// "X,Y[,MATERIAL]" of positions or header names, or PNEZD / PENZD; false with a
// reason when the text is neither.
bool parseCsvColumns(const std::string& text, CsvColumns& columns, std::string& error);

// fileName only names the file in refusals. Blank lines are skipped; the first line
// that is not blank is a header row when its X field (or the northing) is not a
// number, and must be one when a column is named. Every other line needs the fields
// of its layout, X and Y finite numbers. In a point export X is the distance along
// the points from the first, Y the elevation, and the description names a material
// only when the table has it. Order and repeats are left to cleanProfile.
ProfileReading readCsvProfile(std::string_view bytes, const std::string& fileName,
                              const CsvColumns& columns = {});

} // namespace vexa
