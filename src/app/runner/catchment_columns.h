// The study columns that reshape a row's slope: a catchment at the toe of the cut
// (toe-cell, ditch-*, road-width, point-at-shoulder) and any cell's coefficients
// (cellK-roughness, -tangential, -normal); and the tag.* columns the summary carries.
#pragma once

#include "app/runner/study_file.h"

#include <string>

namespace vexa::runner {

// A column of this module: a catchment column, a cell coefficient column or a tag.
bool isShapeOrTagColumn(const std::string& name);
bool isTagColumn(const std::string& name);
// The names, for the refusal of an unknown column.
const char* shapeColumnNames();

// Whether the row gives any shape column a value: then it runs the slope that
// shapeVariantSlope writes, not its input file as it is.
bool variantReshapesSlope(const StudyPlan& plan, const StudyVariant& variant);

// The analysis point (1 to 3) that point-at-shoulder puts at the shoulder, or 0.
int shoulderPointOf(const StudyPlan& plan, const StudyVariant& variant);

struct ShapedSlope
{
    int status = ExitDone;
    std::string bytes;   // the input data file of the variant's slope
    std::string message; // when status is not done: where and why, without the prefix
};

// Opens and checks the row's input file as preview parts A and B do, then cuts it at
// the toe cell, adds the ditch floor and the road, moves the shoulder point, sets the
// cells' coefficients and composes the input data file as Save Changes writes it.
// The run then checks the written slope as it checks any file.
ShapedSlope shapeVariantSlope(const StudyPlan& plan, const StudyVariant& variant);

} // namespace vexa::runner
