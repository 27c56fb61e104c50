// The texts of a result grid, row 0 the headings and column 0 the row heads, as a table
// model: the data cells are the model's cells, the headings and row heads its header
// data. Filling it costs the same per row for any number of rows.
#pragma once

#include <QAbstractTableModel>
#include <QList>
#include <QString>

#include <functional>

namespace vexa {

class GridTextModel : public QAbstractTableModel
{
    Q_OBJECT
  public:
    // Starts as the corner cell alone: one row, one column, no model cell.
    explicit GridTextModel(QObject* parent = nullptr);

    // Rows and columns count the heading row and the row-head column; the texts kept
    // are those of the rows and columns that stay.
    void resizeGrid(int rows, int cols);
    int gridRows() const { return rows_; }
    int gridCols() const { return cols_; }

    void setText(int row, int col, const QString& text);
    QString text(int row, int col) const;
    // Rows 1.. of one column at once, with one change notice.
    void setColumnTexts(int col, const QList<QString>& texts);
    // Every text of a rows x cols grid at once, with one change notice.
    void fill(int rows, int cols, const std::function<QString(int row, int col)>& textAt);

    void setColAlignment(int col, Qt::Alignment alignment);
    void setHeadingAlignment(int col, Qt::Alignment alignment);
    // Row 0 gives the heading's alignment, other rows the column's.
    Qt::Alignment alignment(int row, int col) const;

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

  private:
    qsizetype at(int row, int col) const { return qsizetype(row) * cols_ + col; }
    bool contains(int row, int col) const
    {
        return row >= 0 && col >= 0 && row < rows_ && col < cols_;
    }
    void announce(int row, int col);
    // Rows 1..rows of one column changed.
    void announceColumn(int col, int rows);
    void announceAll();

    int rows_ = 1;
    int cols_ = 1;
    QList<QString> texts_;
    QList<Qt::Alignment> colAlignment_;
    QList<Qt::Alignment> headingAlignment_;
};

} // namespace vexa
