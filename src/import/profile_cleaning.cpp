// Cleaning a read profile into the points of its cells.
#include "import/profile_cleaning.h"

#include "import/csv_fields.h"
#include "model/display_forms.h"

#include <cmath>

namespace vexa {

namespace {

std::string pointText(const ProfilePoint& p)
{
    return "(" + NumberText(p.x) + ", " + NumberText(p.y) + ")";
}

// b lies on the straight line from a to c, between them: the two cells a-b and b-c
// make one. The tolerance is relative, for coordinates that went through a CAD program.
bool continuesStraight(const ProfilePoint& a, const ProfilePoint& b, const ProfilePoint& c)
{
    const double ux = b.x - a.x, uy = b.y - a.y;
    const double vx = c.x - b.x, vy = c.y - b.y;
    const double cross = ux * vy - uy * vx;
    const double dot = ux * vx + uy * vy;
    const double scale = std::hypot(ux, uy) * std::hypot(vx, vy);
    return dot > 0 && std::fabs(cross) <= 1e-12 * scale;
}

} // namespace

ProfileReading cleanProfile(const ProfileReading& read, const std::string& fileName, bool merge)
{
    ProfileReading cleaned;
    cleaned.notes = read.notes;
    if (!read.ok()) {
        cleaned.error = read.error;
        return cleaned;
    }
    for (const ProfilePoint& p : read.points) {
        if (!cleaned.points.empty()) {
            const ProfilePoint& before = cleaned.points.back();
            if (p.x < before.x) {
                cleaned.error = refusalAt(fileName, p.where,
                                          "X decreases from " + NumberText(before.x) + " to " +
                                              NumberText(p.x) + "; a profile runs in increasing X");
                return cleaned;
            }
            if (p.x == before.x && p.y == before.y) {
                cleaned.notes.push_back(refusalAt(fileName, p.where,
                                                  "repeats the point " + pointText(p) + " of " +
                                                      before.where + "; dropped"));
                continue;
            }
        }
        if (merge && cleaned.points.size() >= 2) {
            const ProfilePoint& a = cleaned.points[cleaned.points.size() - 2];
            const ProfilePoint& b = cleaned.points.back();
            if (sameName(a.material, b.material) && continuesStraight(a, b, p)) {
                cleaned.notes.push_back(refusalAt(
                    fileName, b.where,
                    "the point " + pointText(b) +
                        " lies on a straight line with its neighbours of the same material; "
                        "its two cells merged into one"));
                cleaned.points.pop_back();
            }
        }
        if (!cleaned.points.empty() && p.x == cleaned.points.back().x)
            cleaned.notes.push_back(refusalAt(
                fileName, p.where,
                "the cell from " + pointText(cleaned.points.back()) + " to " + pointText(p) +
                    " is vertical; the simulation cannot follow a rock over a cell of no "
                    "width, so give the face a small horizontal width"));
        cleaned.points.push_back(p);
    }
    if (cleaned.points.size() < 2) {
        cleaned.error = fileName + ": a profile needs at least two different points, found " +
                        std::to_string(cleaned.points.size());
        cleaned.points.clear();
        return cleaned;
    }
    const size_t cells = cleaned.points.size() - 1;
    if (cells > static_cast<size_t>(kMaxImportedCells)) {
        cleaned.error = fileName + ": the profile makes " + std::to_string(cells) +
                        " cells; an input file holds at most " + std::to_string(kMaxImportedCells) +
                        (merge ? "" : "; merging straight runs of one material makes fewer");
        cleaned.mergeWouldHelp = !merge;
        cleaned.points.clear();
    }
    return cleaned;
}

} // namespace vexa
