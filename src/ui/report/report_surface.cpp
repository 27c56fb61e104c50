// The PDF report's pages and footer.
#include "ui/report/report_surface.h"

#include <QFontMetricsF>
#include <QPageLayout>
#include <QPageSize>

namespace vexa {

namespace {
QByteArray* openedBuffer(QBuffer& buffer, QByteArray& bytes)
{
    buffer.setBuffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    return &bytes;
}
} // namespace

QString pageFooterText(int page, int totalPages)
{
    return QStringLiteral("Page %1 of %2").arg(page).arg(totalPages);
}

ReportPdfSurface::ReportPdfSurface(const QString& inputPath, int totalPages)
    : inputPath_(inputPath), totalPages_(totalPages),
      writer_((openedBuffer(buffer_, bytes_), &buffer_))
{
    writer_.setResolution(1200);
    writer_.setPageLayout(
        QPageLayout(QPageSize(QPageSize::Letter), QPageLayout::Portrait, QMarginsF(0, 0, 0, 0)));
    writer_.setTitle(QStringLiteral("VEXA Report - ") + inputPath);
    writer_.setCreator(QStringLiteral("VEXA"));
}

ReportPdfSurface::~ReportPdfSurface()
{
    if (!finished_)
        discard();
}

QPainter* ReportPdfSurface::painter()
{
    return beginOnce(painter_, writer_, finished_, failed_);
}

void ReportPdfSurface::drawFooter()
{
    QPainter* p = painter();
    if (!p)
        return;
    p->save();
    p->resetTransform();
    QFont font(QStringLiteral("Times New Roman"));
    font.setPixelSize(qRound(9 * writer_.logicalDpiY() / 72.0));
    p->setFont(font);
    p->setPen(Qt::black);
    const QFontMetricsF metrics(font, &writer_);
    // Within the text pages' side margins, below the lowest line a page may print.
    const double left = writer_.width() / 17.0;
    const double right = writer_.width() - left;
    const double baseline = writer_.height() - writer_.height() / 44.0;
    const QString page = pageFooterText(pages, totalPages_);
    const double pageWidth = metrics.horizontalAdvance(page);
    const double room =
        right - left - pageWidth - metrics.horizontalAdvance(QStringLiteral("    "));
    p->drawText(QPointF(left, baseline), metrics.elidedText(inputPath_, Qt::ElideMiddle, room));
    p->drawText(QPointF(right - pageWidth, baseline), page);
    p->restore();
}

bool ReportPdfSurface::newPage()
{
    if (!painter())
        return false;
    if (pageLimit_ > 0 && pages >= pageLimit_) {
        passedPageLimit_ = true;
        return false;
    }
    drawFooter();
    if (!writer_.newPage())
        return false;
    pageBegun();
    return true;
}

bool ReportPdfSurface::end()
{
    if (finished_)
        return false;
    QPainter* p = painter();
    if (!p) {
        finished_ = true;
        return false;
    }
    drawFooter();
    finished_ = true;
    const bool ok = painter_.end();
    buffer_.close();
    if (!ok)
        bytes_.clear();
    return ok && !bytes_.isEmpty();
}

void ReportPdfSurface::discard()
{
    if (finished_)
        return;
    finished_ = true;
    if (painter_.isActive())
        painter_.end();
    buffer_.close();
    bytes_.clear();
}

} // namespace vexa
