// The report's own first pages laid out, and the facts of the input file and the day.
#include "ui/report/front_pages.h"

#include "ui/platform/path_names.h"
#include "ui/report/report_layout.h"
#include "ui/report/retention_chart.h"

#include <QCryptographicHash>
#include <QDate>
#include <QFile>
#include <QFileInfo>
#include <QLocale>

#include <algorithm>

namespace vexa {

namespace {

void drawPage(ReportPageWriter& w, const FrontPageTexts& texts)
{
    w.heading(texts.heading, texts.headingSize);
    for (const FrontSection& s : texts.sections) {
        if (!s.subheading.isEmpty())
            w.subheading(s.subheading);
        for (const QString& p : s.paragraphs)
            w.paragraph(p);
        if (!s.fields.empty())
            w.fields(s.fields, s.fieldSize);
        if (!s.tableHeader.isEmpty())
            w.table(s.tableHeader, s.tableRows, s.columnShares);
    }
}

} // namespace

FrontPageFacts frontPageFacts(const ReportFront& front, const ReportTexts& texts)
{
    FrontPageFacts facts;
    facts.front = front;
    const QString path = pathText(texts.currentPath);
    facts.inputName = QFileInfo(path).fileName();
    QFile file(path);
    if (file.open(QIODevice::ReadOnly))
        facts.inputSha256 = QString::fromLatin1(
            QCryptographicHash::hash(file.readAll(), QCryptographicHash::Sha256).toHex());
    facts.date = reportDate();
    return facts;
}

QString reportDate()
{
    return QLocale::c().toString(QDate::currentDate(), QStringLiteral("d MMMM yyyy"));
}

void drawFrontPage(QPainter& painter, const FrontPageTexts& texts)
{
    ReportPageWriter w(painter);
    drawPage(w, texts);
}

void drawDesignSummaryPage(QPainter& painter, const DesignSummaryTexts& texts)
{
    ReportPageWriter w(painter);
    drawPage(w, texts.page);
    w.subheading(texts.curveHeading);
    const double inch = 72 * w.point();
    const double height = std::min(w.roomLeft(), 4.6 * inch);
    drawRetentionChart(painter, QRectF(w.left(), w.y(), w.width(), height), texts.curve,
                       texts.options, texts.lengthUnit, w.point());
}

} // namespace vexa
