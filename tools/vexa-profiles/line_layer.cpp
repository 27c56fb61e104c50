// Reading line features with OGR.
#include "line_layer.h"

#include <gdal_priv.h>
#include <ogrsf_frmts.h>

#include <memory>

namespace vexa::profiles {

namespace {

// Takes x and y and leaves any z behind; a line string without points gives an empty vector.
std::vector<PlanPoint> pointsOf(const OGRLineString& line)
{
    std::vector<PlanPoint> points;
    for (int k = 0; k < line.getNumPoints(); ++k)
        points.push_back({line.getX(k), line.getY(k)});
    return points;
}

// The order of names is the order of preference: a layer with both "id" and "name" uses "name"
// when that is listed first. Returns -1 when none is there.
int fieldNamed(OGRFeatureDefn& fields, std::initializer_list<const char*> names)
{
    for (const char* name : names)
        if (const int at = fields.GetFieldIndex(name); at >= 0)
            return at;
    return -1;
}

} // namespace

// Appends to lines, so the caller passes an empty vector; the check for no lines at the end looks
// at the whole of it. After a false return lines may already hold the features read before the
// failure.
bool readDrawnLines(const std::string& path, const OGRSpatialReference* target,
                    std::vector<DrawnLine>& lines, std::string& error)
{
    GDALAllRegister();
    std::unique_ptr<GDALDataset> data(
        GDALDataset::Open(path.c_str(), GDAL_OF_VECTOR | GDAL_OF_READONLY));
    if (!data || data->GetLayerCount() < 1) {
        error = path + ": is not a vector file GDAL can read (a GeoPackage or a shapefile)";
        return false;
    }
    OGRLayer& layer = *data->GetLayer(0);
    std::unique_ptr<OGRCoordinateTransformation> toTerrain;
    // When either side has no coordinate system, or both are the same, toTerrain stays null and
    // the coordinates are taken as they stand.
    if (const OGRSpatialReference* source = layer.GetSpatialRef();
        source && target && !source->IsSame(target)) {
        // Easting first on both sides, whatever order the authority gives the axes.
        OGRSpatialReference from(*source), to(*target);
        from.SetAxisMappingStrategy(OAMS_TRADITIONAL_GIS_ORDER);
        to.SetAxisMappingStrategy(OAMS_TRADITIONAL_GIS_ORDER);
        toTerrain.reset(OGRCreateCoordinateTransformation(&from, &to));
        if (!toTerrain) {
            error = path + ": its coordinate system cannot be brought into the terrain model's";
            return false;
        }
    }
    OGRFeatureDefn& fields = *layer.GetLayerDefn();
    const int idField = fieldNamed(fields, {"name", "id", "line"});
    const int chainageField = fieldNamed(fields, {"chainage", "station"});
    layer.ResetReading();
    for (auto& feature : layer) {
        OGRGeometry* geometry = feature->GetGeometryRef();
        if (!geometry)
            continue;
        // Transforms the feature's geometry in place, so the points copied out below are already
        // in the terrain model's coordinates. One feature that fails ends the whole read.
        if (toTerrain && geometry->transform(toTerrain.get()) != OGRERR_NONE) {
            error = path + ", feature " + std::to_string(feature->GetFID()) +
                    ": cannot be brought into the terrain model's coordinate system";
            return false;
        }
        DrawnLine drawn;
        drawn.id = idField >= 0 && feature->IsFieldSetAndNotNull(idField)
                       ? feature->GetFieldAsString(idField)
                       : std::to_string(feature->GetFID());
        // Left empty when the field is missing or null, which tells main to use its running
        // distance.
        if (chainageField >= 0 && feature->IsFieldSetAndNotNull(chainageField))
            drawn.chainage = feature->GetFieldAsDouble(chainageField);
        // Flattening drops the Z and M variants, so a 3D line string matches wkbLineString too.
        // Geometries of other types match neither branch and are passed over.
        const OGRwkbGeometryType type = wkbFlatten(geometry->getGeometryType());
        if (type == wkbLineString) {
            drawn.points = pointsOf(*geometry->toLineString());
            lines.push_back(std::move(drawn));
        } else if (type == wkbMultiLineString) {
            const OGRMultiLineString& parts = *geometry->toMultiLineString();
            for (int p = 0; p < parts.getNumGeometries(); ++p) {
                // Each part starts as a copy, so it keeps the feature's chainage: a two-part
                // feature "A" becomes "A.1" and "A.2" with the same value.
                DrawnLine part = drawn;
                part.id += "." + std::to_string(p + 1);
                part.points = pointsOf(*parts.getGeometryRef(p));
                lines.push_back(std::move(part));
            }
        }
    }
    if (lines.empty()) {
        error = path + ": holds no lines";
        return false;
    }
    return true;
}

} // namespace vexa::profiles
