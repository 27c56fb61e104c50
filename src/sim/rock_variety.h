// What a design draws for each rock before it starts (its class and size, its seeder, where
// it is released and how fast) and at each of its impacts (the material's coefficients).
// Absent from a run that varies nothing.
#pragma once

#include "model/unit_system.h"
#include "model/variability.h"
#include "sim/rock_body.h"
#include "sim/rock_motion.h"
#include "sim/variate.h"

#include <vector>

namespace vexa::sim {

struct DrawnRock
{
    int rockClass = 1; // from 1
    int seeder = 1;    // from 1
    double diameter = 0;
    double length = 0;
    double thickness = 0;
    RockBody body;
    double x = 0;
    double y = 0;
    double vx = 0;
    double vy = 0;
};

// The ground at x as an analysis point finds it: on the cell holding x, or the last cell's
// end; 0 off the slope. `what` names the failure of a non-finite ground.
double groundAt(const std::vector<CellLine>& cells, int n, double x,
                const char* what = "ground of a barrier");
// The X where a rock released at height y starts, as the program places it in its band.
double startXForY(const std::vector<CellLine>& cells, int n, double y);

class RockVariety
{
  public:
    // `cells` and `n` as the motion reads them; `band` the input file's Y band (base, top),
    // taken by a Y-band seeder that gives none; a design without seeders releases its rocks
    // as the program does, with the run's start velocity.
    struct PlainStart
    {
        double bandBase;
        double bandTop;
        double vx;
        double vy;
    };
    RockVariety(const Variability& variability, const std::vector<CellLine>& cells, int n,
                int rocks, const PlainStart& plain, UnitSystem units);

    // Rock r's draws, in a fixed order: its class, its sizes, its release point, vx, vy.
    DrawnRock draw(int rock, VariateStream& stream) const;
    // Whether any impact draws its coefficients.
    bool scattersImpacts() const { return scattersImpacts_; }
    const Variability& variability() const { return variability_; }

  private:
    Variability variability_;
    std::vector<CellLine> cells_;
    int n_;
    std::vector<int> lastRockOf_; // seeder s's rocks end at lastRockOf_[s - 1]
    UnitSystem units_;
    bool scattersImpacts_ = false;
};

// The impact's coefficients on the rock's current cell: each material's mean is the
// cell's own value (so a cell's means are set where its coefficients are), its spread
// the material's.
class ImpactScatter
{
  public:
    ImpactScatter(const Variability& variability, int cellCount);
    void startRock(VariateStream& stream, double radius)
    {
        stream_ = &stream;
        radius_ = radius;
    }
    // Draws normal, tangential and roughness in that order on cell `cell`, whose line
    // holds the means; writes the coefficients and the roughness angle.
    void draw(int cell, const CellLine& line, double& normal, double& tangential,
              double& roughnessAngle);

  private:
    struct Spread
    {
        Distribution normal, tangential, roughness;
        bool varies = false;
    };
    std::vector<Spread> cells_;
    VariateStream* stream_ = nullptr;
    double radius_ = 0;
};

// arctan(roughness / radius): a cell's roughness angle for a rock of this radius.
double roughnessAngleOf(double roughness, double radius);

} // namespace vexa::sim
