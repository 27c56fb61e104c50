// The texts of a result grid as a table model.
#include "ui/results/grid_text_model.h"

namespace vexa {

namespace {
// Keeps all texts of a grid in one row-major list and presents them to Qt views shifted by one:
// grid cell (r, c) is model cell (r - 1, c - 1), while row 0 and column 0 go out through
// headerData. Changes of shape pass through resizeGrid, which keeps the list, the counts and the
// notices to the views in step. Changes of text or alignment write the stored value first and then
// signal the range it affects. The corner cell is stored but has no place in the model, so
// changing it signals nothing.
constexpr Qt::Alignment kDefaultAlignment = Qt::AlignLeft | Qt::AlignVCenter;
}

GridTextModel::GridTextModel(QObject* parent)
    : QAbstractTableModel(parent), texts_(1), colAlignment_(1, kDefaultAlignment),
      headingAlignment_(1, Qt::AlignCenter)
{
}

void GridTextModel::resizeGrid(int rows, int cols)
{
    // At least the corner cell stays, so rowCount and columnCount never fall below zero.
    rows = std::max(rows, 1);
    cols = std::max(cols, 1);
    // The alignment lists only grow. A column that is removed and later added again comes back
    // with the alignment it had.
    if (colAlignment_.size() < cols) {
        colAlignment_.resize(cols, kDefaultAlignment);
        headingAlignment_.resize(cols, Qt::AlignCenter);
    }
    // Rows and columns are added and removed, never reset, so that the views keep their
    // column widths; the texts change shape together with the counts.
    const auto setCols = [this](int n) {
        // A new column count changes the index of every cell after the first row, so the list is
        // rebuilt. From 3 columns to 2, cell (1, 0) moves from index 3 to index 2. The function at
        // still needs the old cols_ while copying, so cols_ is set last.
        QList<QString> texts(qsizetype(rows_) * n);
        for (int r = 0; r < rows_; ++r)
            for (int c = 0; c < std::min(n, cols_); ++c)
                texts[qsizetype(r) * n + c] = std::move(texts_[at(r, c)]);
        texts_ = std::move(texts);
        cols_ = n;
    };
    // With row-major order, rows come and go at the end of the list and the other texts keep their
    // index.
    const auto setRows = [this](int n) {
        texts_.resize(qsizetype(n) * cols_);
        rows_ = n;
    };
    // Qt needs the begin call before the counts change and the end call after it. The ranges are
    // in model columns: going from 5 grid columns to 3 removes model columns 2 to 3.
    if (cols < cols_) {
        beginRemoveColumns({}, cols - 1, cols_ - 2);
        setCols(cols);
        endRemoveColumns();
    }
    if (rows < rows_) {
        beginRemoveRows({}, rows - 1, rows_ - 2);
        setRows(rows);
        endRemoveRows();
    }
    if (cols > cols_) {
        beginInsertColumns({}, cols_ - 1, cols - 2);
        setCols(cols);
        endInsertColumns();
    }
    if (rows > rows_) {
        beginInsertRows({}, rows_ - 1, rows - 2);
        setRows(rows);
        endInsertRows();
    }
}

void GridTextModel::setText(int row, int col, const QString& text)
{
    if (!contains(row, col))
        return;
    texts_[at(row, col)] = text;
    announce(row, col);
}

QString GridTextModel::text(int row, int col) const
{
    return contains(row, col) ? texts_[at(row, col)] : QString();
}

void GridTextModel::setColumnTexts(int col, const QList<QString>& texts)
{
    if (col < 0 || col >= cols_)
        return;
    // Surplus texts are ignored, and rows beyond the end of a short list keep what they had.
    const int n = std::min(int(texts.size()), rows_ - 1);
    for (int r = 1; r <= n; ++r)
        texts_[at(r, col)] = texts[r - 1];
    announceColumn(col, n);
}

// Calls textAt for the corner and the headings as well as the data cells, row by row, after the
// resize.
void GridTextModel::fill(int rows, int cols, const std::function<QString(int row, int col)>& textAt)
{
    resizeGrid(rows, cols);
    for (int r = 0; r < rows_; ++r)
        for (int c = 0; c < cols_; ++c)
            texts_[at(r, c)] = textAt(r, c);
    announceAll();
}

// Column 0 is no model column, so its changes go out as vertical header changes. With no rows
// there is no valid range to signal.
void GridTextModel::announceColumn(int col, int rows)
{
    if (rows < 1)
        return;
    if (col == 0)
        emit headerDataChanged(Qt::Vertical, 0, rows - 1);
    else
        emit dataChanged(index(0, col - 1), index(rows - 1, col - 1));
}

// The guards keep out ranges that would end at -1 when the grid has only headings, only row heads
// or only the corner.
void GridTextModel::announceAll()
{
    if (rows_ > 1 && cols_ > 1)
        emit dataChanged(index(0, 0), index(rows_ - 2, cols_ - 2));
    if (cols_ > 1)
        emit headerDataChanged(Qt::Horizontal, 0, cols_ - 2);
    if (rows_ > 1)
        emit headerDataChanged(Qt::Vertical, 0, rows_ - 2);
}

void GridTextModel::setColAlignment(int col, Qt::Alignment alignment)
{
    if (col < 0 || col >= cols_)
        return;
    colAlignment_[col] = alignment;
    announceColumn(col, rows_ - 1);
}

void GridTextModel::setHeadingAlignment(int col, Qt::Alignment alignment)
{
    if (col < 0 || col >= cols_)
        return;
    headingAlignment_[col] = alignment;
    // Column 0 here is the corner, which has no header section to refresh.
    if (col > 0)
        emit headerDataChanged(Qt::Horizontal, col - 1, col - 1);
}

Qt::Alignment GridTextModel::alignment(int row, int col) const
{
    if (col < 0 || col >= cols_)
        return kDefaultAlignment;
    return row == 0 ? headingAlignment_[col] : colAlignment_[col];
}

// A table has no child items, so Qt expects 0 for a valid parent.
int GridTextModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : rows_ - 1;
}

int GridTextModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : cols_ - 1;
}

QVariant GridTextModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid())
        return {};
    if (role == Qt::DisplayRole)
        return text(index.row() + 1, index.column() + 1);
    if (role == Qt::TextAlignmentRole)
        return QVariant::fromValue(alignment(index.row() + 1, index.column() + 1));
    return {};
}

// Horizontal section 2 reads grid cell (0, 3) and vertical section 2 reads (3, 0). Row heads
// therefore take the alignment of column 0.
QVariant GridTextModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    const int row = orientation == Qt::Horizontal ? 0 : section + 1;
    const int col = orientation == Qt::Horizontal ? section + 1 : 0;
    if (role == Qt::DisplayRole)
        return text(row, col);
    if (role == Qt::TextAlignmentRole)
        return QVariant::fromValue(alignment(row, col));
    return {};
}

void GridTextModel::announce(int row, int col)
{
    if (row == 0 && col > 0)
        emit headerDataChanged(Qt::Horizontal, col - 1, col - 1);
    else if (col == 0 && row > 0)
        emit headerDataChanged(Qt::Vertical, row - 1, row - 1);
    else if (row > 0 && col > 0)
        emit dataChanged(index(row - 1, col - 1), index(row - 1, col - 1));
}

} // namespace vexa
