// One pass over the groups of an ASCII DXF file.
#include "import/dxf_drawing.h"

#include "import/csv_fields.h"

#include <charconv>
#include <cmath>

namespace vexa {

namespace {

// The result is a view into the same characters as the argument, so it lasts only as long as they
// do.
std::string_view trimmed(std::string_view text)
{
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t'))
        text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t' || text.back() == '\r'))
        text.remove_suffix(1);
    return text;
}

// The whole text must be the number. "70x" fails because parsing stops at the x, before the end,
// and an empty text, a leading plus sign or a number too large for long long fails too. DXF pads
// its codes with blanks, so callers trim first.
bool wholeNumber(std::string_view text, long long& value)
{
    const auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    return !text.empty() && ec == std::errc() && ptr == text.data() + text.size();
}

constexpr double kPi = 3.14159265358979323846;

// The groups of the file, one code and one value at a time.
class GroupReader
{
  public:
    GroupReader(LineReader& lines, const std::string& fileName) : lines_(lines), file_(fileName) {}

    // End means the lines ran out cleanly between two groups, and error stays empty. With Failed,
    // error holds the whole message for the user.
    enum class Next { Group, End, Failed };
    // The next group; End when the lines ran out before a code.
    Next next()
    {
        std::string_view line;
        if (!readLine(line))
            return error.empty() ? Next::End : Next::Failed;
        const std::string_view codeText = trimmed(line);
        // 1071 is the highest group code DXF defines. A number beyond it, or a text here, usually
        // means that code lines and value lines have fallen out of step.
        if (!wholeNumber(codeText, code) || code < 0 || code > 1071) {
            error = atLine(file_, lineNumber,
                           "expected a DXF group code, found '" + std::string(codeText) + "'");
            return Next::Failed;
        }
        // Kept apart because lineNumber moves on to the value with the next read, while sections
        // and entities are reported by the line of their group 0.
        codeLine = lineNumber;
        if (!readLine(line)) {
            // An empty error means the lines simply ran out. Otherwise readLine has already given
            // a more exact reason, which must not be overwritten.
            if (error.empty())
                error = atLine(file_, lineNumber,
                               "the file ends after a group code, without its value; the file is "
                               "cut short");
            return Next::Failed;
        }
        // A copy, so the value does not depend on the line buffer once the next line is read.
        value = std::string(trimmed(line));
        return Next::Group;
    }

    long long code = 0;
    std::string value;
    std::size_t codeLine = 0;
    std::size_t lineNumber = 0; // of the value
    std::string error;

  private:
    // Returns false both at the end of the lines and on a refusal, and only the refusal fills
    // error. next() tells the two apart by that alone.
    bool readLine(std::string_view& line)
    {
        const LineReader::Read read = lines_.next(line);
        if (read == LineReader::Read::End)
            return false;
        // Counted before the checks, so a refusal names the line that failed. At the plain end
        // nothing is counted, and lineNumber stays on the last line read.
        ++lineNumber;
        if (read == LineReader::Read::Failed) {
            error = file_ + ": the file could not be read to its end";
            return false;
        }
        if (read == LineReader::Read::TooLong || line.size() > kLongestDxfLine) {
            error = atLine(file_, lineNumber,
                           "longer than the " + std::to_string(kLongestDxfLine) +
                               " characters a DXF line may have");
            return false;
        }
        static constexpr std::string_view kBinarySentinel = "AutoCAD Binary DXF";
        // Tested before the NUL check, so that a binary drawing gets the advice on how to save it
        // and not just a complaint about a byte.
        if (lineNumber == 1 && line.substr(0, kBinarySentinel.size()) == kBinarySentinel) {
            error = file_ + ": is a binary DXF file; save the drawing as ASCII DXF";
            return false;
        }
        if (line.find('\0') != std::string_view::npos) {
            error = atLine(file_, lineNumber, "holds a NUL byte; this is not an ASCII DXF file");
            return false;
        }
        return true;
    }

