// The imported cells at a glance: every cell of an import in one editable table, with
// Finish at once (an import of 60 points is not paged through one cell at a time).
#pragma once

#include "io/input_file_writer.h"

#include <QPushButton>
#include <QTableWidget>
#include <QWidget>

#include <array>

namespace vexa {

class Session;
class InputFileWizard;

class ImportReviewScreen : public QWidget
{
    Q_OBJECT
  public:
    ImportReviewScreen(Session& session, InputFileWizard& wizard);

    // One row per cell: the cell number, then the seven texts in file order.
    void setCells(const std::vector<std::array<QString, CellColumnCount>>& cells);
    std::vector<std::array<QString, CellColumnCount>> cells() const;
    // A refused cell: selected and given the focus (column -1: its whole row).
    void markCell(int cell, int column);
    void focusFinish();

  private:
    void endXChanged(QTableWidgetItem* item);

    QTableWidget* grdImportedCells;
    QPushButton* cmdEditInputFileSpecifications;
    QPushButton* cmdEditCells;
    QPushButton* cmdFinish;
};

} // namespace vexa
