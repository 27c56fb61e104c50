// The cell-end table page and the rocks-stopped page.
#include "ui/results/table_pages.h"

#include "model/derived_results.h"
#include "model/display_forms.h"
#include "ui/pages/table_page_texts.h"
#include "ui/platform/latin_text.h"
#include "ui/platform/path_names.h"
#include "ui/results/grid_control.h"
#include "ui/results/grid_sizing.h"
#include "ui/results/page_controls.h"

#include <QFontMetrics>
#include <QLabel>
#include <QPushButton>

#include <algorithm>
#include <array>
#include <utility>
#include <vector>

namespace vexa {

namespace {
constexpr int gridRowTwips = kResultGridRowTwips;
constexpr int cellGridWidth = 7455;
constexpr int cellGridHeight = 3495;
constexpr int stoppedGridWidth = 5175;
constexpr int stoppedGridHeight = 3375;
// Where the controls below a grid stand in the designed window.
constexpr int cellEndLabelGap = 8;
constexpr int stoppedPdfRowTop = 292;

} // namespace

void GrownGrid::apply(GridControl& grid, int extraHeight) const
{
    const int allRows = grid.rows() * grid.rowHeightAll() + 2 * grid.frameWidth();
    const int height = std::max(sizedHeight, std::min(allRows, sizedHeight + extraHeight));
    grid.setFixedHeight(height);
    grid.setVerticalBar(sizedBar && height < allRows);
}

CellEndPage::CellEndPage() : ResultPage("frmDataCollected", 9015, 4710, false)
{
    setWindowTitle(QStringLiteral("Data Collected at End of Each Cell"));
    grdDataCollected = new GridControl("grdDataCollected", this);
    grdDataCollected->setCols(6);
    grdDataCollected->setGeometry(52, 10, tw(cellGridWidth), tw(cellGridHeight));
    grdDataCollected->setRowHeightAll(tw(gridRowTwips));
    lblVelocityUnits = makeLabel(this, "lblVelocityUnits", QString(), QRect(52, 250, 240, 18));
    lblBounceUnits =
        makeLabel(this, "lblBounceUnits", QString(), QRect(309, 250, 240, 18), Qt::AlignRight);
    cmdPrint = addButton(PageButton::Print, "cmdPrint", QStringLiteral("Print Cell End Data"),
                         QRect(52, 274, 150, 33));
    cmdBack =
        addButton(PageButton::Back, "cmdBack", QStringLiteral("Back"), QRect(343, 274, 97, 33));
    cmdNext =
        addButton(PageButton::Next, "cmdNext", QStringLiteral("Next"), QRect(452, 274, 97, 33));
    setTabOrder(cmdNext, grdDataCollected); // the buttons first
    const QPoint gridPos = grdDataCollected->pos();
    const std::array<std::pair<QWidget*, QPoint>, 3> buttons{
        {{cmdPrint, cmdPrint->pos()}, {cmdBack, cmdBack->pos()}, {cmdNext, cmdNext->pos()}}};
    makeGrowable([this, gridPos, buttons](QSize extra) {
        grdDataCollected->move(gridPos + QPoint(extra.width() / 2, 0));
        for (const auto& [w, designedPos] : buttons)
            w->move(designedPos + QPoint(extra.width() / 2, extra.height()));
        relayOut(extra);
    });
    sizeGrid(false);
}

namespace {
void fillGrid(GridControl& grid, const TextGrid& texts)
{
    const int rows = texts.rows < 1 ? 1 : texts.rows;
    const int cols = texts.columns < 1 ? grid.cols() : texts.columns;
    grid.fill(rows, cols, [&texts](int r, int c) {
        return r < texts.rows && c < texts.columns ? latinText(texts.at(r, c)) : QString();
    });
}
} // namespace

void CellEndPage::showTable(const CellEndTable& table)
{
    fillGrid(*grdDataCollected, table.grid);
    sizeGrid(table.readFromResultsFile);
    lblVelocityUnits->setText(latinText(table.velocityUnitsLabel));
    lblBounceUnits->setText(latinText(table.bounceUnitsLabel));
    setWindowTitle(pathText(table.caption));
}

void RocksStoppedPage::showTable(const RocksStoppedTable& table)
{
    fillGrid(*grdRocksStopped, table.grid);
    setWindowTitle(pathText(table.caption));
}

void CellEndPage::relayOut(QSize extra)
{
    grown_.apply(*grdDataCollected, extra.height());
    // The unit captions sit under the grid, whatever its height.
    const int labelTop = grdDataCollected->y() + grdDataCollected->height() + cellEndLabelGap;
    const int left = grdDataCollected->x();
    lblVelocityUnits->move(left, labelTop);
    lblBounceUnits->move(left + 257, labelTop);
}

void CellEndPage::sizeGrid(bool readFromResultsFile)
{
    GridControl* g = grdDataCollected;
    const CellEndGridSizing sizing = cellEndSizing(g->rows(), readFromResultsFile);
    // Measured in the font the grid shows them in, with the grid's text inset, so that
    // "past end of cell" fits under "  Avg. Velocity  " as it does in the design.
    const QFontMetrics fm(g->font());
    auto textTwips = [&](const char* t) {
        return (fm.horizontalAdvance(QString::fromLatin1(t)) + 2 * GridControl::textMargin) * 15;
    };
    const int widths[6] = {textTwips("  Cell No.  "),
                           textTwips("  Max. Velocity  "),
                           textTwips("  Avg. Velocity  "),
                           textTwips("  Std. Dev. Velocity  "),
                           0,
                           textTwips("  Avg. Bounce Height  ")};
    const int others = widths[0] + widths[1] + widths[2] + widths[3] + widths[5];
    for (int c = 0; c < 6; ++c) {
        const int w =
            c == 4 ? static_cast<int>(sizing.column4Width(cellGridWidth, others)) : widths[c];
        g->setColWidth(c, tw(w));
    }
    grown_ = {tw(static_cast<int>(sizing.height(cellGridHeight, g->rows() * gridRowTwips))),
              sizing.verticalScrollBar};
    relayOut(size() - designedSize());
}

void CellEndPage::writeHeadings()
{
    GridControl* g = grdDataCollected;
    const char* heads[6] = {"Cell No.",           "Max. Velocity",      "Avg. Velocity",
                            "Std. Dev. Velocity", "Max. Bounce Height", "Avg. Bounce Height"};
    for (int c = 0; c < 6; ++c) {
        g->setText(0, c, QString::fromLatin1(heads[c]));
        g->setHeadingAlignment(c, Qt::AlignHCenter);
        if (c > 0)
            g->setColAlignment(c, Qt::AlignRight);
    }
    QList<QString> cellNumbers;
    cellNumbers.reserve(g->rows());
    for (int r = 1; r < g->rows(); ++r)
        cellNumbers.append(QString::fromStdString(paddedNumberText(r)));
    g->setColumnTexts(0, cellNumbers);
}

RocksStoppedPage::RocksStoppedPage() : ResultPage("frmRocksStopped", 5655, 4470, false)
{
    setWindowTitle(QStringLiteral("Rocks Stopped"));
    grdRocksStopped = new GridControl("grdRocksStopped", this);
    grdRocksStopped->setCols(2);
    grdRocksStopped->setGeometry(16, 10, tw(stoppedGridWidth), tw(stoppedGridHeight));
    grdRocksStopped->setRowHeightAll(tw(gridRowTwips));
    cmdPrint = addButton(PageButton::Print, "cmdPrint", QStringLiteral("Print Rocks Stopped Data"),
                         QRect(16, 252, 150, 33));
    cmdBack =
        addButton(PageButton::Back, "cmdBack", QStringLiteral("Back"), QRect(174, 252, 90, 33));
    cmdNext =
        addButton(PageButton::Next, "cmdNext", QStringLiteral("Next"), QRect(271, 252, 90, 33));
    cmdClose =
        addButton(PageButton::Close, "cmdClose", QStringLiteral("Close File"), cmdNext->geometry());
    cmdClose->setVisible(false);
    cmdClose->setEnabled(false);
    cmdSavePdf =
        addButton(PageButton::SavePdf, "cmdSavePdf", QStringLiteral("Save Results as PDF Report"),
                  QRect(16, stoppedPdfRowTop, 345, 33));
    cmdSavePdf->setVisible(false);
    cmdSavePdf->setEnabled(false);
    setTabOrder(cmdSavePdf, grdRocksStopped); // the buttons first
    const QPoint gridPos = grdRocksStopped->pos();
    std::vector<std::pair<QWidget*, QPoint>> below;
    for (QWidget* w : {cmdPrint, cmdBack, cmdNext, cmdClose, cmdSavePdf})
        below.emplace_back(w, w->pos());
    makeGrowable([this, gridPos, below](QSize grown) {
        // The row of the PDF button, when offered, is not room for the grid.
        const QSize extra = grown - QSize(0, pdfRowHeight_);
        grdRocksStopped->move(gridPos + QPoint(extra.width() / 2, 0));
        for (const auto& [w, designedPos] : below)
            w->move(designedPos + QPoint(extra.width() / 2, extra.height()));
        relayOut(extra);
    });
    writeHeadings();
}

void RocksStoppedPage::relayOut(QSize extra)
{
    grown_.apply(*grdRocksStopped, extra.height());
}

void RocksStoppedPage::writeHeadings()
{
    GridControl* g = grdRocksStopped;
    g->setText(0, 0, QStringLiteral("X Interval"));
    g->setText(0, 1, QStringLiteral("Rocks Stopped"));
    const RocksStoppedGridSizing sizing = rocksStoppedSizing(g->rows());
    grown_ = {tw(static_cast<int>(sizing.height(stoppedGridHeight, g->rows() * gridRowTwips))),
              sizing.verticalScrollBar};
    relayOut(size() - designedSize() - QSize(0, pdfRowHeight_));
    // Truncated as the whole-twip division it stands for.
    const int column = static_cast<int>(sizing.columnWidth(stoppedGridWidth));
    for (int c = 0; c < 2; ++c) {
        g->setColWidth(c, tw(column));
        g->setHeadingAlignment(c, Qt::AlignHCenter);
        g->setColAlignment(c, Qt::AlignHCenter);
    }
}

void RocksStoppedPage::offerCloseFile()
{
    cmdNext->setVisible(false);
    cmdNext->setEnabled(false);
    cmdClose->setVisible(true);
    cmdClose->setEnabled(true);
    cmdSavePdf->setVisible(true);
    cmdSavePdf->setEnabled(true);
    // One row of buttons more than the designed window holds.
    pdfRowHeight_ = stoppedPdfRowTop + 33 + 12 - designedSize().height();
    setMinimumHeight(designedSize().height() + pdfRowHeight_);
    resize(width(), std::max(height(), minimumHeight()));
}

} // namespace vexa
