// The drawing units a DXF header's $INSUNITS names, as lengths in metres.
#pragma once

namespace vexa {

struct DrawingUnit
{
    const char* name; // "metres"
    double metres;    // the length of one unit
    bool metric;      // a metric unit: a drawing in it is taken as Metric when none is chosen
};

// nullptr for 0 (unitless) and for codes no length unit has.
const DrawingUnit* drawingUnit(int insunits);

} // namespace vexa
