// Drawing the design chart into a raster: bands first, then the target lines, the
// curves, the axes and their numbers in a small built-in pixel font.
#include "app/runner/design_chart.h"

#include "app/runner/png_image.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace vexa::runner {

namespace {

constexpr int kWidth = 900;
constexpr int kHeight = 560;
constexpr int kLeft = 90, kRight = 190, kTop = 30, kBottom = 70;
constexpr int kScale = 3; // pixels per font dot

constexpr Rgb kInk{40, 40, 40};
constexpr Rgb kGrid{215, 215, 215};
constexpr Rgb kPalette[] = {{31, 119, 180}, {214, 39, 40}, {44, 160, 44},   {148, 103, 189},
                            {255, 127, 14}, {140, 86, 75}, {227, 119, 194}, {23, 190, 207}};

// 3x5 glyphs, one row per 3 bits, top row first.
struct Glyph
{
    char c;
    unsigned char rows[5];
};
constexpr Glyph kFont[] = {
    {'0', {7, 5, 5, 5, 7}}, {'1', {2, 6, 2, 2, 7}}, {'2', {7, 1, 7, 4, 7}}, {'3', {7, 1, 7, 1, 7}},
    {'4', {5, 5, 7, 1, 1}}, {'5', {7, 4, 7, 1, 7}}, {'6', {7, 4, 7, 5, 7}}, {'7', {7, 1, 1, 1, 1}},
    {'8', {7, 5, 7, 5, 7}}, {'9', {7, 5, 7, 1, 7}}, {'.', {0, 0, 0, 0, 2}}, {'%', {5, 1, 2, 4, 5}},
    {'-', {0, 0, 7, 0, 0}}, {'A', {2, 5, 7, 5, 5}}, {'C', {7, 4, 4, 4, 7}}, {'D', {6, 5, 5, 5, 6}},
    {'E', {7, 4, 6, 4, 7}}, {'G', {7, 4, 5, 5, 7}}, {'H', {5, 5, 7, 5, 5}}, {'I', {7, 2, 2, 2, 7}},
    {'K', {5, 5, 6, 5, 5}}, {'N', {7, 5, 5, 5, 5}}, {'O', {7, 5, 5, 5, 7}}, {'P', {7, 5, 7, 4, 4}},
    {'R', {6, 5, 6, 5, 5}}, {'S', {7, 4, 7, 1, 7}}, {'T', {7, 2, 2, 2, 2}}, {'U', {5, 5, 5, 5, 7}},
    {'W', {5, 5, 5, 7, 5}}, {'(', {1, 2, 2, 2, 1}}, {')', {4, 2, 2, 2, 4}}, {'B', {6, 5, 6, 5, 6}},
    {'L', {4, 4, 4, 4, 7}}, {'M', {5, 7, 7, 5, 5}}, {'V', {5, 5, 5, 5, 2}}, {'X', {5, 5, 2, 5, 5}},
    {'Y', {5, 5, 2, 2, 2}}, {'F', {7, 4, 6, 4, 4}}};

void drawText(RgbImage& image, int x, int y, const std::string& text, Rgb colour)
{
    for (const char c : text) {
        for (const Glyph& g : kFont) {
            if (g.c != c)
                continue;
            for (int row = 0; row < 5; ++row)
                for (int col = 0; col < 3; ++col)
                    if (g.rows[row] & (4 >> col))
                        for (int dy = 0; dy < kScale; ++dy)
                            for (int dx = 0; dx < kScale; ++dx)
                                image.set(x + col * kScale + dx, y + row * kScale + dy, colour);
        }
        x += 4 * kScale;
    }
}

int textWidth(const std::string& text)
{
    return static_cast<int>(text.size()) * 4 * kScale - kScale;
}

void drawLine(RgbImage& image, double x0, double y0, double x1, double y1, Rgb colour, int thick,
              int dash = 0)
{
    const int steps = static_cast<int>(std::max(std::abs(x1 - x0), std::abs(y1 - y0))) + 1;
    for (int i = 0; i <= steps; ++i) {
        if (dash > 0 && (i / dash) % 2 == 1)
            continue;
        const double t = static_cast<double>(i) / steps;
        const int x = static_cast<int>(std::lround(x0 + (x1 - x0) * t));
        const int y = static_cast<int>(std::lround(y0 + (y1 - y0) * t));
        for (int d = -(thick / 2); d <= thick / 2; ++d) {
            image.set(x, y + d, colour);
            image.set(x + d, y, colour);
        }
    }
}

std::string tickText(double value, int decimals)
{
    char text[32];
    std::snprintf(text, sizeof text, "%.*f", decimals, value);
    return text;
}

} // namespace