    LineReader& lines_;
    const std::string& file_;
};

// The entity being read in the ENTITIES section.
struct OpenEntity
{
    // Empty while no entity is open. It is set for kinds that are not kept as well, so that a
    // cut-short message can name them.
    std::string kind;
    // Copied into the drawing when the entity starts. Later groups change that copy through
    // piece(), so from then on only the line is to be read here.
    DxfPiece piece;
    bool reading = false;    // one of the pieces kept
    long long declared = -1; // an LWPOLYLINE's group 90
    bool inPolyline = false; // between a POLYLINE and its SEQEND
    DxfVertex vertex;        // a VERTEX, or a LINE's and an ARC's numbers
    int vertexFlags = 0;
    double arc[5] = {0, 0, 0, 0, 0}; // ARC: centre x, y, radius, start and end angle
    double lineEnd[2] = {0, 0};      // LINE: the end point
};

// A state machine fed one group at a time. read() loops, take() sends each group to its section,
// and a group 0 first completes the open entity and then starts the next. read() moves the drawing
// out, so an object serves for one call.
class DrawingReader
{
  public:
    DrawingReader(LineReader& lines, const std::string& fileName)
        : groups_(lines, fileName), file_(fileName)
    {
    }

    DxfDrawing read()
    {
        while (true) {
            const GroupReader::Next next = groups_.next();
            if (next == GroupReader::Next::Failed)
                return failed(groups_.error);
            // Running out of lines is a failure even between sections: only an EOF group ends a
            // drawing well.
            if (next == GroupReader::Next::End)
                return failed(cutShort());
            // Skipped before any state is looked at, so a comment may stand even between SECTION
            // and its name.
            if (groups_.code == 999)
                continue; // a comment
            if (!take())
                return std::move(drawing_);
            if (sawEof_)
                return std::move(drawing_);
        }
    }

  private:
    // The drawing returned still holds the pieces read before the failure, so callers must look at
    // ok() first.
    DxfDrawing failed(std::string message)
    {
        drawing_.error = std::move(message);
        return std::move(drawing_);
    }

    std::string here(const std::string& reason) const
    {
        return atLine(file_, groups_.lineNumber, reason);
    }

    std::string cutShort() const
    {
        std::string where = "the file ends at line " + std::to_string(groups_.lineNumber);
        if (!entity_.kind.empty() && section_ == "ENTITIES")
            where +=
                " inside " + entity_.kind + " (line " + std::to_string(entity_.piece.line) + ")";
        if (!section_.empty())
            where += " in the " + section_ + " section (line " + std::to_string(sectionLine_) +
                     "), without its ENDSEC and EOF";
        else
            where += " without EOF";
        return file_ + ": " + where + "; the file is cut short";
    }

    // One group; false when it refused the file.
    bool take()
    {
        const long long code = groups_.code;
        const std::string& value = groups_.value;
        // Comes before the test for code 0, so that a SECTION followed directly by another group 0
        // is refused and not taken as a section without a name.
        if (awaitingSectionName_) {
            awaitingSectionName_ = false;
            if (code != 2)
                return refuse(here("a SECTION needs its name (group 2) next"));
            section_ = value;
            return true;
        }
        if (code == 0)
            return startGroup(value);
        if (section_ == "HEADER")
            return headerGroup(code, value);
        // Groups of entities that are not kept, and of sections other than these two, fall through
        // and are dropped.
        if (section_ == "ENTITIES" && entity_.reading)
            return entityGroup(code, value);
        return true;
    }

    // Returns false so that a caller can record the reason and stop in one statement. Each caller
    // passes the false up to read().
    bool refuse(std::string message)
    {
        drawing_.error = std::move(message);
        return false;
    }

