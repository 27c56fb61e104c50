// Reading a polyline's vertices through dxflib, after a scan of the groups that keeps
// from the library the inputs it does not survive.
#include "import/dxf_profile_reader.h"

#include "import/csv_fields.h"
#include "io/line_reader.h"

#include <dl_creationadapter.h>
#include <dl_dxf.h>

#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <memory>
#include <sstream>

namespace vexa {

namespace {

// dxflib reads a line into a buffer of this many characters.
constexpr size_t kLongestLine = DL_DXF_MAXLINE - 2;

struct Polyline
{
    std::string layer;
    int handle = -1;
    int flags = 0;
    std::vector<DL_VertexData> vertices;
    // The layer of each VERTEX entity of a POLYLINE; empty for an LWPOLYLINE, whose
    // vertices are no entities of their own.
    std::vector<std::string> vertexLayers;
};

class PolylineCollector : public DL_CreationAdapter
{
  public:
    std::vector<Polyline> polylines;

    void addBlock(const DL_BlockData&) override { inBlock_ = true; }
    void endBlock() override { inBlock_ = false; }
    void addPolyline(const DL_PolylineData& data) override
    {
        current_ = nullptr;
        if (inBlock_)
            return;
        const DL_Attributes attributes = getAttributes();
        polylines.push_back({attributes.getLayer(), attributes.getHandle(), data.flags, {}, {}});
        current_ = &polylines.back();
    }
    void addVertex(const DL_VertexData& data) override
    {
        if (!current_)
            return;
        current_->vertices.push_back(data);
        current_->vertexLayers.push_back(getAttributes().getLayer());
    }
    void endSequence() override { current_ = nullptr; }

