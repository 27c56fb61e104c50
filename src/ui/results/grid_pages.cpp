// The cell-end table page and the rocks-stopped page.
#include "ui/results/grid_pages.h"

#include "model/display_forms.h"
#include "ui/pages/table_page_texts.h"
#include "ui/results/grid_control.h"
#include "ui/results/grid_sizing.h"
#include "ui/results/point_pages.h"

#include <QFontMetrics>
#include <QLabel>
#include <QPushButton>

namespace vexa {

namespace {
constexpr int gridRowTwips = kResultGridRowTwips;
constexpr int cellGridWidth = 7455;
constexpr int cellGridHeight = 3495;
constexpr int stoppedGridWidth = 5175;
constexpr int stoppedGridHeight = 3375;
} // namespace

CellEndPage::CellEndPage() : ResultWindow("frmDataCollected", 9015, 4710, false)
{
    setWindowTitle(QStringLiteral("Data Collected at End of Each Cell"));
    grdDataCollected = new GridControl("grdDataCollected", this);
    grdDataCollected->setCols(6);
    grdDataCollected->setGeometry(52, 10, tw(cellGridWidth), tw(cellGridHeight));
    grdDataCollected->setRowHeightAll(tw(gridRowTwips));
    lblVelocityUnits = makeLabel(this, "lblVelocityUnits", QString(), QRect(52, 250, 240, 18));
    lblBounceUnits =
        makeLabel(this, "lblBounceUnits", QString(), QRect(309, 250, 240, 18), Qt::AlignRight);
    cmdPrint = makeButton(this, "cmdPrint", QStringLiteral("Print Cell End Data"),
                          QRect(52, 274, 150, 33));
    cmdBack = makeButton(this, "cmdBack", QStringLiteral("Back"), QRect(343, 274, 97, 33));
    cmdNext = makeButton(this, "cmdNext", QStringLiteral("Next"), QRect(452, 274, 97, 33));
    setTabOrder(cmdNext, grdDataCollected); // the buttons first
    sizeGrid(false);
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
    g->setFixedHeight(
        tw(static_cast<int>(sizing.height(cellGridHeight, g->rows() * gridRowTwips))));
    g->setVerticalBar(sizing.verticalScrollBar);
    // The unit captions sit under the grid, whatever its height.
    const int labelTop = g->y() + g->height() + 8;
    lblVelocityUnits->move(lblVelocityUnits->x(), labelTop);
    lblBounceUnits->move(lblBounceUnits->x(), labelTop);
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
        cellNumbers.append(QString::fromStdString(PaddedNumberText(r)));
    g->setColumnTexts(0, cellNumbers);
}

RocksStoppedPage::RocksStoppedPage() : ResultWindow("frmRocksStopped", 5655, 4470, false)
{
    setWindowTitle(QStringLiteral("Rocks Stopped"));
    grdRocksStopped = new GridControl("grdRocksStopped", this);
    grdRocksStopped->setCols(2);
    grdRocksStopped->setGeometry(16, 10, tw(stoppedGridWidth), tw(stoppedGridHeight));
    grdRocksStopped->setRowHeightAll(tw(gridRowTwips));
    cmdPrint = makeButton(this, "cmdPrint", QStringLiteral("Print Rocks Stopped Data"),
                          QRect(16, 252, 150, 33));
    cmdBack = makeButton(this, "cmdBack", QStringLiteral("Back"), QRect(174, 252, 90, 33));
    cmdNext = makeButton(this, "cmdNext", QStringLiteral("Next"), QRect(271, 252, 90, 33));
    cmdClose = makeButton(this, "cmdClose", QStringLiteral("Close File"), cmdNext->geometry());
    cmdClose->setVisible(false);
    cmdClose->setEnabled(false);
    setTabOrder(cmdClose, grdRocksStopped); // the buttons first
    writeHeadings();
}

void RocksStoppedPage::writeHeadings()
{
    GridControl* g = grdRocksStopped;
    g->setText(0, 0, QStringLiteral("X Interval"));
    g->setText(0, 1, QStringLiteral("Rocks Stopped"));
    const RocksStoppedGridSizing sizing = rocksStoppedSizing(g->rows());
    g->setFixedHeight(
        tw(static_cast<int>(sizing.height(stoppedGridHeight, g->rows() * gridRowTwips))));
    // Truncated as the whole-twip division it stands for.
    const int column = static_cast<int>(sizing.columnWidth(stoppedGridWidth));
    g->setVerticalBar(sizing.verticalScrollBar);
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
}

} // namespace vexa