    bool startGroup(const std::string& value)
    {
        // Must run before section_ changes, because completing an entity depends on still being in
        // ENTITIES.
        if (!finishEntity(value))
            return false;
        if (section_.empty()) {
            if (value == "SECTION") {
                awaitingSectionName_ = true;
                sectionLine_ = groups_.codeLine;
                return true;
            }
            if (value == "EOF")
                return (sawEof_ = true);
            return refuse(here("expected SECTION or EOF, found '" + value + "'"));
        }
        if (value == "ENDSEC") {
            section_.clear();
            entity_ = {};
            return true;
        }
        if (value == "EOF" || value == "SECTION")
            return refuse(atLine(file_, groups_.codeLine,
                                 value + " inside the " + section_ + " section of line " +
                                     std::to_string(sectionLine_) +
                                     ", which has no ENDSEC; the file is damaged"));
        // Only here do entities begin. A LINE in the BLOCKS section therefore never becomes a
        // piece.
        if (section_ == "ENTITIES")
            startEntity(value);
        return true;
    }

    // A group 0 ends the entity before it: its vertex count is checked and its piece
    // kept. false when the entity lied about itself.
    bool finishEntity(const std::string& next)
    {
        if (section_ != "ENTITIES" || entity_.kind.empty())
            return true;
        OpenEntity& e = entity_;
        if (e.kind == "VERTEX" && e.inPolyline) {
            // A spline's frame control points are not on the line.
            if (!(e.vertexFlags & 16))
                addVertex(e.vertex);
        }
        if (e.inPolyline && next != "VERTEX" && next != "SEQEND")
            return refuse(atLine(file_, groups_.codeLine,
                                 drawing_.nameOf(drawing_.pieces[polyline_]) + " of line " +
                                     std::to_string(drawing_.pieces[polyline_].line) +
                                     " is not ended by SEQEND before this " + next +
                                     "; the file is damaged"));
        if (e.kind == "LWPOLYLINE" && e.reading) {
            // An LWPOLYLINE vertex is stored only when the next one begins, so the last is still
            // waiting here and would be missing from the count.
            addLwVertexIfOpen();
            const std::size_t held = drawing_.pieces.back().vertexCount;
            // Without a group 90, declared stays -1 and nothing is compared. The sign is tested
            // before the cast, which would turn -1 into a huge count.
            if (e.declared >= 0 && static_cast<std::size_t>(e.declared) != held)
                return refuse(file_ + ", " + drawing_.nameOf(drawing_.pieces.back()) + " of line " +
                              std::to_string(e.piece.line) + ": declares " +
                              std::to_string(e.declared) + " vertices (group 90) but holds " +
                              std::to_string(held) + "; the file is damaged");
        }
        if (e.kind == "LINE" && e.reading) {
            // Group 8 of a LINE sets the layer of the piece, not of the vertex, so it is copied
            // over once all groups are in.
            e.vertex.layer = piece().layer;
            addVertex(e.vertex);
            DxfVertex end = e.vertex;
            end.x = e.lineEnd[0];
            end.y = e.lineEnd[1];
            addVertex(end);
        }
        if (e.kind == "ARC" && e.reading)
            addArc(e);
        // Taken before the reset below, since this is the one thing that must last from one VERTEX
        // to the next. SEQEND ends it.
        const bool inPolyline = e.inPolyline && next != "SEQEND";
        e = {};
        e.inPolyline = inPolyline;
        return true;
    }

    void startEntity(const std::string& kind)
    {
        OpenEntity& e = entity_;
        e.kind = kind;
        e.piece.line = groups_.codeLine;
        if (kind == "VERTEX" && e.inPolyline) {
            e.reading = true;
            // The default for a vertex without a group 8 of its own.
            e.vertex.layer = drawing_.pieces[polyline_].layer;
            return;
        }
        using Kind = DxfPiece::Kind;
        const bool kept =
            kind == "LWPOLYLINE" || kind == "POLYLINE" || kind == "LINE" || kind == "ARC";
        if (!kept)
            return;
        e.reading = true;
        e.piece.kind = kind == "LWPOLYLINE" ? Kind::LwPolyline
                       : kind == "POLYLINE" ? Kind::Polyline
                       : kind == "LINE"     ? Kind::Line
                                            : Kind::Arc;
        // One start and a count are enough to find the vertices, because no other piece adds any
        // until this one is finished.
        e.piece.firstVertex = drawing_.vertices.size();
        // Layer "0" stands until a group 8 replaces it, so the index is valid for nameOf from the
        // start.
        e.piece.layer = drawing_.layerIndex("0");
        drawing_.pieces.push_back(e.piece);
        if (kind == "POLYLINE") {
            e.inPolyline = true;
            polyline_ = drawing_.pieces.size() - 1;
        }
    }