  private:
    bool inBlock_ = false;
    Polyline* current_ = nullptr;
};

std::string trimmedLine(std::string_view line)
{
    while (!line.empty() && (line.front() == ' ' || line.front() == '\t'))
        line.remove_prefix(1);
    while (!line.empty() && (line.back() == ' ' || line.back() == '\t' || line.back() == '\r'))
        line.remove_suffix(1);
    return std::string(line);
}

bool isWholeNumber(const std::string& text, long long& value)
{
    if (text.empty())
        return false;
    char* end = nullptr;
    errno = 0;
    value = std::strtoll(text.c_str(), &end, 10);
    return errno == 0 && end == text.c_str() + text.size();
}

// The entities whose counts dxflib takes as the size of the arrays it then fills.
bool allocatesFromCounts(const std::string& entity)
{
    return entity == "LWPOLYLINE" || entity == "SPLINE" || entity == "LEADER" ||
           entity == "HATCH" || entity == "MLINE";
}

bool isPolylinePart(const std::string& entity)
{
    return entity == "LWPOLYLINE" || entity == "POLYLINE" || entity == "VERTEX";
}

// Coordinates, elevation, thickness, widths and bulge.
bool isRealCode(long long code)
{
    return (code >= 10 && code <= 42) || code == 38 || code == 39;
}

bool isCountCode(long long code)
{
    return (code >= 72 && code <= 79) || (code >= 90 && code <= 99);
}

// The refusal of a file dxflib should not see, or empty: binary DXF, over-long lines,
// group codes that are not whole numbers, and counts larger than the file could hold.
std::string scanGroups(std::string_view bytes, const std::string& fileName)
{
    static constexpr std::string_view kBinarySentinel = "AutoCAD Binary DXF";
    if (bytes.substr(0, kBinarySentinel.size()) == kBinarySentinel)
        return fileName + ": is a binary DXF file; save the drawing as ASCII DXF";
    // Two passes over the lines, none of them kept: the first checks every line and
    // counts them, the second reads the groups.
    const auto linesOf = [bytes] {
        auto reader = std::make_unique<LineReader>(bytes);
        reader->setBudget(bytes.size());
        return reader;
    };
    std::string_view line;
    size_t lineCount = 0;
    for (auto reader = linesOf();;) {
        const LineReader::Read read = reader->next(line);
        if (read == LineReader::Read::End)
            break;
        ++lineCount;
        if (read != LineReader::Read::Line || line.size() > kLongestLine)
            return atLine(fileName, lineCount,
                          "longer than the " + std::to_string(kLongestLine) +
                              " characters a DXF line may have here");
        if (line.find('\0') != std::string_view::npos)
            return atLine(fileName, lineCount, "holds a NUL byte; this is not an ASCII DXF file");
    }
    const long long groups = static_cast<long long>(lineCount / 2);
    std::string entity;
    const auto reader = linesOf();
    for (size_t i = 0; i + 1 < lineCount; i += 2) {
        long long code = 0;
        reader->next(line);
        const std::string codeText = trimmedLine(line);
        if (codeText.empty() && i + 2 >= lineCount)
            break; // a blank last line
        if (!isWholeNumber(codeText, code) || code < 0 || code > 1071)
            return atLine(fileName, i + 1, "expected a DXF group code, found '" + codeText + "'");
        reader->next(line);
        const std::string value = trimmedLine(line);
        if (code == 0) {
            entity = value;
            continue;
        }
        // dxflib reads an unreadable number as 0 and one beyond the range as the
        // largest double, so a vertex would silently move.
        double number = 0;
        if (isPolylinePart(entity) && isRealCode(code)) {
            if (const NumberField outcome = strictNumber(value, number);
                outcome != NumberField::Number)
                return atLine(
                    fileName, i + 2,
                    numberFieldProblem(outcome, entity + " group " + std::to_string(code), value));
        }
        long long count = 0;
        if (allocatesFromCounts(entity) && isCountCode(code) &&
            (!isWholeNumber(value, count) || count < 0 || count > groups))
            return atLine(fileName, i + 2,
                          entity + " gives the count '" + value +
                              "', more than the file holds; the file is damaged");
    }
    return {};
}

std::string handleText(int handle)
{
    char text[16];
    std::snprintf(text, sizeof text, "%X", static_cast<unsigned>(handle));
    return text;
}

std::string polylineName(const Polyline& p)
{
    std::string name = "polyline (layer \"" + p.layer + "\"";
    if (p.handle >= 0)
        name += ", handle " + handleText(p.handle);
    return name + ")";
}

} // namespace

ProfileReading readDxfProfile(std::string_view bytes, const std::string& fileName,
                              const std::string& layer)
{
    ProfileReading reading;
    if (std::string refusal = scanGroups(bytes, fileName); !refusal.empty()) {
        reading.error = std::move(refusal);
        return reading;
    }
    PolylineCollector collector;
    try {
        std::istringstream stream{std::string(bytes)};
        DL_Dxf dxf;
        dxf.in(stream, &collector);
    } catch (const std::exception& e) {
        reading.error = fileName + ": the DXF file cannot be read (" + e.what() + ")";
        return reading;
    }
    const Polyline* chosen = nullptr;
    for (const Polyline& p : collector.polylines) {
        if (layer.empty() || sameName(p.layer, layer)) {
            chosen = &p;
            break;
        }
    }
    if (!chosen) {
        reading.error = fileName + ": holds no LWPOLYLINE or POLYLINE" +
                        (layer.empty() ? std::string() : " on layer \"" + layer + "\"");
        return reading;
    }
    const std::string name = polylineName(*chosen);
    // Flag 1 closes the line; 16 and 64 make a mesh rather than a line.
    if (chosen->flags & 1) {
        reading.error = fileName + ", " + name + ": is closed; a slope profile is an open line";
        return reading;
    }
    if (chosen->flags & (16 | 64)) {
        reading.error = fileName + ", " + name + ": is a mesh, not a line";
        return reading;
    }
    for (size_t k = 0; k < chosen->vertices.size(); ++k) {
        const DL_VertexData& v = chosen->vertices[k];
        const std::string where = name + ", vertex " + std::to_string(k + 1);
        if (!std::isfinite(v.x) || !std::isfinite(v.y)) {
            reading.error = refusalAt(fileName, where, "a coordinate is not a finite number");
            return reading;
        }
        // The bulge belongs to the segment that starts here; the last vertex has none.
        if (v.bulge != 0 && k + 1 < chosen->vertices.size())
            reading.notes.push_back(
                refusalAt(fileName, where, "the arc that starts here is taken as its chord"));
        // A POLYLINE vertex drawn on a layer of its own names the material of the cell
        // that begins there, as the third column of a CSV profile does.
        std::string material;
        if (k < chosen->vertexLayers.size() && !chosen->vertexLayers[k].empty() &&
            !sameName(chosen->vertexLayers[k], chosen->layer))
            material = chosen->vertexLayers[k];
        reading.points.push_back({v.x == 0 ? 0.0 : v.x, v.y == 0 ? 0.0 : v.y, material, where});
    }
    return reading;
}

} // namespace vexa
