// Cleaning a read profile into the points of its cells.
#include "import/profile_cleaning.h"

#include "import/csv_fields.h"
#include "import/profile_simplify.h"
#include "model/display_forms.h"

#include <cmath>

namespace vexa {

namespace {

std::string pointText(const ProfilePoint& p)
{
    return "(" + numberText(p.x) + ", " + numberText(p.y) + ")";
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

ProfileReading cleanProfile(ProfileReading read, const std::string& fileName,
                            const CleaningOptions& options)
{
    ProfileReading cleaned = std::move(read);
    if (!cleaned.ok())
        return cleaned;
    // The points are cleaned in place: kept ones move to the front.
    std::vector<ProfilePoint>& points = cleaned.points;
    size_t kept = 0;
    for (size_t i = 0; i < points.size(); ++i) {
        const ProfilePoint p = points[i];
        if (kept > 0) {
            const ProfilePoint& before = points[kept - 1];
            if (p.x < before.x) {
                const std::string stepBack =
                    "X decreases from " + numberText(before.x) + " to " + numberText(p.x);
                if (!options.monotone) {
                    cleaned.error = refusalAt(fileName, cleaned.whereOf(p),
                                              stepBack + "; a profile runs in increasing X");
                    points.clear();
                    return cleaned;
                }
                cleaned.notes.addOfKind(
                    "points stepping back in X dropped",
                    refusalAt(fileName, cleaned.whereOf(p),
                              stepBack + "; the point " + pointText(p) + " is dropped"));
                continue;
            }
            if (p.x == before.x && p.y == before.y) {
                cleaned.notes.addOfKind("repeated points dropped",
                                        refusalAt(fileName, cleaned.whereOf(p),
                                                  "repeats the point " + pointText(p) + " of " +
                                                      cleaned.whereOf(before) + "; dropped"));
                continue;
            }
        }
        if (options.merge && kept >= 2) {
            const ProfilePoint& a = points[kept - 2];
            const ProfilePoint& b = points[kept - 1];
            if (sameName(cleaned.materialOf(a), cleaned.materialOf(b)) &&
                continuesStraight(a, b, p)) {
                cleaned.notes.addOfKind(
                    "straight cells merged",
                    refusalAt(fileName, cleaned.whereOf(b),
                              "the point " + pointText(b) +
                                  " lies on a straight line with its neighbours of the same "
                                  "material; its two cells merged into one"));
                --kept;
            }
        }
        if (kept > 0 && p.x == points[kept - 1].x)
            cleaned.notes.addOfKind(
                "vertical cells kept",
                refusalAt(fileName, cleaned.whereOf(p),
                          "the cell from " + pointText(points[kept - 1]) + " to " + pointText(p) +
                              " is vertical; the simulation cannot follow a rock over a cell of "
                              "no width, so give the face a small horizontal width"));
        points[kept++] = p;
    }
    points.resize(kept);
    points.shrink_to_fit();
    if (points.size() < 2) {
        cleaned.error = fileName + ": a profile needs at least two different points, found " +
                        std::to_string(points.size());
        points.clear();
        return cleaned;
    }
    if (options.simplify)
        simplifyProfile(cleaned, fileName, *options.simplify);
    const size_t cells = points.size() - 1;
    if (cells > static_cast<size_t>(kMaxImportedCells)) {
        cleaned.error = fileName + ": the profile makes " + std::to_string(cells) +
                        " cells; an input file holds at most " + std::to_string(kMaxImportedCells) +
                        (options.merge || options.simplify
                             ? "; a larger --simplify tolerance makes fewer"
                             : "; merging straight runs of one material (--merge) or "
                               "simplifying the line (--simplify) makes fewer");
        points.clear();
        cleaned.mergeWouldHelp = !options.merge && !options.simplify;
    }
    return cleaned;
}

} // namespace vexa
