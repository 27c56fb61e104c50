// The chart painter's line charts with marks: a mark is read off the curve where its value
// meets it, on the chart's own axes.
#include "ui/pages/chart_painter.h"

#include <QImage>
#include <QPainter>
#include <gtest/gtest.h>

#include <string>

namespace vexa {
namespace {

const QColor kMark(200, 0, 0);

bool isMark(QRgb p)
{
    return qRed(p) > 170 && qGreen(p) < 80 && qBlue(p) < 80;
}

// The diagonal from (0, 0) to (100, 100), with the value axis ending at 100.
ChartDrawing diagonal()
{
    ChartDrawing d;
    d.style = ChartStyle::Line;
    d.valueTop = 100;
    for (int x = 0; x <= 100; x += 10)
        d.data.points.push_back({std::to_string(x), static_cast<float>(x), 0});
    return d;
}

QImage picture(const ChartDrawing& d)
{
    QImage image(600, 400, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    ChartPicture(d).render(painter, QRectF(0, 0, 600, 400), QSize(600, 400));
    return image;
}

// The column and the row holding the most mark pixels: the mark's vertical and
// horizontal lines.
std::pair<int, int> markLines(const QImage& image)
{
    int bestColumn = -1, bestRow = -1, columnCount = 0, rowCount = 0;
    for (int x = 0; x < image.width(); ++x) {
        int n = 0;
        for (int y = 0; y < image.height(); ++y)
            n += isMark(image.pixel(x, y));
        if (n > columnCount)
            columnCount = n, bestColumn = x;
    }
    for (int y = 0; y < image.height(); ++y) {
        int n = 0;
        for (int x = 0; x < image.width(); ++x)
            n += isMark(image.pixel(x, y));
        if (n > rowCount)
            rowCount = n, bestRow = y;
    }
    return {bestColumn, bestRow};
}

TEST(ChartPainter, MarksMeetTheCurveWhereTheirValueIsRead)
{
    // On the diagonal the point (x, x): where the marks' lines cross, the curve passes.
    for (int x : {30, 70}) {
        ChartDrawing d = diagonal();
        d.marks.push_back({static_cast<double>(x), static_cast<double>(x), kMark});
        const QImage image = picture(d);
        const auto [column, row] = markLines(image);
        ASSERT_GE(column, 0) << "no mark drawn at " << x;
        ASSERT_GE(row, 0);
        bool curveAtCrossing = false;
        for (int dx = -3; dx <= 3; ++dx) {
            for (int dy = -3; dy <= 3; ++dy) {
                const QRgb p = image.pixel(column + dx, row + dy);
                curveAtCrossing = curveAtCrossing || (qBlue(p) > 100 && qRed(p) < 80);
            }
        }
        EXPECT_TRUE(curveAtCrossing) << "mark at " << x << " crosses at " << column << ", " << row;
    }
    // The two marks stand in the order of their values, each from the left axis.
    ChartDrawing low = diagonal(), high = diagonal();
    low.marks.push_back({30, 30, kMark});
    high.marks.push_back({70, 70, kMark});
    const auto [lowColumn, lowRow] = markLines(picture(low));
    const auto [highColumn, highRow] = markLines(picture(high));
    EXPECT_LT(lowColumn, highColumn);
    EXPECT_GT(lowRow, highRow);
    EXPECT_EQ(markLines(picture(diagonal())).first, -1) << "a mark drawn without one";
}

} // namespace
} // namespace vexa