    // The piece the entity's groups belong to: a VERTEX's is its POLYLINE.
    DxfPiece& piece()
    {
        // Only for an entity that is being read: its piece is then the last one added, or the one
        // at polyline_.
        return entity_.kind == "VERTEX" ? drawing_.pieces[polyline_] : drawing_.pieces.back();
    }

    bool number(const std::string& value, double& out)
    {
        const NumberField outcome = strictNumber(value, out);
        if (outcome == NumberField::Number)
            return true;
        return refuse(here(numberFieldProblem(
            outcome, entity_.kind + " group " + std::to_string(groups_.code), value)));
    }

    bool whole(const std::string& value, long long& out)
    {
        if (wholeNumber(value, out))
            return true;
        return refuse(here(entity_.kind + " group " + std::to_string(groups_.code) +
                           " is not a whole number: '" + value + "'"));
    }

    bool entityGroup(long long code, const std::string& value)
    {
        OpenEntity& e = entity_;
        const bool isVertex = e.kind == "VERTEX";
        if (code == 8) {
            if (isVertex)
                e.vertex.layer = drawing_.layerIndex(value);
            else
                piece().layer = drawing_.layerIndex(value);
            return true;
        }
        // A VERTEX has a handle too, but piece() would be its POLYLINE, whose own handle would be
        // overwritten.
        if (code == 5 && !isVertex) {
            piece().handle = value;
            return true;
        }
        if (code == 70) {
            long long flags = 0;
            if (!whole(value, flags))
                return false;
            (isVertex ? e.vertexFlags : piece().flags) = static_cast<int>(flags);
            return true;
        }
        // Handled apart because a single LWPOLYLINE repeats groups 10, 20 and 42 for each vertex,
        // where the other kinds give each number once.
        if (e.kind == "LWPOLYLINE") {
            if (code == 90)
                return whole(value, e.declared) && checkDeclared(value);
            double v = 0;
            if (code == 10) {
                if (!number(value, v))
                    return false;
                // Group 10 begins a vertex and so ends the one before. With 10=0, 20=0, 10=5,
                // 20=0, 42=1, the second 10 stores (0, 0), and (5, 0) with bulge 1 waits for
                // finishEntity.
                addLwVertexIfOpen();
                // Y and bulge start at 0, so a vertex without a group 42 begins a straight
                // segment.
                e.vertex = {v, 0, 0, piece().layer};
                lwVertexOpen_ = true;
                return true;
            }
            // Before the first group 10 there is no vertex to fill. Such a value must still be a
            // number, but it is then dropped.
            if ((code == 20 || code == 42) && lwVertexOpen_) {
                if (!number(value, v))
                    return false;
                (code == 20 ? e.vertex.y : e.vertex.bulge) = v;
            } else if ((code >= 10 && code <= 42) && !number(value, v)) {
                return false;
            }
            return true;
        }
        double v = 0;
        // Everything used below lies in this range. Codes inside it that are not used, such as the
        // Z in group 30, must still hold numbers.
        if (code < 10 || code > 51)
            return true;
        if (!number(value, v))
            return false;
        if (e.kind == "VERTEX" || e.kind == "LINE") {
            if (code == 10)
                e.vertex.x = v;
            else if (code == 20)
                e.vertex.y = v;
            else if (code == 42 && isVertex)
                e.vertex.bulge = v;
            else if (code == 11)
                e.lineEnd[0] = v;
            else if (code == 21)
                e.lineEnd[1] = v;
        } else if (e.kind == "ARC") {
            // The order is that of OpenEntity::arc, which addArc reads by position.
            static constexpr long long kArcCodes[] = {10, 20, 40, 50, 51};
            for (int slot = 0; slot < 5; ++slot)
                if (code == kArcCodes[slot])
                    e.arc[slot] = v;
        }
        return true;
    }

