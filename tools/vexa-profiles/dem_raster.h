// A terrain model read through GDAL: its first band, sampled bilinearly between cell
// centres, with its coordinate system and length unit.
#pragma once

#include "profile_cutting.h"

#include <memory>
#include <optional>
#include <string>

class GDALDataset;
class OGRSpatialReference;

namespace vexa::profiles {

class DemRaster
{
  public:
    // Opens path; on failure error says why (not a raster, a rotated or geographic grid).
    static std::unique_ptr<DemRaster> open(const std::string& path, std::string& error);
    ~DemRaster();

    // The elevation at a plan position by bilinear interpolation of the four cell
    // centres around it; nothing outside the centres or next to a cell without a value.
    std::optional<double> elevationAt(PlanPoint p) const;
    // The smaller of the cell's width and height.
    double resolution() const;
    // The length of the coordinate system's unit in metres (1 for metres, 0.3048 for
    // feet), and its name.
    double metresPerUnit() const { return metresPerUnit_; }
    const std::string& unitName() const { return unitName_; }
    const OGRSpatialReference* spatialReference() const;

  private:
    DemRaster() = default;
    std::optional<double> cellValue(long long column, long long row) const;

    GDALDataset* dataset_ = nullptr;
    double transform_[6] = {0, 1, 0, 0, 0, -1};
    int columns_ = 0, rows_ = 0;
    std::vector<double> cells_;
    std::optional<double> noData_;
    double metresPerUnit_ = 1;
    std::string unitName_;
};

} // namespace vexa::profiles
