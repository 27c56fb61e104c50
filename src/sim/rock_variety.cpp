// The draws of a rock and of its impacts, each from the rock's variability stream in the
// order written, so that a rock's draws depend on nothing but its number.
#include "sim/rock_variety.h"

#include "sim/checked_math.h"

#include <cmath>

namespace vexa::sim {

double groundAt(const std::vector<CellLine>& cells, int n, double x, const char* what)
{
    double y = 0;
    if (x == cells[static_cast<size_t>(n)].endX)
        y = cells[static_cast<size_t>(n)].endY;
    for (int i = 1; i <= n; ++i) {
        const CellLine& c = cells[static_cast<size_t>(i)];
        if (c.beginX <= x && x < c.endX)
            y = checkedFinite(c.beginY - (c.beginY - c.endY) * (x - c.beginX) / (c.endX - c.beginX),
                              what);
    }
    return y;
}

double startXForY(const std::vector<CellLine>& cells, int n, double y)
{
    const CellLine& first = cells[1];
    double x = 0;
    for (int i = 1; i <= n; ++i) {
        const CellLine& c = cells[static_cast<size_t>(i)];
        const double g =
            checkedDiv(c.beginY - c.endY, c.endX - c.beginX, "start position: endX equals beginX");
        if (!(g < 0.5)) {
            if (y > c.endY && y < c.beginY)
                x = c.beginX + (c.endX - c.beginX) * (c.beginY - y) / (c.beginY - c.endY);
            if (y >= first.beginY)
                x = first.beginX;
        }
    }
    return x;
}

double roughnessAngleOf(double roughness, double radius)
{
    return std::atan(checkedDiv(roughness, radius, "roughness angle: radius 0"));
}

RockVariety::RockVariety(const Variability& variability, const std::vector<CellLine>& cells, int n,
                         int rocks, const PlainStart& plain, UnitSystem units)
    : variability_(variability), cells_(cells), n_(n), units_(units)
{
    if (variability_.seeders.empty()) {
        Seeder all;
        all.vx = Distribution::fixed(plain.vx);
        all.vy = Distribution::fixed(plain.vy);
        variability_.seeders.push_back(all);
    }
    for (Seeder& s : variability_.seeders) {
        if (s.zone == Seeder::Zone::YBand && !s.bandGiven) {
            s.low = plain.bandBase;
            s.high = plain.bandTop;
        }
        if (s.zone == Seeder::Zone::XRange && s.firstCell > 0) {
            if (s.firstCell > n || s.lastCell > n || s.lastCell < s.firstCell)
                fail("seeder: cells outside the cell table");
            s.low = cells[static_cast<size_t>(s.firstCell)].beginX;
            s.high = cells[static_cast<size_t>(s.lastCell)].endX;
        }
    }
    // Seeders take the rocks in blocks of their shares, so that an even seeder knows how
    // many it spaces.
    double total = 0;
    for (const Seeder& s : variability_.seeders)
        total += s.share;
    double cumulative = 0;
    for (const Seeder& s : variability_.seeders) {
        cumulative += s.share;
        lastRockOf_.push_back(static_cast<int>(std::floor(rocks * (cumulative / total) + 0.5)));
    }
    lastRockOf_.back() = rocks;
    for (const DesignMaterial& m : variability_.materials)
        scattersImpacts_ =
            scattersImpacts_ || m.normal.varies() || m.tangential.varies() || m.roughness.varies();
}

DrawnRock RockVariety::draw(int rock, VariateStream& stream) const
{
    DrawnRock d;
    const auto& classes = variability_.classes;
    if (!classes.empty()) {
        if (classes.size() > 1) {
            double total = 0;
            for (const RockClass& c : classes)
                total += c.share;
            const double u = stream.uniform() * total;
            double cumulative = 0;
            d.rockClass = static_cast<int>(classes.size());
            for (size_t i = 0; i < classes.size(); ++i) {
                cumulative += classes[i].share;
                if (u < cumulative) {
                    d.rockClass = static_cast<int>(i) + 1;
                    break;
                }
            }
        }
        const RockClass& c = classes[static_cast<size_t>(d.rockClass - 1)];
        d.diameter = stream.draw(c.diameter);
        d.length = stream.draw(c.length);
        d.thickness = stream.draw(c.thickness);
        d.body = computeRockBody(rockShapeOf(c.shape), d.diameter, d.length, d.thickness, c.density,
                                 units_);
    }

    size_t s = 0;
    while (rock > lastRockOf_[s])
        ++s;
    d.seeder = static_cast<int>(s) + 1;
    const Seeder& seeder = variability_.seeders[s];
    const int first = s == 0 ? 1 : lastRockOf_[s - 1] + 1;
    const int count = lastRockOf_[s] - first + 1;
    const int j = rock - first + 1;
    const auto along = [&] {
        if (!seeder.even)
            return seeder.low + stream.uniform() * (seeder.high - seeder.low);
        const double step = checkedDiv(seeder.high - seeder.low, count, "number of rocks 0");
        return seeder.low + j * step;
    };
    switch (seeder.zone) {
    case Seeder::Zone::YBand:
        d.y = along();
        d.x = startXForY(cells_, n_, d.y);
        break;
    case Seeder::Zone::XRange:
        d.x = along();
        d.y = groundAt(cells_, n_, d.x);
        break;
    case Seeder::Zone::Point:
        d.x = seeder.low;
        d.y = groundAt(cells_, n_, d.x);
        break;
    }
    d.vx = stream.draw(seeder.vx);
    d.vy = stream.draw(seeder.vy);
    return d;
}

ImpactScatter::ImpactScatter(const Variability& variability, int cellCount)
    : cells_(static_cast<size_t>(cellCount) + 2)
{
    for (const DesignMaterial& m : variability.materials) {
        for (int c : m.cells) {
            if (c < 1 || c > cellCount)
                continue;
            Spread& s = cells_[static_cast<size_t>(c)];
            s.normal = m.normal;
            s.tangential = m.tangential;
            s.roughness = m.roughness;
            s.varies = m.normal.varies() || m.tangential.varies() || m.roughness.varies();
        }
    }
}

void ImpactScatter::draw(int cell, const CellLine& line, double& normal, double& tangential,
                         double& roughnessAngle)
{
    const Spread& s = cells_[static_cast<size_t>(cell)];
    if (!s.varies)
        return;
    // The cell's values are the means; the material gives the spread and the bounds.
    const auto around = [&](Distribution d, double mean) {
        d.mean = mean;
        return stream_->draw(d);
    };
    normal = around(s.normal, line.normalCoefficient);
    tangential = around(s.tangential, line.tangentialCoefficient);
    if (s.roughness.varies())
        roughnessAngle = roughnessAngleOf(around(s.roughness, line.surfaceRoughness), radius_);
}

} // namespace vexa::sim
