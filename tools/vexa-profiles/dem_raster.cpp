// The terrain model's band held in memory and sampled.
#include "dem_raster.h"

#include <gdal_priv.h>
#include <ogr_spatialref.h>

#include <cmath>

namespace vexa::profiles {

namespace {

// A terrain model for a slope study is a few thousand cells a side; more than this
// would be read into memory for nothing.
constexpr long long kMostCells = 100'000'000;

} // namespace

// Builds the object step by step; each early return sets error, and the unique_ptr then runs the
// destructor on the half-built object, closing a dataset that was opened. On success the whole
// band sits in cells_, while the dataset stays open for spatialReference() to ask.
std::unique_ptr<DemRaster> DemRaster::open(const std::string& path, std::string& error)
{
    GDALAllRegister();
    std::unique_ptr<DemRaster> dem(new DemRaster);
    dem->dataset_ = static_cast<GDALDataset*>(GDALOpen(path.c_str(), GA_ReadOnly));
    if (!dem->dataset_ || dem->dataset_->GetRasterCount() < 1) {
        error = path + ": is not a raster GDAL can read";
        return nullptr;
    }
    GDALDataset& d = *dem->dataset_;
    // Elements 2 and 4 are the rotation terms. With both zero, x depends on the column alone and y
    // on the row alone, so elevationAt can invert each axis by itself.
    if (d.GetGeoTransform(dem->transform_) != CE_None || dem->transform_[2] != 0 ||
        dem->transform_[4] != 0) {
        error = path + ": has no north-up grid (a geotransform without rotation)";
        return nullptr;
    }
    const OGRSpatialReference* srs = d.GetSpatialRef();
    if (!srs || !srs->IsProjected()) {
        error = path + ": its coordinate system is not a projected one with a length unit; "
                       "reproject it (gdalwarp -t_srs)";
        return nullptr;
    }
    const char* unit = nullptr;
    dem->metresPerUnit_ = srs->GetLinearUnits(&unit);
    dem->unitName_ = unit ? unit : "metre";
    dem->columns_ = d.GetRasterXSize();
    dem->rows_ = d.GetRasterYSize();
    // The product is widened first: 50,000 by 50,000 cells is 2,500,000,000, past a 32-bit int.
    // The check comes before the resize that would claim the memory.
    if (static_cast<long long>(dem->columns_) * dem->rows_ > kMostCells) {
        error = path + ": more than " + std::to_string(kMostCells) +
                " cells; clip the terrain model to the slope (gdal_translate -projwin)";
        return nullptr;
    }
    GDALRasterBand* band = d.GetRasterBand(1);
    int hasNoData = 0;
    const double noData = band->GetNoDataValue(&hasNoData);
    if (hasNoData)
        dem->noData_ = noData;
    // Stored row after row: with 10 columns, column 2 of row 3 is at index 32, as cellValue
    // computes it.
    dem->cells_.resize(static_cast<size_t>(dem->columns_) * dem->rows_);
    if (band->RasterIO(GF_Read, 0, 0, dem->columns_, dem->rows_, dem->cells_.data(), dem->columns_,
                       dem->rows_, GDT_Float64, 0, 0) != CE_None) {
        error = path + ": its cells could not be read";
        return nullptr;
    }
    return dem;
}

DemRaster::~DemRaster()
{
    if (dataset_)
        GDALClose(dataset_);
}

const OGRSpatialReference* DemRaster::spatialReference() const
{
    return dataset_->GetSpatialRef();
}

double DemRaster::resolution() const
{
    // The row step is negative in a grid whose rows run south, hence the absolute values.
    return std::min(std::fabs(transform_[1]), std::fabs(transform_[5]));
}

std::optional<double> DemRaster::cellValue(long long column, long long row) const
{
    if (column < 0 || row < 0 || column >= columns_ || row >= rows_)
        return std::nullopt;
    const double v = cells_[static_cast<size_t>(row) * columns_ + column];
    // A NaN no-data value never equals itself, so the finiteness test has to catch it.
    if (!std::isfinite(v) || (noData_ && v == *noData_))
        return std::nullopt;
    return v;
}

std::optional<double> DemRaster::elevationAt(PlanPoint p) const
{
    // Cell centres stand half a cell in from the grid's corner.
    const double u = (p.x - transform_[0]) / transform_[1] - 0.5;
    // With a top edge of 100 and a row step of -2, y = 95 gives 2.5 - 0.5 = 2, the centre of row
    // 2.
    const double v = (p.y - transform_[3]) / transform_[5] - 0.5;
    // Floor, not truncation: u = -0.3 becomes column -1, which cellValue rejects, instead of
    // column 0 with a negative weight.
    const double cu = std::floor(u), cv = std::floor(v);
    const double fu = u - cu, fv = v - cv;
    const auto c = static_cast<long long>(cu), r = static_cast<long long>(cv);
    // On a row or column of centres, the cells beyond it are not needed (nor there at
    // the grid's last centres).
    const auto z00 = cellValue(c, r);
    const auto z10 = fu > 0 ? cellValue(c + 1, r) : z00;
    const auto z01 = fv > 0 ? cellValue(c, r + 1) : z00;
    const auto z11 = fu > 0 && fv > 0 ? cellValue(c + 1, r + 1) : fu > 0 ? z10 : z01;
    if (!z00 || !z10 || !z01 || !z11)
        return std::nullopt;
    // Corners 10, 14 above and 20, 24 below with fu 0.5 and fv 0.25 give 12 * 0.75 + 22 * 0.25 =
    // 14.5.
    return (*z00 * (1 - fu) + *z10 * fu) * (1 - fv) + (*z01 * (1 - fu) + *z11 * fu) * fv;
}

} // namespace vexa::profiles
