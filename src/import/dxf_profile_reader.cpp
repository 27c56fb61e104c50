// From the drawn pieces to one section: the pieces chosen, arcs made into segments,
// the pieces joined end to end, the whole in the chosen length unit.
#include "import/dxf_profile_reader.h"

#include "import/csv_fields.h"
#include "import/dxf_drawing.h"
#include "import/dxf_units.h"
#include "import/profile_reverse.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <unordered_map>

namespace vexa {

namespace {

// More segments than this for one arc would only come from a vast radius; more points
// than this from all arcs, from a sag far finer than any survey.
constexpr int kMostArcSegments = 10000;
constexpr std::size_t kMostArcPoints = 1u << 20;

char lower(char c)
{
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

// Six significant digits: enough for a note on a gap or a sag.
std::string shortNumber(double value)
{
    char text[32];
    std::snprintf(text, sizeof text, "%.6g", value);
    return text;
}

std::string pointText(double x, double y)
{
    return "(" + shortNumber(x) + ", " + shortNumber(y) + ")";
}

// Why a drawn piece is no part of the section; empty: it may be.
std::string leftOutReason(const DxfDrawing& drawing, const DxfPiece& p,
                          const DxfSectionOptions& options)
{
    if (!options.layers.empty() &&
        std::none_of(options.layers.begin(), options.layers.end(), [&](const std::string& l) {
            return layerMatches(l, drawing.layers[p.layer]);
        }))
        return "not on a chosen layer";
    const bool polyline =
        p.kind == DxfPiece::Kind::LwPolyline || p.kind == DxfPiece::Kind::Polyline;
    // Flag 1 closes a polyline; 16 and 64 make a mesh rather than a line.
    if (polyline && (p.flags & 1))
        return "is closed; a slope profile is an open line";
    if (p.kind == DxfPiece::Kind::Polyline && (p.flags & (16 | 64)))
        return "is a mesh, not a line";
    if (p.vertexCount < 2)
        return "has fewer than two vertices";
    return {};
}

class SectionBuilder
{
  public:
    // arcSag in drawing units; scale: the length unit of one drawing unit.
    SectionBuilder(DxfDrawing& drawing, const std::string& fileName, double arcSag, double scale)
        : drawing_(drawing), file_(fileName), arcSag_(arcSag), scale_(scale)
    {
    }

    // The points of one piece, arcs made into segments, each cell on its layer.
    std::vector<ProfilePoint> pointsOf(const DxfPiece& p, std::uint32_t source,
                                       ProfileReading& reading)
    {
        std::vector<ProfilePoint> points;
        points.reserve(p.vertexCount);
        for (std::size_t k = 0; k < p.vertexCount; ++k) {
            const DxfVertex& v = drawing_.vertices[p.firstVertex + k];
            // A POLYLINE's vertex on a layer of its own names the material of the cell
            // that begins there.
            const std::uint32_t layer = v.layer;
            const std::uint32_t material = reading.nameIndex(drawing_.layers[layer]);
            const auto index = static_cast<std::uint32_t>(k + 1);
            points.push_back(
                {v.x == 0 ? 0.0 : v.x, v.y == 0 ? 0.0 : v.y, material, source, index, index});
            if (v.bulge != 0 && k + 1 < p.vertexCount)
                addArc(v, drawing_.vertices[p.firstVertex + k + 1], points, reading);
        }
        return points;
    }

    // Whether an arc was left a chord because all arcs together made too many points.
    bool tooManyArcPoints() const { return tooManyArcPoints_; }

  private:
    // The points inside the arc from a to b, none of its segments standing off the arc
    // by more than the sag.
    void addArc(const DxfVertex& a, const DxfVertex& b, std::vector<ProfilePoint>& points,
                ProfileReading& reading)
    {
        const double dx = b.x - a.x, dy = b.y - a.y;
        const double chord = std::hypot(dx, dy);
        if (chord == 0)
            return;
        const double angle = 4 * std::atan(std::fabs(a.bulge)); // the arc's whole angle
        const double radius = chord / (2 * std::sin(angle / 2));
        // The arc's middle stands off the chord's middle by the sagitta, to the right of
        // a to b for a counter-clockwise arc.
        const double sagitta = a.bulge * chord / 2;
        const double mx = (a.x + b.x) / 2, my = (a.y + b.y) / 2;
        const double tx = mx + sagitta * dy / chord, ty = my - sagitta * dx / chord;
        const double toMiddle = std::hypot(mx - tx, my - ty);
        const double cx = tx + radius * (mx - tx) / toMiddle;
        const double cy = ty + radius * (my - ty) / toMiddle;
        // An arc that stands off its chord by no more than the sag is its chord.
        if (std::fabs(sagitta) <= arcSag_)
            return;
        const double segmentAngle = 2 * std::acos(std::max(-1.0, 1 - arcSag_ / radius));
        const double needed = std::ceil(angle / segmentAngle - 1e-9);
        const int segments =
            needed < kMostArcSegments ? std::max(1, static_cast<int>(needed)) : kMostArcSegments;
        if (arcPoints_ + segments > kMostArcPoints) {
            tooManyArcPoints_ = true;
            return;
        }
        arcPoints_ += segments;
        const double start = std::atan2(a.y - cy, a.x - cx);
        const double step = (a.bulge > 0 ? angle : -angle) / segments;
        const ProfilePoint from = points.back();
        for (int s = 1; s < segments; ++s)
            points.push_back({cx + radius * std::cos(start + s * step),
                              cy + radius * std::sin(start + s * step), from.material, from.source,
                              from.index, from.materialAt});
        const double sag = radius * (1 - std::cos(angle / segments / 2));
        reading.notes.addOfKind("arcs made into segments",
                                refusalAt(file_, reading.whereOf(from),
                                          "the arc that starts here becomes " +
                                              std::to_string(segments) + " segment" +
                                              (segments == 1 ? "" : "s") + " (sag at most " +
                                              shortNumber(sag * scale_) + ")"));
    }

    DxfDrawing& drawing_;
    const std::string& file_;
    double arcSag_;
    double scale_;
    std::size_t arcPoints_ = 0;
    bool tooManyArcPoints_ = false;
};

struct End
{
    std::size_t piece;
    bool atHead; // the piece's first point; else its last
};

// The ends of the pieces in a grid of the gap's size: ends within the gap of a point
// lie in its square or the eight around it.
class EndIndex
{
  public:
    EndIndex(const std::vector<std::vector<ProfilePoint>>& pieces, double gap)
        : pieces_(pieces), gap_(gap), size_(gap > 0 ? gap : 1)
    {
        for (std::size_t k = 0; k < pieces.size(); ++k) {
            if (pieces[k].empty())
                continue;
            add({k, true});
            add({k, false});
        }
    }

    // The nearest end of an unused piece within the gap of (x, y).
    bool nearest(double x, double y, const std::vector<bool>& used, End& found) const
    {
        double best = gap_;
        bool any = false;
        const long long cx = cell(x), cy = cell(y);
        for (long long i = cx - 1; i <= cx + 1; ++i)
            for (long long j = cy - 1; j <= cy + 1; ++j) {
                const auto at = grid_.find(key(i, j));
                if (at == grid_.end())
                    continue;
                for (const End& e : at->second) {
                    if (used[e.piece])
                        continue;
                    const ProfilePoint& p = point(e);
                    const double d = std::hypot(p.x - x, p.y - y);
                    if (d <= best) {
                        best = d;
                        found = e;
                        any = true;
                    }
                }
            }
        return any;
    }

    const ProfilePoint& point(const End& e) const
    {
        return e.atHead ? pieces_[e.piece].front() : pieces_[e.piece].back();
    }

  private:
    long long cell(double v) const
    {
        // Coordinates far beyond any grid share the outermost squares.
        return static_cast<long long>(std::clamp(std::floor(v / size_), -4e18, 4e18));
    }
    static std::uint64_t key(long long i, long long j)
    {
        return (static_cast<std::uint64_t>(i) * 0x9E3779B97F4A7C15ull) ^
               static_cast<std::uint64_t>(j);
    }
    void add(const End& e)
    {
        const ProfilePoint& p = point(e);
        grid_[key(cell(p.x), cell(p.y))].push_back(e);
    }

    const std::vector<std::vector<ProfilePoint>>& pieces_;
    double gap_;
    double size_;
    std::unordered_map<std::uint64_t, std::vector<End>> grid_;
};

// A run of pieces joined end to end, in order, each perhaps taken from its last point.
struct Run
{
    std::vector<std::pair<std::size_t, bool>> pieces; // piece, reversed
    double length = 0;
};

double lengthOf(const std::vector<ProfilePoint>& points)
{
    double length = 0;
    for (std::size_t k = 1; k < points.size(); ++k)
        length += std::hypot(points[k].x - points[k - 1].x, points[k].y - points[k - 1].y);
    return length;
}

// Every run the pieces make: from each piece not yet used, grown at its last point and
// then at its first by the nearest end within the gap.
std::vector<Run> runsOf(const std::vector<std::vector<ProfilePoint>>& pieces, double gap)
{
    const EndIndex ends(pieces, gap);
    std::vector<bool> used(pieces.size(), false);
    std::vector<Run> runs;
    for (std::size_t start = 0; start < pieces.size(); ++start) {
        if (used[start] || pieces[start].empty())
            continue;
        used[start] = true;
        std::vector<std::pair<std::size_t, bool>> tail{{start, false}}, head;
        ProfilePoint tailEnd = pieces[start].back(), headEnd = pieces[start].front();
        End e{};
        while (ends.nearest(tailEnd.x, tailEnd.y, used, e)) {
            used[e.piece] = true;
            tail.emplace_back(e.piece, !e.atHead);
            tailEnd = e.atHead ? pieces[e.piece].back() : pieces[e.piece].front();
        }
        while (ends.nearest(headEnd.x, headEnd.y, used, e)) {
            used[e.piece] = true;
            // Met at its last point, the piece runs on into the head as drawn.
            head.emplace_back(e.piece, e.atHead);
            headEnd = e.atHead ? pieces[e.piece].back() : pieces[e.piece].front();
        }
        Run run;
        run.pieces.assign(head.rbegin(), head.rend());
        run.pieces.insert(run.pieces.end(), tail.begin(), tail.end());
        for (const auto& [piece, reversed] : run.pieces)
            run.length += lengthOf(pieces[piece]);
        runs.push_back(std::move(run));
    }
    return runs;
}

} // namespace

bool layerMatches(std::string_view pattern, std::string_view name)
{
    // Backtracking on the last star: linear for the patterns a user types.
    std::size_t p = 0, n = 0, star = std::string_view::npos, mark = 0;
    while (n < name.size()) {
        if (p < pattern.size() && (pattern[p] == '?' || lower(pattern[p]) == lower(name[n]))) {
            ++p;
            ++n;
        } else if (p < pattern.size() && pattern[p] == '*') {
            star = p++;
            mark = n;
        } else if (star != std::string_view::npos) {
            p = star + 1;
            n = ++mark;
        } else {
            return false;
        }
    }
    while (p < pattern.size() && pattern[p] == '*')
        ++p;
    return p == pattern.size();
}

DxfSection readDxfProfile(LineReader& lines, const std::string& fileName,
                          const DxfSectionOptions& options)
{
    DxfSection section;
    ProfileReading& reading = section.reading;
    reading.namesMustBeInTable = false;
    DxfDrawing drawing = readDxfDrawing(lines, fileName);
    if (!drawing.ok()) {
        reading.error = std::move(drawing.error);
        return section;
    }

    // The length unit: the drawing's converted to the chosen system's, or the
    // drawing's system taken when none is chosen.
    const DrawingUnit* unit = drawingUnit(drawing.insunits);
    std::string system = options.units;
    if (unit && system.empty())
        system = unit->metric ? "Metric" : "U.S.";
    const bool metric = system == "Metric";
    const double scale = unit ? unit->metres / (metric ? 1.0 : 0.3048) : 1.0;
    if (unit) {
        section.unitSystem = system;
        reading.notes.add(fileName + ": the drawing is in " + unit->name + " ($INSUNITS " +
                          std::to_string(drawing.insunits) + "); " +
                          (scale == 1 ? std::string("taken as ") : std::string("converted to ")) +
                          (metric ? "metres" : "feet") +
                          (options.units.empty() ? " (" + system + " units, from the drawing)"
                                                 : " for " + system + " units"));
    } else {
        reading.notes.add(fileName + ": the drawing states no length unit ($INSUNITS); its " +
                          "coordinates are taken as " + (metric ? "metres" : "feet"));
    }

    SectionBuilder builder(drawing, fileName, options.arcSag / scale, scale);
    std::vector<std::vector<ProfilePoint>> pieces(drawing.pieces.size());
    std::vector<std::string> reasons(drawing.pieces.size());
    std::size_t candidates = 0;
    for (std::size_t k = 0; k < drawing.pieces.size(); ++k) {
        const DxfPiece& p = drawing.pieces[k];
        reading.sources.push_back(drawing.nameOf(p));
        reasons[k] = leftOutReason(drawing, p, options);
        if (reasons[k] != "not on a chosen layer")
            ++candidates;
        if (reasons[k].empty())
            pieces[k] = builder.pointsOf(p, static_cast<std::uint32_t>(k + 1), reading);
    }
    // The drawing's vertices are now in the pieces' points.
    drawing.vertices = {};
    if (builder.tooManyArcPoints()) {
        reading.error = fileName + ": its arcs would make more than " +
                        std::to_string(kMostArcPoints) +
                        " points within the sag asked; a larger --arc-sag makes fewer";
        return section;
    }

    std::vector<Run> runs = runsOf(pieces, options.gap / scale);
    if (runs.empty()) {
        const std::string onLayers =
            options.layers.empty() ? std::string() : " on the chosen layers";
        if (candidates == 1) {
            for (std::size_t k = 0; k < reasons.size(); ++k)
                if (reasons[k] != "not on a chosen layer")
                    reading.error = fileName + ", " + reading.sources[k + 1] + ": " + reasons[k];
        } else {
            reading.error =
                fileName + ": holds no open LWPOLYLINE, POLYLINE, LINE or ARC" + onLayers;
        }
        return section;
    }
    // The section is the run of the most pieces, and of those the longest.
    const auto best = std::max_element(runs.begin(), runs.end(), [](const Run& a, const Run& b) {
        return a.pieces.size() != b.pieces.size() ? a.pieces.size() < b.pieces.size()
                                                  : a.length < b.length;
    });
    for (const Run& run : runs) {
        if (&run == &*best)
            continue;
        for (const auto& [piece, reversed] : run.pieces)
            reasons[piece] = "does not meet the ends of the section within the gap of " +
                             shortNumber(options.gap) + (metric ? " m" : " ft");
    }

    std::size_t total = 0;
    for (const auto& [piece, reversed] : best->pieces)
        total += pieces[piece].size();
    reading.points.reserve(total);
    for (const auto& [piece, reversed] : best->pieces) {
        std::vector<ProfilePoint>& points = pieces[piece];
        if (reversed)
            reversePoints(points);
        if (!reading.points.empty()) {
            // The joint is the run's end; the cell after it is the new piece's.
            ProfilePoint& joint = reading.points.back();
            const double apart = std::hypot(points.front().x - joint.x, points.front().y - joint.y);
            if (apart > 0)
                reading.notes.addOfKind(
                    "gaps closed", fileName + ": the gap of " + shortNumber(apart * scale) +
                                       " between " + reading.whereOf(joint) + " and " +
                                       reading.whereOf(points.front()) + " at " +
                                       pointText(joint.x * scale, joint.y * scale) + " is closed");
            // The joint begins the new piece's first cell.
            joint.material = points.front().material;
            joint.source = points.front().source;
            joint.index = points.front().index;
            joint.materialAt = points.front().materialAt;
            reading.points.insert(reading.points.end(), points.begin() + 1, points.end());
        } else {
            reading.points = std::move(points);
        }
        points = {};
    }
    if (best->pieces.size() > 1 || drawing.pieces.size() > 1)
        reading.notes.add(fileName + ": " + std::to_string(best->pieces.size()) + " of " +
                          std::to_string(drawing.pieces.size()) +
                          " drawn pieces joined end to end into the section");
    for (std::size_t k = 0; k < reasons.size(); ++k)
        if (!reasons[k].empty())
            reading.notes.addOfKind("pieces left out", fileName + ", " + reading.sources[k + 1] +
                                                           ": left out: " + reasons[k]);

    // Rocks fall towards increasing X: the section is read from its left end.
    if (reading.points.front().x > reading.points.back().x)
        reversePoints(reading.points);
    if (scale != 1)
        for (ProfilePoint& p : reading.points) {
            p.x *= scale;
            p.y *= scale;
        }
    return section;
}

DxfSection readDxfProfile(std::string_view bytes, const std::string& fileName,
                          const DxfSectionOptions& options)
{
    LineReader lines(bytes);
    lines.setBudget(bytes.size());
    return readDxfProfile(lines, fileName, options);
}

} // namespace vexa
