// The help topic of each screen of the open file, which F1 on that screen shows.
#pragma once

namespace vexa::screenHelp {

inline constexpr int wizardSpecifications = 300;
inline constexpr int cellEditor = 305;
// The import review of every imported cell: the import's own topic.
inline constexpr int importReview = 260;
inline constexpr int previewPartA = 310;
inline constexpr int previewPartB = 315;
inline constexpr int rockSpecifications = 320;
inline constexpr int dimensions = 325;
inline constexpr int slopeView = 330;
// The analysis point data, no-data and statistics pages.
inline constexpr int pointPages = 340;
inline constexpr int graphPages = 345;
// The cell-end and rocks-stopped tables.
inline constexpr int tablePages = 350;
inline constexpr int finalOptions = 355;
// A design's barrier pages after the points' pages, and the Barriers screen.
inline constexpr int barrierPages = 360;
inline constexpr int barriers = 365;

inline constexpr int all[] = {
    wizardSpecifications, cellEditor,   importReview, previewPartA, previewPartB,
    rockSpecifications,   dimensions,   slopeView,    pointPages,   graphPages,
    tablePages,           finalOptions, barrierPages, barriers};

} // namespace vexa::screenHelp
