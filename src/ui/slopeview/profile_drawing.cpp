// Drawing steps of the slope profile.
#include "ui/slopeview/profile_drawing.h"

#include "model/display_forms.h"
#include "model/number_rules.h"

#include <cmath>

namespace vexa {

double groundY(const SlopeCell& cell, double x)
{
    const double width = cell.endX - cell.beginX;
    if (!(width > 0))
        return cell.endY;
    return cell.beginY + (cell.endY - cell.beginY) * (x - cell.beginX) / width;
}

namespace {

QString numberLabel(double v)
{
    return QString::fromStdString(numberText(v));
}

// Every second tick is labelled, or every fourth (every sixth on paper) for wide windows.
int labelEvery(bool wide, bool printed)
{
    return wide ? (printed ? 6 : 4) : 2;
}

void drawAxesAndTicks(UserCanvas& c, const ViewWindow& w, const ProfileStyle& st)
{
    const double reach = st.printed ? w.largerExtent + 20 : w.largerExtent + w.largerExtent / 10;
    c.setLineWidth(2);
    c.line(w.minX, w.minY, reach, w.minY);
    c.line(w.minX, w.minY, w.minX, reach);
    c.setLineWidth(1);

    const bool manyCells = w.cellCount() > 10;
    const int everyX = labelEvery(w.maxX >= 1000 || manyCells, st.printed);
    const double step = w.division();
    int tick = 0;
    for (double x = std::nearbyint(w.minX); x <= std::nearbyint(w.maxX + step); x += step, ++tick) {
        c.line(x, w.minY, x, w.minY - w.maxX / 50);
        if (tick % everyX != 0)
            continue;
        const QString label = numberLabel(x);
        const double drop = st.printed ? w.maxX / 50 : w.maxX / 150;
        c.text(x - c.textWidth(label) / 2, w.minY - drop + c.textHeight(label) / 2, label);
    }

    const int everyY = labelEvery(w.maxY >= 1000 || manyCells, st.printed);
    tick = 0;
    for (double y = std::nearbyint(w.minY); y <= std::nearbyint(w.maxY + step); y += step, ++tick) {
        c.line(w.minX, y, w.minX - w.maxY / 50, y);
        if (tick % everyY != 0)
            continue;
        const QString label = numberLabel(y);
        const double width = c.textWidth(label);
        const double height = c.textHeight(label);
        if (y == 0)
            c.text(-1.8 * width, y - 0.25 * height, label);
        else
            c.text(w.minX - 1.5 * width, y - 0.5 * height, label);
    }
}

void drawCellNumber(UserCanvas& c, const SlopeCell& cell, int i, const ViewWindow& w,
                    const ProfileStyle& st)
{
    const QString label = QString::number(i);
    const double width =
        st.printed && st.narrowTestWidth ? st.narrowTestWidth(label) : c.textWidth(label);
    const double height = c.textHeight(label);
    const double beginY = cell.beginY;
    const bool narrow = cell.endX - cell.beginX < 1.5 * width || w.cellCount() > 15;
    double left;
    double top;
    if (narrow) {
        const double drawnWidth = c.textWidth(label);
        left = cell.beginX + (cell.endX - cell.beginX) / 2 - drawnWidth / 2;
        if (10 >= 0.75 * std::fabs(beginY - cell.endY) || beginY - w.minY < 3 * height)
            top = beginY + 3 * std::fabs(height);
        else
            top = w.minY + (beginY - w.minY) / (st.printed ? 1.25 : 2);
        if (!st.printed)
            c.setFont(st.condensedFont);
    } else {
        left = cell.beginX + (cell.endX - cell.beginX) / 4;
        if (beginY - w.minY < 3 * height)
            top = beginY + 3 * std::fabs(height);
        else if (st.printed)
            top = w.minY + (beginY - w.minY) / 2 + height;
        else
            top = w.minY + (beginY - w.minY) / 2 - 0.25 * height;
    }
    c.text(left, top, label);
}

void drawAnalysisMarks(UserCanvas& c, const std::vector<SlopeCell>& cells, int i,
                       const ProfileInput& in, const ViewWindow& w, const ProfileStyle& st)
{
    const int n = static_cast<int>(cells.size()) - 2;
    const double apHeight = c.textHeight("AP");
    const double apWidth = c.textWidth("AP");
    for (int k = 0; k < 3; ++k) {
        if (!in.analysisPointDefined[k])
            continue;
        const double x = in.analysisPointX[k];
        if (!(x > cells[w.firstCell].beginX && x <= cells[w.lastCell].endX))
            continue;
        if (!((cells[i].beginX <= x && x < cells[i].endX) || x == cells[n].endX))
            continue;
        const double t = k * apHeight;
        double lower;
        double upper;
        if (st.printed) {
            const double top = printedMarkTop(w);
            lower = top - 40 + t;
            upper = top - 25 + t;
        } else {
            // On screen the mark stands on the ground at the point, a twentieth of the
            // window tall whatever its size, so that it neither floats nor sinks.
            const SlopeCell& at = x == cells[n].endX && !(x < cells[i].endX) ? cells[n] : cells[i];
            lower = groundY(at, x);
            upper = lower + w.largerExtent / 20 - t;
        }
        c.line(x, lower, x, upper);
        c.text(x - apWidth / 2, upper - 2 * apHeight, QStringLiteral("AP%1").arg(k + 1));
    }
}

} // namespace

ProfileInput profileInputOf(const SlopeProject& project)
{
    ProfileInput input;
    input.cells = &project.cells;
    const InputSpecifications& specs = project.specifications;
    for (int k = 0; k < kAnalysisPointCount; ++k) {
        const std::string& point = specs.analysisPointX[static_cast<size_t>(k)];
        input.analysisPointDefined[k] = k == 0 || !isAbsentAnalysisPoint(point);
        input.analysisPointX[k] = input.analysisPointDefined[k] ? numericValue(point) : 0;
    }
    return input;
}

double printedMarkTop(const ViewWindow& w)
{
    return w.largerExtent > 500 ? w.largerExtent : w.largerExtent + w.largerExtent / 20;
}

void drawProfile(UserCanvas& c, const ProfileInput& in, const ViewWindow& w, const ProfileStyle& st)
{
    if (!in.cells || w.firstCell < 1 || w.lastCell < w.firstCell)
        return;
    const std::vector<SlopeCell>& cells = *in.cells;
    c.setFont(st.font);
    drawAxesAndTicks(c, w, st);

    for (int i = w.firstCell; i <= w.lastCell; ++i) {
        const SlopeCell& cell = cells[i];
        const bool joinsPrevious = st.printed ? i != 1 : i != w.firstCell;
        if (joinsPrevious) {
            const SlopeCell& prev = cells[i - 1];
            const bool sameX = cell.beginX == prev.endX;
            const bool sameY = static_cast<double>(cell.beginY) == prev.endY;
            if (sameX && !sameY)
                c.line(cell.beginX, prev.endY, cell.beginX, cell.beginY);
            else if (!sameX && !sameY && !st.printed && st.onMismatch)
                st.onMismatch();
        }
        if (st.printed || i % 2 == 1)
            drawCellNumber(c, cell, i, w, st);
        c.line(cell.beginX, cell.beginY, cell.endX, cell.endY);
        c.line(cell.beginX, cell.beginY, cell.beginX, w.minY);
        drawAnalysisMarks(c, cells, i, in, w, st);
    }
    const SlopeCell& last = cells[w.lastCell];
    c.line(last.endX, last.endY, last.endX, w.minY);
}

} // namespace vexa
