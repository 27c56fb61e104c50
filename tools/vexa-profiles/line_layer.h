// The lines drawn down the slope, read through GDAL's vector drivers (GeoPackage,
// shapefile) and brought into the terrain model's coordinate system.
#pragma once

#include "profile_cutting.h"

#include <optional>
#include <string>
#include <vector>

class OGRSpatialReference;

namespace vexa::profiles {

struct DrawnLine
{
    std::string id;                 // the "name" or "id" field, else the feature's number
    std::optional<double> chainage; // a "chainage" or "station" field, when there is one
    std::vector<PlanPoint> points;
};

// Every line string of the first layer (each part of a multi-line its own line, its id
// then "ID.PART"); false with error when the file cannot be read.
bool readDrawnLines(const std::string& path, const OGRSpatialReference* target,
                    std::vector<DrawnLine>& lines, std::string& error);

} // namespace vexa::profiles
