// A slope profile as read from a file: its points in file order, each with the place
// it came from, so that every refusal and every cleaning step can name it.
#pragma once

#include <string>
#include <vector>

namespace vexa {

struct ProfilePoint
{
    double x = 0;
    double y = 0;
    // The material of the cell that begins at this point; empty: the whole import's.
    std::string material;
    // Where the point stands in its file: "line 5", "polyline (layer "GROUND",
    // handle 2F), vertex 3".
    std::string where;
};

// What a reader or a cleaning step gives: the points, the notes of what it changed
// (each one line for the user), or the one refusal that stopped it.
struct ProfileReading
{
    std::vector<ProfilePoint> points;
    std::vector<std::string> notes;
    std::string error; // empty: read
    // The refusal says that merging straight runs of one material would make fewer
    // cells (and the import was made without merging).
    bool mergeWouldHelp = false;
    bool ok() const { return error.empty(); }
};

} // namespace vexa
