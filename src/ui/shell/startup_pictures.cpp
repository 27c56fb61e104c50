// Drawing of the start-up pictures and toolbar icons.
#include "ui/shell/startup_pictures.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

#include <cmath>

namespace vexa {

namespace {

const QColor kNavy(24, 44, 84);
const QColor kSteel(70, 96, 140);
const QColor kPaper(250, 248, 240);

QPixmap blankPicture()
{
    QPixmap pixmap(startupPictureSize());
    pixmap.fill(kPaper);
    return pixmap;
}

void frame(QPainter& p, const QRect& r)
{
    p.setPen(QPen(kNavy, 3));
    p.setBrush(Qt::NoBrush);
    p.drawRect(r.adjusted(1, 1, -2, -2));
    p.setPen(QPen(kSteel, 1));
    p.drawRect(r.adjusted(6, 6, -7, -7));
}

// A slope of straight cells from upper left to lower right, with a rock's bouncing
// path drawn as a string of parabolas.
void drawSlope(QPainter& p, const QRect& area)
{
    const QPointF profile[] = {{0.00, 0.10}, {0.18, 0.18}, {0.30, 0.46}, {0.42, 0.50},
                               {0.62, 0.78}, {0.80, 0.84}, {0.90, 0.86}, {1.00, 0.87}};
    auto at = [&](QPointF f) {
        return QPointF(area.left() + f.x() * area.width(), area.top() + f.y() * area.height());
    };
    QPainterPath ground;
    ground.moveTo(at(profile[0]));
    for (const QPointF& f : profile)
        ground.lineTo(at(f));
    ground.lineTo(at({1.0, 1.0}));
    ground.lineTo(at({0.0, 1.0}));
    ground.closeSubpath();
    QLinearGradient earth(area.topLeft(), area.bottomLeft());
    earth.setColorAt(0, QColor(150, 120, 84));
    earth.setColorAt(1, QColor(96, 74, 50));
    p.setPen(Qt::NoPen);
    p.setBrush(earth);
    p.drawPath(ground);
    p.setPen(QPen(QColor(60, 44, 28), 2));
    for (size_t i = 1; i < std::size(profile); ++i)
        p.drawLine(at(profile[i - 1]), at(profile[i]));
    // Cell ends.
    p.setPen(QPen(QColor(60, 44, 28), 1));
    for (const QPointF& f : profile)
        p.drawLine(at(f) - QPointF(0, 3), at(f) + QPointF(0, 3));

    // The rock path: hops that shorten down the slope.
    p.setPen(QPen(QColor(200, 40, 30), 1.4, Qt::DashLine));
    p.setBrush(Qt::NoBrush);
    const double hops[][3] = {{0.06, 0.26, 0.22},
                              {0.26, 0.47, 0.14},
                              {0.47, 0.66, 0.10},
                              {0.66, 0.80, 0.05},
                              {0.80, 0.88, 0.02}};
    auto groundAt = [&](double x) {
        for (size_t i = 1; i < std::size(profile); ++i)
            if (x <= profile[i].x()) {
                const double t = (x - profile[i - 1].x()) / (profile[i].x() - profile[i - 1].x());
                return profile[i - 1].y() + t * (profile[i].y() - profile[i - 1].y());
            }
        return profile[std::size(profile) - 1].y();
    };
    for (const auto& hop : hops) {
        QPainterPath arc;
        for (int k = 0; k <= 24; ++k) {
            const double t = k / 24.0;
            const double x = hop[0] + t * (hop[1] - hop[0]);
            const double y = groundAt(hop[0]) + t * (groundAt(hop[1]) - groundAt(hop[0])) -
                             4 * hop[2] * t * (1 - t);
            k == 0 ? arc.moveTo(at({x, y - 0.02})) : arc.lineTo(at({x, y - 0.02}));
        }
        p.drawPath(arc);
    }
    // The rock at rest near the toe.
    p.setPen(QPen(QColor(40, 40, 40), 1));
    p.setBrush(QColor(120, 120, 120));
    p.drawEllipse(at({0.88, groundAt(0.88)}) - QPointF(0, 7), 7, 7);
    // Starting zone.
    p.setPen(QPen(kNavy, 1, Qt::DotLine));
    p.drawLine(at({0.06, 0.02}), at({0.06, groundAt(0.06) - 0.02}));
}

} // namespace

QPixmap drawTitlePicture()
{
    QPixmap pixmap = blankPicture();
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    const QRect r = pixmap.rect();
    QLinearGradient sky(r.topLeft(), r.bottomLeft());
    sky.setColorAt(0, QColor(214, 228, 244));
    sky.setColorAt(1, QColor(246, 244, 236));
    p.fillRect(r, sky);
    drawSlope(p, QRect(10, 120, r.width() - 20, r.height() - 130));

    QFont big("Times New Roman", 54, QFont::Bold);
    p.setFont(big);
    p.setPen(QColor(0, 0, 0, 60));
    p.drawText(QRect(0, 18, r.width() + 4, 80), Qt::AlignHCenter | Qt::AlignTop, "VEXA");
    p.setPen(kNavy);
    p.drawText(QRect(0, 14, r.width(), 80), Qt::AlignHCenter | Qt::AlignTop, "VEXA");
    p.setFont(QFont("Arial", 13, QFont::Bold));
    p.drawText(QRect(0, 94, r.width(), 24), Qt::AlignHCenter, "Rock-Fall Hazard Assessment");
    p.setFont(QFont("Arial", 9));
    p.setPen(QColor(255, 255, 255));
    p.drawText(QRect(0, r.height() - 40, r.width(), 16), Qt::AlignHCenter,
               "Two-dimensional rock-fall simulation on slope profiles");
    p.setFont(QFont("Arial", 10, QFont::Bold));
    p.drawText(QRect(0, r.height() - 24, r.width(), 16), Qt::AlignHCenter,
               "Version 4.0  \xC2\xB7  32-bit");
    frame(p, r);
    return pixmap;
}

QPixmap drawVersionsPicture()
{
    QPixmap pixmap = blankPicture();
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    const QRect r = pixmap.rect();
    p.fillRect(QRect(8, 8, r.width() - 16, 62), kNavy);
    p.setPen(Qt::white);
    p.setFont(QFont("Times New Roman", 22, QFont::Bold));
    p.drawText(QRect(0, 12, r.width(), 34), Qt::AlignHCenter, "VEXA 4.0 32-bit");
    p.setFont(QFont("Arial", 9));
    p.drawText(QRect(0, 46, r.width(), 18), Qt::AlignHCenter, "What this release reads and writes");

    struct Row
    {
        const char* part;
        const char* version;
    };
    const Row rows[] = {
        {"Simulation engine", "4.0: spherical, cylindrical and discoidal rocks"},
        {"Input data files (.dat)", "current layout; older layout read only"},
        {"Results files (.vxa)", "version 4: pages, graphs and tables"},
        {"Text reports (.doc)", "input, settings and every result page"},
        {"Slope profile images (.bmp)", "written after a run, shown when opened"},
        {"Units", "U.S. (ft, lb) and metric (m, kg), per input file"},
        {"Help", "vexa.hlp: contents, search and message topics"},
    };
    p.setFont(QFont("Arial", 10, QFont::Bold));
    int y = 86;
    for (const Row& row : rows) {
        p.setPen(kNavy);
        p.setFont(QFont("Arial", 10, QFont::Bold));
        p.drawText(QRect(28, y, 200, 20), Qt::AlignLeft | Qt::AlignVCenter, row.part);
        p.setPen(QColor(40, 40, 40));
        p.setFont(QFont("Arial", 10));
        p.setFont(QFont("Arial", 9));
        p.drawText(QRect(222, y, r.width() - 246, 20), Qt::AlignLeft | Qt::AlignVCenter,
                   row.version);
        p.setPen(QPen(QColor(200, 196, 184), 1));
        p.drawLine(28, y + 24, r.width() - 28, y + 24);
        y += 30;
    }
    p.setPen(kSteel);
    p.setFont(QFont("Arial", 9, QFont::StyleItalic));
    p.drawText(QRect(0, r.height() - 30, r.width(), 16), Qt::AlignHCenter,
               "For Windows 95, 98 and NT. Developed May, 1999.");
    frame(p, r);
    return pixmap;
}

QPixmap drawDisclaimerPicture()
{
    QPixmap pixmap = blankPicture();
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    const QRect r = pixmap.rect();
    // A warning triangle.
    const QPointF tri[] = {{60, 26}, {86, 72}, {34, 72}};
    p.setPen(QPen(QColor(40, 30, 0), 2));
    p.setBrush(QColor(246, 196, 40));
    p.drawPolygon(tri, 3);
    p.setFont(QFont("Arial", 22, QFont::Bold));
    p.drawText(QRectF(34, 36, 52, 36), Qt::AlignCenter, "!");
    p.setPen(kNavy);
    p.setFont(QFont("Times New Roman", 22, QFont::Bold));
    p.drawText(QRect(100, 28, r.width() - 120, 44), Qt::AlignLeft | Qt::AlignVCenter, "Disclaimer");
    p.setPen(QPen(kSteel, 1));
    p.drawLine(28, 84, r.width() - 28, 84);

    p.setPen(QColor(30, 30, 30));
    p.setFont(QFont("Times New Roman", 11));
    const QString text =
        "VEXA simulates rock fall on a two-dimensional slope profile from the values you "
        "give it. Its results are estimates: they depend on the geometry of the slope, on "
        "the surface roughness and coefficients chosen for each cell and on the rock "
        "described, and they are only as good as that information.\n\n"
        "VEXA is a tool for qualified engineers. It does not replace site investigation, "
        "calibration against observed rock falls, or engineering judgment in the design of "
        "ditches, barriers and other protection.\n\n"
        "No warranty, expressed or implied, is made as to the accuracy of the program or "
        "of its results, or as to their fitness for any particular purpose, and no "
        "responsibility is accepted for their use.";
    p.drawText(QRect(32, 96, r.width() - 64, r.height() - 120), Qt::TextWordWrap, text);
    frame(p, r);
    return pixmap;
}

namespace {
QPixmap iconCanvas()
{
    QPixmap pixmap(20, 20);
    pixmap.fill(Qt::transparent);
    return pixmap;
}
} // namespace

QIcon drawNewFileIcon()
{
    QPixmap pixmap = iconCanvas();
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    QPainterPath page;
    page.moveTo(4, 1.5);
    page.lineTo(12.5, 1.5);
    page.lineTo(16.5, 5.5);
    page.lineTo(16.5, 18.5);
    page.lineTo(4, 18.5);
    page.closeSubpath();
    p.setPen(QPen(QColor(60, 60, 60), 1));
    p.setBrush(Qt::white);
    p.drawPath(page);
    p.setBrush(QColor(210, 210, 210));
    const QPointF fold[] = {{12.5, 1.5}, {12.5, 5.5}, {16.5, 5.5}};
    p.drawPolygon(fold, 3);
    // A small slope profile on the page.
    p.setPen(QPen(QColor(140, 100, 60), 1.3));
    p.drawPolyline(QPolygonF({{5.5, 8}, {8.5, 9}, {10.5, 13}, {15, 15}}));
    // The spark of something new.
    p.setPen(QPen(QColor(230, 170, 0), 1.6));
    p.drawLine(QPointF(4, 1), QPointF(4, 6));
    p.drawLine(QPointF(1.5, 3.5), QPointF(6.5, 3.5));
    return QIcon(pixmap);
}

QIcon drawOpenIcon()
{
    QPixmap pixmap = iconCanvas();
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(120, 90, 20), 1));
    p.setBrush(QColor(236, 196, 84));
    QPainterPath back;
    back.moveTo(1.5, 4.5);
    back.lineTo(7, 4.5);
    back.lineTo(8.5, 6);
    back.lineTo(16.5, 6);
    back.lineTo(16.5, 16.5);
    back.lineTo(1.5, 16.5);
    back.closeSubpath();
    p.drawPath(back);
    p.setBrush(QColor(250, 222, 130));
    const QPointF front[] = {{1.5, 16.5}, {4.5, 9}, {19, 9}, {16.5, 16.5}};
    p.drawPolygon(front, 4);
    return QIcon(pixmap);
}

QIcon drawHelpIcon()
{
    QPixmap pixmap = iconCanvas();
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(20, 50, 120), 1));
    p.setBrush(QColor(60, 110, 200));
    p.drawEllipse(QRectF(1.5, 1.5, 17, 17));
    p.setPen(Qt::white);
    QFont f("Times New Roman", 12, QFont::Bold);
    f.setPixelSize(15);
    p.setFont(f);
    p.drawText(QRectF(1.5, 1.5, 17, 17), Qt::AlignCenter, "?");
    return QIcon(pixmap);
}

} // namespace vexa
