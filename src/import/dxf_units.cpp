// The length units of $INSUNITS.
#include "import/dxf_units.h"

namespace vexa {

const DrawingUnit* drawingUnit(int insunits)
{
    static const DrawingUnit kUnits[] = {
        {"inches", 0.0254, false},
        {"feet", 0.3048, false},
        {"miles", 1609.344, false},
        {"millimetres", 0.001, true},
        {"centimetres", 0.01, true},
        {"metres", 1, true},
        {"kilometres", 1000, true},
        {"microinches", 0.0254e-6, false},
        {"mils", 0.0254e-3, false},
        {"yards", 0.9144, false},
        {"angstroms", 1e-10, true},
        {"nanometres", 1e-9, true},
        {"microns", 1e-6, true},
        {"decimetres", 0.1, true},
        {"decametres", 10, true},
        {"hectometres", 100, true},
        {"gigametres", 1e9, true},
        {"astronomical units", 149597870700.0, true},
        {"light years", 9460730472580800.0, true},
        {"parsecs", 3.0856775814913673e16, true},
        {"US survey feet", 1200.0 / 3937.0, false},
    };
    if (insunits < 1 || insunits > static_cast<int>(sizeof kUnits / sizeof kUnits[0]))
        return nullptr;
    return &kUnits[insunits - 1];
}

} // namespace vexa
