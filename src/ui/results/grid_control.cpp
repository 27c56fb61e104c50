// A text grid with one fixed heading row and one fixed first column.
#include "ui/results/grid_control.h"

#include <QApplication>
#include <QHeaderView>
#include <QPainter>
#include <QStyleOptionHeader>
#include <QStyledItemDelegate>

namespace vexa {

namespace {

// Draws a data cell's text with the grid's own narrow inset instead of the style's.
class CellDelegate : public QStyledItemDelegate
{
  public:
    using QStyledItemDelegate::QStyledItemDelegate;
    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override
    {
        QStyleOptionViewItem opt(option);
        initStyleOption(&opt, index);
        const QString text = opt.text;
        opt.text.clear();
        const QWidget* widget = opt.widget;
        QStyle* style = widget ? widget->style() : QApplication::style();
        style->drawControl(QStyle::CE_ItemViewItem, &opt, painter, widget);
        painter->save();
        painter->setFont(opt.font);
        painter->setPen(opt.palette.color(QPalette::Text));
        const int m = GridControl::textMargin;
        painter->drawText(opt.rect.adjusted(m, 0, -m, 0), int(opt.displayAlignment), text);
        painter->restore();
    }
};

} // namespace

GridControl::GridControl(const char* name, QWidget* parent) : QTableWidget(parent)
{
    setObjectName(QString::fromLatin1(name));
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionMode(QAbstractItemView::NoSelection);
    setFocusPolicy(Qt::NoFocus);
    setTextElideMode(Qt::ElideNone);
    setItemDelegate(new CellDelegate(this));
    QFont small = font();
    small.setPointSizeF(7.5);
    setFont(small);
    horizontalHeader()->setFont(small);
    verticalHeader()->setFont(small);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setCornerButtonEnabled(false);
    setWordWrap(false);
    horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    horizontalHeader()->setHighlightSections(false);
    verticalHeader()->setHighlightSections(false);
    horizontalHeader()->setMinimumSectionSize(1);
    verticalHeader()->setMinimumSectionSize(1);
    corner_ = new GridCorner(this);
    corner_->setObjectName(QStringLiteral("gridCorner"));
    setRows(2);
    setCols(2);
    setRowHeightAll(rowHeight_);
}

void GridCorner::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    QStyleOptionHeader option;
    option.initFrom(this);
    option.rect = rect();
    option.text = text_;
    option.textAlignment = alignment_;
    option.position = QStyleOptionHeader::OnlyOneSection;
    style()->drawControl(QStyle::CE_Header, &option, &painter, this);
}

void GridControl::setRows(int rows)
{
    const int data = rows < 1 ? 0 : rows - 1;
    setRowCount(data);
    for (int r = 0; r < data; ++r)
        if (!verticalHeaderItem(r))
            setVerticalHeaderItem(r, new QTableWidgetItem(QString()));
}

void GridControl::setCols(int cols)
{
    const int data = cols < 1 ? 0 : cols - 1;
    setColumnCount(data);
    for (int c = 0; c < data; ++c)
        if (!horizontalHeaderItem(c))
            setHorizontalHeaderItem(c, new QTableWidgetItem(QString()));
    while (colAlignment_.size() < cols)
        colAlignment_.append(Qt::AlignLeft | Qt::AlignVCenter);
}

QTableWidgetItem* GridControl::cell(int row, int col) const
{
    if (row < 0 || col < 0 || row >= rows() || col >= cols())
        return nullptr;
    if (row == 0 && col == 0)
        return nullptr;
    if (row == 0)
        return horizontalHeaderItem(col - 1);
    if (col == 0)
        return verticalHeaderItem(row - 1);
    return item(row - 1, col - 1);
}

QTableWidgetItem* GridControl::ensureCell(int row, int col)
{
    QTableWidgetItem* it = cell(row, col);
    if (it || row == 0 || col == 0 || row >= rows() || col >= cols())
        return it;
    it = new QTableWidgetItem;
    it->setTextAlignment(colAlignment_.value(col));
    setItem(row - 1, col - 1, it);
    return it;
}

void GridControl::setText(int row, int col, const QString& text)
{
    if (row == 0 && col == 0) {
        corner_->setText(text);
        return;
    }
    if (QTableWidgetItem* it = ensureCell(row, col))
        it->setText(text);
}

QString GridControl::text(int row, int col) const
{
    if (row == 0 && col == 0)
        return corner_->text();
    const QTableWidgetItem* it = cell(row, col);
    return it ? it->text() : QString();
}

void GridControl::setColAlignment(int col, Qt::Alignment alignment)
{
    if (col < 0 || col >= cols())
        return;
    colAlignment_[col] = alignment | Qt::AlignVCenter;
    for (int r = 1; r < rows(); ++r)
        if (col == 0)
            verticalHeaderItem(r - 1)->setTextAlignment(colAlignment_[col]);
        else
            ensureCell(r, col)->setTextAlignment(colAlignment_[col]);
}

void GridControl::setHeadingAlignment(int col, Qt::Alignment alignment)
{
    if (col == 0)
        corner_->setAlignment(alignment | Qt::AlignVCenter);
    else if (QTableWidgetItem* it = cell(0, col))
        it->setTextAlignment(alignment | Qt::AlignVCenter);
}

void GridControl::setColWidth(int col, int pixels)
{
    if (col == 0)
        verticalHeader()->setFixedWidth(pixels);
    else if (col < cols())
        setColumnWidth(col - 1, pixels);
    placeCorner();
}

int GridControl::colWidth(int col) const
{
    return col == 0 ? verticalHeader()->width() : columnWidth(col - 1);
}

void GridControl::setRowHeightAll(int pixels)
{
    rowHeight_ = pixels;
    horizontalHeader()->setFixedHeight(pixels);
    verticalHeader()->setDefaultSectionSize(pixels);
    placeCorner();
}

void GridControl::setVerticalBar(bool shown)
{
    setVerticalScrollBarPolicy(shown ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
}

void GridControl::clearAll()
{
    corner_->clear();
    clearContents();
    for (int c = 0; c < columnCount(); ++c)
        horizontalHeaderItem(c)->setText(QString());
    for (int r = 0; r < rowCount(); ++r)
        verticalHeaderItem(r)->setText(QString());
}

void GridControl::resizeEvent(QResizeEvent* event)
{
    QTableWidget::resizeEvent(event);
    placeCorner();
}

void GridControl::placeCorner()
{
    const int frame = frameWidth();
    corner_->setGeometry(frame, frame, verticalHeader()->width(), horizontalHeader()->height());
    corner_->raise();
}

} // namespace vexa
