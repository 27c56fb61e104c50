// The open input file in memory: its header texts, its cell texts and the
// numeric cell table that the run, the slope view and the writers read.
#pragma once

#include <array>
#include <string>
#include <vector>

namespace vexa {

inline constexpr int kAnalysisPointCount = 3;

// The header fields, held as the texts the user sees; converted by
// numericValue each time a number is needed.
struct InputSpecifications {
    std::string units;
    std::string numberOfCells;
    // Points 1 to 3 at 0 to 2; 2 and 3 may be absent (isAbsentAnalysisPoint).
    std::array<std::string, kAnalysisPointCount> analysisPointX;
    std::string initialYTop;
    std::string initialYBase;
    std::string remarks;

    bool operator==(const InputSpecifications&) const = default;
};

// One straight segment of the profile. beginY alone is single precision.
struct SlopeCell {
    double surfaceRoughness = 0;
    double tangentialCoefficient = 0;
    double normalCoefficient = 0;
    double beginX = 0;
    float beginY = 0;
    double endX = 0;
    double endY = 0;
};

// Column order of a cell's texts: roughness, tangential, normal, begin X, begin Y,
// end X, end Y.
enum CellColumn : int {
    ColRoughness = 0,
    ColTangential,
    ColNormal,
    ColBeginX,
    ColBeginY,
    ColEndX,
    ColEndY,
    CellColumnCount
};
using CellTexts = std::array<std::string, CellColumnCount>;

struct SlopeProject {
    InputSpecifications specifications;
    // Row i holds cell i + 1 as read from a file or copied back from the grid.
    std::vector<CellTexts> cellTexts;
    // Indexed 1..N; room for 0..N+1, of which 0 and N+1 stay empty.
    std::vector<SlopeCell> cells;
    std::string currentPath;
    bool fileModified = false;

    // Makes the numeric table empty with room for cells 0..n+1.
    void makeCells(int n) { cells.assign(static_cast<size_t>(n < 0 ? 0 : n) + 2, SlopeCell{}); }
    // N as held by the numeric table (0 when it was never made).
    int cellCount() const { return cells.size() < 2 ? 0 : static_cast<int>(cells.size()) - 2; }
};

} // namespace vexa
