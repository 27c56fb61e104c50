// The place and material of a read point.
#include "import/profile_points.h"

namespace vexa {

std::string ProfileReading::whereOf(const ProfilePoint& p) const
{
    const std::string& source = sources[p.source];
    if (source.empty())
        return "line " + std::to_string(p.index);
    return source + ", vertex " + std::to_string(p.index);
}

std::string ProfileReading::whereMaterialOf(const ProfilePoint& p) const
{
    ProfilePoint named = p;
    named.index = p.materialAt;
    return whereOf(named);
}

std::uint32_t ProfileReading::nameIndex(const std::string& name)
{
    const auto [at, added] = nameIndices.emplace(name, static_cast<std::uint32_t>(names.size()));
    if (added)
        names.push_back(name);
    return at->second;
}

} // namespace vexa
