// The design file's [[material]], [[rock]] and [[seeder]] tables: what varies from rock to
// rock and impact to impact, each value a number or a distribution.
#pragma once

#include "model/variability.h"

#include <toml++/toml.h>

#include <string>

namespace vexa {

// Reads one table of kind "material", "rock" or "seeder" into `variability`; false with a
// message naming the file, the line and the key.
bool readVariabilityTable(const std::string& file, const std::string& kind,
                          const toml::table& table, Variability& variability, std::string& error);

} // namespace vexa
