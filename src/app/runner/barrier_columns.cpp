// Reading a study's barrier columns and setting the barrier of the row's design.
#include "app/runner/barrier_columns.h"

#include "io/design_file.h"

#include <charconv>
#include <cmath>
#include <filesystem>

namespace vexa::runner {

namespace {

std::optional<double> numberOf(const std::string& text)
{
    const size_t first = text.find_first_not_of(" \t");
    const size_t last = text.find_last_not_of(" \t");
    if (first == std::string::npos)
        return std::nullopt;
    double value = 0;
    const char* end = text.data() + last + 1;
    const auto [at, ec] = std::from_chars(text.data() + first, end, value);
    if (ec != std::errc() || at != end || !std::isfinite(value))
        return std::nullopt;
    return value;
}

std::string shortest(double value)
{
    char buffer[32];
    const auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, value);
    return ec == std::errc() ? std::string(buffer, end) : std::string();
}

} // namespace

std::optional<BarrierColumn> barrierColumn(const std::string& name)
{
    constexpr std::string_view prefix = "barrier";
    if (name.rfind(prefix, 0) != 0)
        return std::nullopt;
    const size_t dash = name.find('-', prefix.size());
    if (dash == std::string::npos || dash == prefix.size() || name[prefix.size()] == '0')
        return std::nullopt;
    BarrierColumn column;
    const char* begin = name.data() + prefix.size();
    const auto [at, ec] = std::from_chars(begin, name.data() + dash, column.barrier);
    if (ec != std::errc() || at != name.data() + dash || column.barrier < 1)
        return std::nullopt;
    const std::string value = name.substr(dash + 1);
    if (value == "x")
        column.value = BarrierColumn::Value::X;
    else if (value == "height")
        column.value = BarrierColumn::Value::Height;
    else if (value == "capacity")
        column.value = BarrierColumn::Value::Capacity;
    else
        return std::nullopt;
    return column;
}

std::string applyBarrierColumn(const BarrierColumn& column, const std::string& text,
                               const std::string& designPath, std::vector<Barrier>& barriers)
{
    const std::string k = std::to_string(column.barrier);
    if (designPath.empty())
        return "no barrier " + k + ": the row's input is no design file";
    const std::string design = std::filesystem::path(designPath).filename().string();
    if (static_cast<size_t>(column.barrier) > barriers.size())
        return design + " has no barrier " + k + " (it holds " + std::to_string(barriers.size()) +
               ")";
    Barrier& b = barriers[static_cast<size_t>(column.barrier - 1)];
    const BarrierValueRange* range = &kBarrierXRange;
    double Barrier::*field = &Barrier::x;
    if (column.value == BarrierColumn::Value::Height) {
        if (b.kind == Barrier::Kind::Line)
            return "barrier " + k + " of " + design + " is a sampling line, which has no height";
        range = &kBarrierHeightRange;
        field = &Barrier::height;
    } else if (column.value == BarrierColumn::Value::Capacity) {
        if (b.kind != Barrier::Kind::Fence)
            return "barrier " + k + " of " + design + " is a " + barrierKindName(b.kind) +
                   "; only a fence has a capacity";
        range = &kBarrierCapacityRange;
        field = &Barrier::capacity;
    }
    const std::optional<double> value = numberOf(text);
    if (!value)
        return "a number is expected, not '" + text + "'";
    if (!(*value >= range->low && *value <= range->high))
        return shortest(*value) + " is outside " + range->words;
    b.*field = *value;
    return {};
}

} // namespace vexa::runner
