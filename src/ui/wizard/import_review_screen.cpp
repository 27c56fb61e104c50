// The import review: a table of the imported cells and the wizard's ways on from it.
#include "ui/wizard/import_review_screen.h"

#include "ui/forms/form_helpers.h"
#include "ui/shell/screen_help_topics.h"
#include "ui/shell/session.h"
#include "ui/wizard/input_file_wizard.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QVBoxLayout>

namespace vexa {

ImportReviewScreen::ImportReviewScreen(Session& session, InputFileWizard& wizard)
    : QWidget(nullptr, Qt::Window)
{
    setObjectName("frmImportReview");
    setWindowTitle("Imported Cells");

    auto* note = new QLabel("Check the imported cells and change any text here (a cell's Begin X "
                            "follows the End X before it). Finish checks every cell as the cell "
                            "editor does and saves the file.",
                            this);
    note->setObjectName("lblReviewNote");
    note->setWordWrap(true);

    grdImportedCells = new QTableWidget(this);
    grdImportedCells->setObjectName("grdImportedCells");
    grdImportedCells->setColumnCount(CellColumnCount);
    grdImportedCells->setHorizontalHeaderLabels({"Surface Roughness", "Tangential Coeff.",
                                                 "Normal Coeff.", "Begin X", "Begin Y", "End X",
                                                 "End Y"});
    grdImportedCells->verticalHeader()->setDefaultSectionSize(22);
    // Every heading whole; the room left goes to the last column.
    grdImportedCells->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    grdImportedCells->horizontalHeader()->setStretchLastSection(true);
    grdImportedCells->setSelectionMode(QAbstractItemView::SingleSelection);
    grdImportedCells->setMinimumSize(720, 320);

    cmdEditInputFileSpecifications =
        namedButton("cmdEditInputFileSpecifications",
                    QStringLiteral("Back to Input File Specifications"), this);
    cmdEditCells = namedButton("cmdEditCells", QStringLiteral("Edit Cells One at a Time"), this);
    cmdFinish = namedButton("cmdFinish", QStringLiteral("Finish"), this);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(cmdEditInputFileSpecifications);
    buttons->addStretch();
    buttons->addWidget(cmdEditCells);
    buttons->addWidget(cmdFinish);
    for (QPushButton* b : {cmdEditInputFileSpecifications, cmdEditCells, cmdFinish}) {
        b->setMinimumHeight(30);
        // Enter on a focused button presses it, as Space does.
        b->setAutoDefault(true);
    }

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(16, 14, 16, 16);
    layout->setSpacing(10);
    layout->addWidget(note);
    layout->addWidget(grdImportedCells, 1);
    layout->addLayout(buttons);

    connect(grdImportedCells, &QTableWidget::itemChanged, this, &ImportReviewScreen::endXChanged);
    connect(cmdFinish, &QPushButton::clicked, &wizard, &InputFileWizard::finishReview);
    connect(cmdEditCells, &QPushButton::clicked, &wizard, &InputFileWizard::editCellsOneByOne);
    connect(cmdEditInputFileSpecifications, &QPushButton::clicked, &wizard,
            &InputFileWizard::backToSpecifications);
    session.attachFileScreen(this, {.helpTopic = screenHelp::importReview});
}

void ImportReviewScreen::setCells(const std::vector<std::array<QString, CellColumnCount>>& cells)
{
    const QSignalBlocker quiet(grdImportedCells);
    grdImportedCells->setRowCount(static_cast<int>(cells.size()));
    for (int r = 0; r < static_cast<int>(cells.size()); ++r)
        for (int c = 0; c < CellColumnCount; ++c) {
            auto* item =
                new QTableWidgetItem(cells[static_cast<size_t>(r)][static_cast<size_t>(c)]);
            // A cell starts where the one before ends, as in the cell editor: its Begin X
            // follows that End X and is not typed.
            if (r > 0 && c == ColBeginX) {
                item->setFlags(item->flags() & ~Qt::ItemIsEditable);
                item->setBackground(palette().color(QPalette::Window));
            }
            grdImportedCells->setItem(r, c, item);
        }
}

void ImportReviewScreen::endXChanged(QTableWidgetItem* item)
{
    if (item->column() != ColEndX || item->row() + 1 >= grdImportedCells->rowCount())
        return;
    if (QTableWidgetItem* next = grdImportedCells->item(item->row() + 1, ColBeginX))
        next->setText(item->text());
}

std::vector<std::array<QString, CellColumnCount>> ImportReviewScreen::cells() const
{
    std::vector<std::array<QString, CellColumnCount>> out(
        static_cast<size_t>(grdImportedCells->rowCount()));
    for (int r = 0; r < grdImportedCells->rowCount(); ++r)
        for (int c = 0; c < CellColumnCount; ++c)
            if (const QTableWidgetItem* item = grdImportedCells->item(r, c))
                out[static_cast<size_t>(r)][static_cast<size_t>(c)] = item->text();
    return out;
}

void ImportReviewScreen::markCell(int cell, int column)
{
    const int row = cell - 1;
    if (column >= 0)
        grdImportedCells->setCurrentCell(row, column);
    else
        grdImportedCells->selectRow(row);
    grdImportedCells->scrollToItem(grdImportedCells->item(row, std::max(0, column)));
    grdImportedCells->setFocus();
}

void ImportReviewScreen::focusFinish()
{
    cmdFinish->setFocus();
}

} // namespace vexa