    // Nothing is sized from the count; it is compared with the vertices once they are read.
    bool checkDeclared(const std::string& value)
    {
        // A negative count would otherwise pass for "not given" in finishEntity and skip the
        // comparison.
        if (entity_.declared < 0)
            return refuse(here("LWPOLYLINE gives the count '" + value +
                               "', which is no count of vertices; the file is damaged"));
        return true;
    }

    void addLwVertexIfOpen()
    {
        if (!lwVertexOpen_)
            return;
        lwVertexOpen_ = false;
        addVertex(entity_.vertex);
    }

    void addVertex(const DxfVertex& v)
    {
        drawing_.vertices.push_back(v);
        ++piece().vertexCount;
    }

    // An ARC as the two-vertex line of its one bulge: the tangent of a quarter of its
    // counter-clockwise sweep.
    void addArc(const OpenEntity& e)
    {
        const double toRadians = kPi / 180;
        const double start = e.arc[3] * toRadians;
        // From 350 to 10 degrees the difference is -340, which becomes a sweep of 20 after a full
        // turn is added, and a bulge of tan(5 degrees), about 0.087.
        double sweep = std::fmod((e.arc[4] - e.arc[3]) * toRadians, 2 * kPi);
        if (sweep <= 0)
            sweep += 2 * kPi;
        const double r = e.arc[2];
        const std::uint32_t layer = piece().layer;
        addVertex({e.arc[0] + r * std::cos(start), e.arc[1] + r * std::sin(start),
                   std::tan(sweep / 4), layer});
        // Bulge 0, as no segment starts at the last vertex.
        addVertex({e.arc[0] + r * std::cos(start + sweep), e.arc[1] + r * std::sin(start + sweep),
                   0, layer});
    }

    bool headerGroup(long long code, const std::string& value)
    {
        if (code == 9) {
            // Each variable name sets or clears this, so the group 70 of another header variable
            // is not taken for the units.
            nextIsUnits_ = value == "$INSUNITS";
            return true;
        }
        if (nextIsUnits_ && code == 70) {
            nextIsUnits_ = false;
            long long units = 0;
            // The range keeps the cast to int exact, and refusing negatives keeps -1 free to mean
            // "not given".
            if (!wholeNumber(value, units) || units < 0 || units > 1000)
                return refuse(here("$INSUNITS is not a units code: '" + value + "'"));
            drawing_.insunits = static_cast<int>(units);
        }
        return true;
    }

    GroupReader groups_;
    const std::string& file_;
    DxfDrawing drawing_;
    // Empty between sections, where only SECTION or EOF may come.
    std::string section_;
    std::size_t sectionLine_ = 0;
    bool awaitingSectionName_ = false;
    bool sawEof_ = false;
    bool nextIsUnits_ = false;
    // Lies outside OpenEntity, so resetting the entity does not clear it; addLwVertexIfOpen does.
    bool lwVertexOpen_ = false;
    OpenEntity entity_;
    // Meaningful only while entity_.inPolyline is true.
    std::size_t polyline_ = 0;
};

} // namespace

std::string DxfDrawing::nameOf(const DxfPiece& piece) const
{
    // In the order of DxfPiece::Kind, whose value is the index; a new kind needs its name at the
    // same place.
    static const char* const kNames[] = {"LWPOLYLINE", "POLYLINE", "LINE", "ARC"};
    std::string name = std::string(kNames[static_cast<int>(piece.kind)]) + " (layer \"" +
                       layers[piece.layer] + "\"";
    if (!piece.handle.empty())
        name += ", handle " + piece.handle;
    return name + ")";
}

std::uint32_t DxfDrawing::layerIndex(const std::string& name)
{
    // Offers the next free index, which counts only if the name is new. "0", "GROUND", "0" give 0,
    // 1, 0. Names that differ in case are separate layers here.
    const auto [at, added] = layerIndices_.emplace(name, static_cast<std::uint32_t>(layers.size()));
    if (added)
        layers.push_back(name);
    return at->second;
}

DxfDrawing readDxfDrawing(LineReader& lines, const std::string& fileName)
{
    return DrawingReader(lines, fileName).read();
}

} // namespace vexa
