// Mirroring and shifting a read profile.
#include "import/profile_placement.h"

#include "import/profile_reverse.h"
#include "model/display_forms.h"

namespace vexa {

void placeProfile(ProfileReading& reading, const std::string& fileName,
                  const PlacementOptions& options)
{
    std::vector<ProfilePoint>& points = reading.points;
    if (!reading.ok() || points.empty())
        return;
    if (options.reverse) {
        for (ProfilePoint& p : points)
            p.x = p.x == 0 ? 0.0 : -p.x;
        if (points.front().x > points.back().x)
            reversePoints(points);
        reading.notes.add(fileName + ": mirrored (--reverse): X becomes -X, so that rocks fall "
                                     "towards increasing X");
    } else if (points.size() > 1 && points.back().y > points.front().y &&
               points.back().x > points.front().x) {
        reading.notes.add(fileName + ": the section rises towards increasing X, while rocks fall "
                                     "towards increasing X; if it was drawn right to left, "
                                     "--reverse mirrors it");
    }
    const ProfilePoint& first = points.front();
    double shift = 0;
    if (options.shiftX) {
        shift = *options.shiftX;
        reading.notes.add(fileName + ": every X shifted by " + numberText(shift) + " (--shift-x)");
    } else if (first.x < 0) {
        shift = -first.x;
        reading.notes.add(fileName + ": the section starts at X = " + numberText(first.x) + " (" +
                          reading.whereOf(first) + "); every X shifted by " + numberText(shift) +
                          " so that it starts at 0 (--shift-x sets another shift)");
    }
    for (ProfilePoint& p : points) {
        p.x += shift;
        if (p.x == 0)
            p.x = 0.0;
        if (p.x < 0) {
            reading.error = fileName + ", " + reading.whereOf(p) + ": X is " + numberText(p.x) +
                            (shift != 0 ? " after the shift of " + numberText(shift) : "") +
                            "; a section lies at X = 0 or right of it (--shift-x moves it)";
            points.clear();
            return;
        }
    }
}

} // namespace vexa
