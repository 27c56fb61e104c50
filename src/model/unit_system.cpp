// Unit texts and defaults of the U.S. and metric systems.
#include "model/unit_system.h"

namespace vexa {

std::optional<UnitSystem> parseUnitSystem(std::string_view unitsText)
{
    if (unitsText == "U.S." || unitsText == "u.s.")
        return UnitSystem::US;
    if (unitsText == "Metric" || unitsText == "metric")
        return UnitSystem::Metric;
    return std::nullopt;
}

char unitCode(std::string_view unitsText)
{
    return (unitsText == "Metric" || unitsText == "metric") ? 'M' : 'U';
}

UnitSystem unitSystemFromCode(char code)
{
    return code == 'M' ? UnitSystem::Metric : UnitSystem::US;
}

const UnitTexts& unitTexts(UnitSystem system)
{
    static const UnitTexts us{"ft", "ft/sec", "lb", "ft-lb", "lb/ft^3"};
    static const UnitTexts metric{"m", "m/sec", "kg", "J", "kg/m^3"};
    return system == UnitSystem::Metric ? metric : us;
}

double defaultStartXVelocity(UnitSystem system) { return system == UnitSystem::Metric ? 0.3 : 1; }
double defaultStartYVelocity(UnitSystem system) { return system == UnitSystem::Metric ? -0.3 : -1; }
double defaultRockDensity(UnitSystem system) { return system == UnitSystem::Metric ? 2646 : 165; }

} // namespace vexa
