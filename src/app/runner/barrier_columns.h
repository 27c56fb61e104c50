// The study columns that vary a barrier of the row's design: barrierK-x, barrierK-height
// and barrierK-capacity, K counting the design's [[barrier]] and [[line]] tables from 1 in
// the file's order, as its barriers table lists them.
#pragma once

#include "model/barrier.h"

#include <optional>
#include <string>
#include <vector>

namespace vexa::runner {

struct BarrierColumn
{
    enum class Value { X, Height, Capacity };
    int barrier = 0; // K, from 1
    Value value = Value::X;
};

// The barrier column of that name, or none.
std::optional<BarrierColumn> barrierColumn(const std::string& name);

// Sets the barrier's value from the cell's text; empty, or why not ("the design has no
// barrier 3 (it holds 2)", "1.5e13 is outside 0 and beyond").
std::string applyBarrierColumn(const BarrierColumn& column, const std::string& text,
                               const std::string& designPath, std::vector<Barrier>& barriers);

} // namespace vexa::runner
