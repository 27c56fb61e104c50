// A slope profile as read from a file: its points in order, each with the place it
// came from, so that every refusal and every cleaning step can name it. A point holds
// two numbers and three small indices, never a text, so that a drawing of millions of
// vertices costs tens of megabytes, not gigabytes.
#pragma once

#include "import/profile_notes.h"

#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

namespace vexa {

struct ProfilePoint
{
    double x = 0;
    double y = 0;
    // The material of the cell that begins at this point: an index into the reading's
    // names; 0: the whole import's.
    std::uint32_t material = 0;
    // Where the point stands in its file: the reading's source (a file's lines, or one
    // drawn entity) and the line or vertex number in it.
    std::uint32_t source = 0;
    std::uint32_t index = 0;
    // The line or vertex of the same source that named the material: a mirrored
    // profile's cells keep their materials, and a refusal names where each was given.
    std::uint32_t materialAt = 0;
};

// What a reader or a cleaning step gives: the points, the notes of what it changed
// (each one line for the user), or the one refusal that stopped it.
struct ProfileReading
{
    std::vector<ProfilePoint> points;
    // Material names; the first, empty, is "none".
    std::vector<std::string> names{std::string()};
    std::unordered_map<std::string, std::uint32_t> nameIndices{{std::string(), 0}};
    // What each source is: empty for the lines of a text file, otherwise the name of a
    // drawn entity ("LWPOLYLINE (layer "GROUND", handle 2F)").
    std::vector<std::string> sources{std::string()};
    // Whether a name that is not in the material table is refused (a material column
    // names one on purpose) or leaves its cells to the values of unnamed cells (a CAD
    // layer, a survey description).
    bool namesMustBeInTable = true;
    ProfileNotes notes;
    std::string error; // empty: read
    // The refusal says that merging straight runs of one material would make fewer
    // cells (the import was made neither merging nor simplifying).
    bool mergeWouldHelp = false;
    bool ok() const { return error.empty(); }

    // "line 5", "LWPOLYLINE (layer "GROUND", handle 2F), vertex 3"
    std::string whereOf(const ProfilePoint& p) const;
    // Where the point's material was named.
    std::string whereMaterialOf(const ProfilePoint& p) const;
    const std::string& materialOf(const ProfilePoint& p) const { return names[p.material]; }
    // The index of a material name, added when new; "" is 0.
    std::uint32_t nameIndex(const std::string& name);
};

} // namespace vexa
