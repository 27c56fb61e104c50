// What a barrier's fields may hold, for every road that sets them (the design file, the
// Barriers screen): which fields a kind needs, their ranges, and the messages for a value
// out of range, so that both refuse the same values with the same words.
#pragma once

#include "model/barrier.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace vexa {

// A field of a barrier, by its key in the design file.
struct BarrierFieldRule
{
    const char* key; // "x", "height", "inclination", "capacity", "normal", "tangential"
    bool required;   // false: a default stands in (inclination 0)
    double low;
    double high;
    const char* range; // "0 to 1", as the message puts it
};

// The numeric fields the kind uses, in the file's order (a line: x only).
std::vector<BarrierFieldRule> barrierFieldRules(Barrier::Kind kind);

// The kind a text names ("fence", "wall", "line"); none for any other text.
std::optional<Barrier::Kind> barrierKindFrom(const std::string& text);

// The problem with a value for the field, as the message says it after the place
// ("30 is outside -60 to 60 degrees"); none when the value is in range.
std::optional<std::string> barrierValueProblem(const BarrierFieldRule& rule, double value);

// The words of the other refusals, after the place.
inline constexpr const char* kBarrierNumberExpected = "a number is expected";
inline constexpr const char* kBarrierValueMissing = "missing; give it a value";
inline constexpr const char* kBarrierKindExpected = "give fence, wall or line";

// A barrier from texts as typed (a grid row), each looked up by its key ("name", "kind",
// "x", ...): refused as the design file refuses, with the key that failed and the problem.
struct BarrierTextsCheck
{
    bool ok = false;
    std::string key;
    std::string problem;
};
BarrierTextsCheck barrierFromTexts(const std::function<std::string(const std::string&)>& text,
                                   Barrier& barrier);

// Where a barrier holds the value of a field's key (x for any other key).
double Barrier::*barrierFieldMember(const std::string& key);

// The shortest text that reads back as the same double.
std::string shortestNumberText(double value);

} // namespace vexa
