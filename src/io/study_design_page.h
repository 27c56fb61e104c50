// The page a catchment study adds to each variant's PDF report: design.png's chart of the
// retained share against the ditch width, and for each group the width for 90, 95 and
// 99 % retained with its band, as texts the report lays out.
#pragma once

#include <string>
#include <vector>

namespace vexa {

struct StudyDesignPage
{
    std::string chartPng; // design.png's bytes
    std::vector<std::string> header;
    std::vector<std::vector<std::string>> rows; // one per group
    std::string lengthUnit;                     // "ft" or "m"; empty when the rows' units differ
};

} // namespace vexa
