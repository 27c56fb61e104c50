// The report's title block: who the report is for and who made and checked it.
#pragma once

#include <string>

namespace vexa {

struct TitleBlock
{
    std::string project;
    std::string site; // site or station
    std::string client;
    std::string engineer;
    std::string checker;
};

} // namespace vexa
