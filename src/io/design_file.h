// The design file: a TOML file beside the input data file for what that file cannot
// hold (the run's settings, barriers and sampling lines, the outputs, the report's title
// block), naming its slope. Read within bounds; every error names the line and the key.
#pragma once

#include "model/barrier.h"
#include "model/variability.h"

#include <string>
#include <vector>

namespace vexa {

// The keys a design file's plain tables may hold, given by whoever runs the design (the
// runner's options), and which of them name files, taken from the design's folder.
struct DesignVocabulary
{
    struct Table
    {
        std::string name; // "slope", "run", "outputs", "title-block"
        std::vector<std::string> keys;
        std::vector<std::string> pathKeys;
    };
    std::vector<Table> tables;
    // Tables another reader takes from the same file ("calibration"), passed over here.
    std::vector<std::string> otherTables;
};

// One value of a plain table as text, the way the same setting is typed: numbers in
// their shortest form, arrays joined by commas, true for a flag (false leaves it out).
struct DesignEntry
{
    std::string table;
    std::string key;
    std::string text;
    int line = 0;
};

struct DesignFile
{
    std::string path;
    std::vector<DesignEntry> entries; // by table and key
    std::vector<Barrier> barriers;    // [[barrier]] and [[line]], in the file's order
    std::vector<int> barrierLines;
    Variability variability; // [[material]], [[rock]], [[seeder]]
    std::vector<std::string> otherTables; // those of the vocabulary's the file holds
};

struct DesignRead
{
    bool ok = false;
    std::string error; // "design.toml, line 7 (run.rokcs): unknown key; did you mean rocks?"
    DesignFile design;
};

// The values a barrier's X, height and capacity may take, as a design file and a study's
// barrier columns check them.
struct BarrierValueRange
{
    double low;
    double high;
    const char* words; // "0 and beyond"
};
inline constexpr BarrierValueRange kBarrierXRange{0, 1e12, "0 and beyond"};
inline constexpr BarrierValueRange kBarrierHeightRange{1e-9, 1e12, "a height above 0"};
inline constexpr BarrierValueRange kBarrierCapacityRange{0, 1e300, "0 and beyond"};

// Design files are small: at most this many bytes.
inline constexpr std::size_t kMaxDesignFileBytes = std::size_t{1} << 20;

DesignRead readDesignFile(const std::string& path, const DesignVocabulary& vocabulary);

// Whether a path names a design file (it ends in .toml, in any case).
bool isDesignFilePath(const std::string& path);

// The closest of the candidates to a mistyped word (empty when none is close).
std::string nearestWord(const std::string& word, const std::vector<std::string>& candidates);

} // namespace vexa
