// The study's design page laid out: heading, what the chart shows, the chart at the text
// width, the widths' table.
#include "ui/report/study_design_page.h"

#include "ui/platform/latin_text.h"
#include "ui/report/report_layout.h"

#include <QImage>

#include <algorithm>
#include <memory>

namespace vexa {

namespace {

struct DesignPageContent
{
    QImage chart;
    QStringList header;
    std::vector<QStringList> rows;
};

QStringList texts(const std::vector<std::string>& cells)
{
    QStringList list;
    for (const std::string& cell : cells)
        list << latinText(cell);
    return list;
}

void drawDesignPage(QPainter& painter, const DesignPageContent& c)
{
    ReportPageWriter w(painter);
    w.heading(QStringLiteral("Catchment design of the study"));
    w.paragraph(QStringLiteral(
        "The share of the released rocks retained before the shoulder point against the "
        "ditch width, one curve for each group of the study's rows that differ only in "
        "width, with its 5-95 % band over the replicates (the study's design.png and "
        "design.csv). In brackets: the narrow and the wide end of the width's band."));
    w.skip(6);
    if (!c.chart.isNull()) {
        const double width = w.width();
        const double height =
            std::min(width * c.chart.height() / c.chart.width(), w.roomLeft() * 0.6);
        const double drawnWidth = height * c.chart.width() / c.chart.height();
        painter.drawImage(QRectF(w.left(), w.y(), drawnWidth, height), c.chart);
        w.skip(height / w.point() + 10);
    }
    std::vector<double> shares = {0.08, 0.32};
    for (int i = 2; i < c.header.size(); ++i)
        shares.push_back(0.6 / (c.header.size() - 2));
    w.table(c.header, c.rows, shares);
}

} // namespace

void addStudyDesignPage(std::vector<std::function<void(PrinterSurface&)>>& pages,
                        const StudyDesignPage& page)
{
    auto content = std::make_shared<DesignPageContent>();
    content->chart = QImage::fromData(reinterpret_cast<const uchar*>(page.chartPng.data()),
                                      static_cast<int>(page.chartPng.size()), "PNG");
    content->header = texts(page.header);
    for (const std::vector<std::string>& row : page.rows)
        content->rows.push_back(texts(row));
    pages.push_back([content](PrinterSurface& s) {
        QPainter* p = s.painter();
        if (!p)
            return;
        p->save();
        p->resetTransform();
        p->setPen(Qt::black);
        drawDesignPage(*p, *content);
        p->restore();
    });
}

} // namespace vexa
