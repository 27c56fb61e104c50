// Reading a PDF back for the report tests: its page count (pdfinfo) and the text of
// each page (pdftotext), and a page rendered as an image (pdftoppm).
#pragma once

#include <QImage>
#include <QProcess>
#include <QRegularExpression>
#include <QString>
#include <QStringList>

namespace vexa::test {

inline int pdfPageCount(const QString& pdf)
{
    QProcess info;
    info.start("pdfinfo", {pdf});
    if (!info.waitForFinished(30000))
        return -1;
    const QString out = QString::fromUtf8(info.readAllStandardOutput());
    const QRegularExpressionMatch m = QRegularExpression("Pages:\\s+(\\d+)").match(out);
    return m.hasMatch() ? m.captured(1).toInt() : -1;
}

// The page's lines without the empty ones.
inline QStringList pdfPageLines(const QString& pdf, int page)
{
    QProcess text;
    text.start("pdftotext",
               {"-layout", "-f", QString::number(page), "-l", QString::number(page), pdf, "-"});
    if (!text.waitForFinished(30000))
        return {};
    QStringList lines;
    for (const QString& line : QString::fromUtf8(text.readAllStandardOutput()).split('\n'))
        if (!line.trimmed().isEmpty())
            lines << line.simplified();
    return lines;
}

inline QImage pdfPageImage(const QString& pdf, int page, const QString& pngBase, int dpi = 80)
{
    QProcess render;
    render.start("pdftoppm", {"-png", "-r", QString::number(dpi), "-f", QString::number(page), "-l",
                              QString::number(page), "-singlefile", pdf, pngBase});
    if (!render.waitForFinished(30000))
        return {};
    return QImage(pngBase + ".png");
}

} // namespace vexa::test
