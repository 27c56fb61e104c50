// The slope profile with its axes, ticks, cell numbers and analysis point marks, drawn
// the same way on the screen's plot area and, with its differences, on paper.
#pragma once

#include "model/slope_project.h"
#include "ui/slopeview/user_canvas.h"
#include "ui/slopeview/view_window.h"

#include <QFont>
#include <QString>

#include <array>
#include <functional>
#include <vector>

namespace vexa {

struct ProfileInput
{
    const std::vector<SlopeCell>* cells = nullptr; // 1..n
    // X of analysis points 1..3; points 2 and 3 hold 0 when undefined.
    std::array<double, 3> analysisPointX{};
    std::array<bool, 3> analysisPointDefined{true, false, false};
};

// The cells and analysis points of the open project.
ProfileInput profileInputOf(const SlopeProject& project);

struct ProfileStyle
{
    bool printed = false;
    QFont font;          // the plot area's font on screen, Times New Roman 12 on paper
    QFont condensedFont; // taken on screen from the first narrow cell label on
    // Label widths of the narrow-cell test on paper are those of the screen's plot area.
    std::function<double(const QString&)> narrowTestWidth;
    // Called once per X gap between cells on screen.
    std::function<void()> onMismatch;
};

void drawProfile(UserCanvas& canvas, const ProfileInput& input, const ViewWindow& w,
                 const ProfileStyle& style);

// The ground's height at x on the cell (its end for a cell of no width).
double groundY(const SlopeCell& cell, double x);

// Upper end of the analysis point marks' reference on paper: M, or M + M/20 when M <= 500.
double printedMarkTop(const ViewWindow& w);

} // namespace vexa
