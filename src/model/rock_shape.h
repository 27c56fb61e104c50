// The rock shapes and their texts: the one place the shape texts are written.
#pragma once

#include <array>
#include <string_view>

namespace vexa {

// A run's rock shape. The values are the shape codes of the run; None when the shape
// text matched none of the three.
enum class RockShape : int {
    None = 0,
    Discoidal = 1,
    Cylindrical = 2,
    Spherical = 3,
};

// The three shape texts, exactly as the shape box offers them.
inline constexpr std::string_view kShapeDiscoidal = "Discoidal";
inline constexpr std::string_view kShapeCylindrical = "Cylindrical";
inline constexpr std::string_view kShapeSpherical = "Spherical";

// The shapes in the order the shape box offers them.
inline constexpr std::array<RockShape, 3> kOfferedShapes{RockShape::Spherical,
                                                         RockShape::Cylindrical,
                                                         RockShape::Discoidal};

// The shape's text; empty for None.
std::string_view shapeText(RockShape shape);

// Tests the text against "Discoidal", "Cylindrical" and "Spherical" in that order,
// case counting; None when it is none of them.
RockShape rockShapeOf(std::string_view text);

} // namespace vexa