std::string designChartPng(const std::vector<DesignGroup>& groups)
{
    ChartTitles titles{"DITCH WIDTH", "RETAINED", {}};
    for (size_t g = 0; g < groups.size(); ++g)
        titles.legend.push_back("GROUP " + std::to_string(g + 1));
    return shareChartPng(groups, titles);
}

std::string shareChartPng(const std::vector<DesignGroup>& groups, const ChartTitles& titles)
{
    double wMin = 1e300, wMax = -1e300, rMin = 0.9;
    for (const DesignGroup& g : groups) {
        for (const RetainedPoint& p : g.points) {
            wMin = std::min(wMin, p.width);
            wMax = std::max(wMax, p.width);
            rMin = std::min(rMin, p.low);
        }
    }
    if (!(wMax > wMin)) {
        wMin -= 1;
        wMax += 1;
    }
    rMin = std::floor(rMin * 10) / 10; // the share axis from a tenth below the lowest band
    const double plotW = kWidth - kLeft - kRight, plotH = kHeight - kTop - kBottom;
    const auto px = [&](double w) { return kLeft + (w - wMin) / (wMax - wMin) * plotW; };
    const auto py = [&](double r) { return kTop + (1 - (r - rMin) / (1 - rMin)) * plotH; };

    RgbImage image(kWidth, kHeight);
    for (int k = 0; k <= 5; ++k) {
        const double r = rMin + (1 - rMin) * k / 5;
        drawLine(image, kLeft, py(r), kLeft + plotW, py(r), kGrid, 1);
        const std::string label = tickText(r * 100, 0) + "%";
        drawText(image, kLeft - 10 - textWidth(label), static_cast<int>(py(r)) - 7, label, kInk);
    }
    for (int k = 0; k <= 5; ++k) {
        const double w = wMin + (wMax - wMin) * k / 5;
        drawLine(image, px(w), kTop, px(w), kTop + plotH, kGrid, 1);
        const std::string label = tickText(w, wMax - wMin >= 10 ? 0 : 1);
        drawText(image, static_cast<int>(px(w)) - textWidth(label) / 2,
                 static_cast<int>(kTop + plotH) + 10, label, kInk);
    }
    for (size_t g = 0; g < groups.size(); ++g) {
        const std::vector<RetainedPoint>& points = groups[g].points;
        const Rgb colour = kPalette[g % std::size(kPalette)];
        // The band: between its edges, column by column across the plot.
        for (size_t i = 1; i < points.size(); ++i) {
            const RetainedPoint& a = points[i - 1];
            const RetainedPoint& b = points[i];
            for (int x = static_cast<int>(std::ceil(px(a.width)));
                 x <= static_cast<int>(std::floor(px(b.width))); ++x) {
                const double t = (x - px(a.width)) / (px(b.width) - px(a.width));
                const double top = py(a.high + (b.high - a.high) * t);
                const double bottom = py(a.low + (b.low - a.low) * t);
                for (int y = static_cast<int>(std::lround(top)); y <= std::lround(bottom); ++y)
                    image.blend(x, y, colour, 0.18);
            }
        }
    }
    for (double share : kRetainedTargets) {
        if (share >= rMin)
            drawLine(image, kLeft, py(share), kLeft + plotW, py(share), kInk, 1, 6);
    }
    for (size_t g = 0; g < groups.size(); ++g) {
        const std::vector<RetainedPoint>& points = groups[g].points;
        const Rgb colour = kPalette[g % std::size(kPalette)];
        for (size_t i = 1; i < points.size(); ++i)
            drawLine(image, px(points[i - 1].width), py(points[i - 1].retained),
                     px(points[i].width), py(points[i].retained), colour, 3);
        for (const RetainedPoint& p : points)
            for (int d = -3; d <= 3; ++d)
                drawLine(image, px(p.width) - 3, py(p.retained) + d, px(p.width) + 3,
                         py(p.retained) + d, colour, 1);
        const int y = kTop + 10 + static_cast<int>(g) * 26;
        drawLine(image, kWidth - kRight + 20, y + 7, kWidth - kRight + 50, y + 7, colour, 5);
        if (g < titles.legend.size())
            drawText(image, kWidth - kRight + 60, y, titles.legend[g], kInk);
    }
    drawLine(image, kLeft, kTop, kLeft, kTop + plotH, kInk, 1);
    drawLine(image, kLeft, kTop + plotH, kLeft + plotW, kTop + plotH, kInk, 1);
    drawText(image, kLeft + static_cast<int>(plotW) / 2 - textWidth(titles.x) / 2, kHeight - 30,
             titles.x, kInk);
    drawText(image, 8, 8, titles.y, kInk);
    return pngBytes(image);
}

} // namespace vexa::runner
