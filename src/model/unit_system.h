// The two unit systems, the texts of each quantity and the per-system defaults.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace vexa {

enum class UnitSystem { US, Metric };

struct UnitTexts {
    const char* length;
    const char* velocity;
    const char* mass;
    const char* energy;
    const char* density;
};

// The units box accepts exactly "U.S.", "Metric", "u.s." and "metric".
std::optional<UnitSystem> parseUnitSystem(std::string_view unitsText);

// The run's one-letter code: 'M' for "Metric" or "metric", otherwise 'U'.
char unitCode(std::string_view unitsText);
UnitSystem unitSystemFromCode(char code);

const UnitTexts& unitTexts(UnitSystem system);

double defaultStartXVelocity(UnitSystem system); // 1 ft/sec or 0.3 m/sec
double defaultStartYVelocity(UnitSystem system); // -1 ft/sec or -0.3 m/sec
double defaultRockDensity(UnitSystem system);    // 165 lb/ft^3 or 2646 kg/m^3

} // namespace vexa
