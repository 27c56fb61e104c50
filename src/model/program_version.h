// The program's name and version, as reports and data files state them.
#pragma once

namespace vexa {

inline constexpr const char* kProgramName = "VEXA";
// "4.0.0": the version of the build (the project's version in CMake).
const char* programVersion();

} // namespace vexa
