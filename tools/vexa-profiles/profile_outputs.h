// What vexa-profiles writes: one input data file per cut profile, made through the
// core's import and the wizard's checks and writer, and a study of them all.
#pragma once

#include "profile_cutting.h"

#include <optional>
#include <string>
#include <vector>

namespace vexa::profiles {

struct OutputSettings
{
    std::string units;      // "U.S." or "Metric"
    double lengthScale = 1; // output length units per terrain unit
    std::optional<double> simplify;
    std::string materialsPath; // its default row gives every cell's values
    std::string demName;
};

struct WrittenProfile
{
    std::string file; // the input data file's name in the folder
    std::string line;
    double chainage = 0;
    size_t points = 0;
    size_t cells = 0;
    std::vector<std::string> notes;
    std::string error; // empty: written
};

// Writes folder/line-ID.dat for the cut: X the chainage, Y the elevation, the start zone
// at the top tenth of the fall, the analysis point at the profile's end.
WrittenProfile writeProfile(const Cut& cut, const std::string& lineId, const std::string& folder,
                            const OutputSettings& settings);

// folder/study.csv: input, diameter, tag.line and tag.chainage of every profile written.
bool writeStudy(const std::vector<WrittenProfile>& profiles, const std::string& folder,
                const std::string& diameter, std::string& error);

} // namespace vexa::profiles
