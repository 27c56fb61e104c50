// The ranges of a barrier's fields.
#include "io/barrier_rules.h"

#include "io/design_file.h"

#include <charconv>
#include <cmath>

namespace vexa {

namespace {

// X, height and capacity as a study's barrier columns check them too.
constexpr BarrierFieldRule kX{"x", true, kBarrierXRange.low, kBarrierXRange.high,
                              kBarrierXRange.words};
constexpr BarrierFieldRule kHeight{"height", true, kBarrierHeightRange.low,
                                   kBarrierHeightRange.high, kBarrierHeightRange.words};
constexpr BarrierFieldRule kInclination{"inclination", false, -60, 60, "-60 to 60 degrees"};
constexpr BarrierFieldRule kCapacity{"capacity", true, kBarrierCapacityRange.low,
                                     kBarrierCapacityRange.high, kBarrierCapacityRange.words};
constexpr BarrierFieldRule kNormal{"normal", true, 0, 1, "0 to 1"};
constexpr BarrierFieldRule kTangential{"tangential", true, 0, 1, "0 to 1"};

} // namespace

std::vector<BarrierFieldRule> barrierFieldRules(Barrier::Kind kind)
{
    switch (kind) {
    case Barrier::Kind::Fence:
        return {kX, kHeight, kInclination, kCapacity};
    case Barrier::Kind::Wall:
        return {kX, kHeight, kInclination, kNormal, kTangential};
    case Barrier::Kind::Line:
        break;
    }
    return {kX};
}

std::optional<Barrier::Kind> barrierKindFrom(const std::string& text)
{
    if (text == "fence")
        return Barrier::Kind::Fence;
    if (text == "wall")
        return Barrier::Kind::Wall;
    if (text == "line")
        return Barrier::Kind::Line;
    return std::nullopt;
}

std::string shortestNumberText(double value)
{
    char buffer[32];
    const auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, value);
    return ec == std::errc() ? std::string(buffer, end) : std::string();
}

std::optional<std::string> barrierValueProblem(const BarrierFieldRule& rule, double value)
{
    if (!std::isfinite(value))
        return std::string(kBarrierNumberExpected);
    if (value >= rule.low && value <= rule.high)
        return std::nullopt;
    return shortestNumberText(value) + " is outside " + rule.range;
}

BarrierTextsCheck barrierFromTexts(const std::function<std::string(const std::string&)>& text,
                                   Barrier& barrier)
{
    const auto kind = barrierKindFrom(text("kind"));
    if (!kind)
        return {false, "kind", kBarrierKindExpected};
    Barrier b;
    b.kind = *kind;
    b.name = text("name");
    for (const BarrierFieldRule& rule : barrierFieldRules(b.kind)) {
        const std::string t = text(rule.key);
        if (t.empty()) {
            if (rule.required)
                return {false, rule.key, kBarrierValueMissing};
            continue;
        }
        double value = 0;
        const char* end = t.data() + t.size();
        const auto [p, ec] = std::from_chars(t.data(), end, value);
        if (ec != std::errc() || p != end)
            return {false, rule.key, kBarrierNumberExpected};
        if (const auto problem = barrierValueProblem(rule, value))
            return {false, rule.key, *problem};
        b.*barrierFieldMember(rule.key) = value;
    }
    barrier = b;
    return {true, {}, {}};
}

double Barrier::*barrierFieldMember(const std::string& key)
{
    if (key == "height")
        return &Barrier::height;
    if (key == "inclination")
        return &Barrier::inclination;
    if (key == "capacity")
        return &Barrier::capacity;
    if (key == "normal")
        return &Barrier::normalCoefficient;
    if (key == "tangential")
        return &Barrier::tangentialCoefficient;
    return &Barrier::x;
}

} // namespace vexa
