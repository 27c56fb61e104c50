// SHA-256 (FIPS 180-4) of a file, as lower-case hex: a study's parts name the study file
// they were run from by it.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace vexa::runner {

std::string sha256Hex(std::string_view bytes);
// Nothing when the file cannot be read.
std::optional<std::string> sha256OfFile(const std::string& path);

} // namespace vexa::runner
