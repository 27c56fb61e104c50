// A text grid with one fixed heading row and one fixed first column.
#include "ui/results/grid_control.h"

#include "ui/results/grid_text_model.h"

#include <QApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QPainter>
#include <QScrollBar>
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

GridControl::GridControl(const char* name, QWidget* parent) : QTableView(parent)
{
    setObjectName(QString::fromLatin1(name));
    texts_ = new GridTextModel(this);
    setModel(texts_);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionMode(QAbstractItemView::NoSelection);
    // Tab or a click gives it the keys, so that its arrows scroll it too (its page puts
    // it after its buttons, the first of which has the focus when the page is shown).
    setFocusPolicy(Qt::StrongFocus);
    if (parent)
        parent->installEventFilter(this);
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
    texts_->resizeGrid(rows, texts_->gridCols());
}

void GridControl::setCols(int cols)
{
    texts_->resizeGrid(texts_->gridRows(), cols);
}

int GridControl::rows() const
{
    return texts_->gridRows();
}

int GridControl::cols() const
{
    return texts_->gridCols();
}

void GridControl::setText(int row, int col, const QString& text)
{
    if (row == 0 && col == 0)
        corner_->setText(text);
    texts_->setText(row, col, text);
}

QString GridControl::text(int row, int col) const
{
    return texts_->text(row, col);
}

void GridControl::fill(int rows, int cols, const std::function<QString(int row, int col)>& textAt)
{
    texts_->fill(rows, cols, textAt);
    corner_->setText(texts_->text(0, 0));
}

void GridControl::setColumnTexts(int col, const QList<QString>& texts)
{
    texts_->setColumnTexts(col, texts);
}

void GridControl::setColAlignment(int col, Qt::Alignment alignment)
{
    texts_->setColAlignment(col, alignment | Qt::AlignVCenter);
}

void GridControl::setHeadingAlignment(int col, Qt::Alignment alignment)
{
    texts_->setHeadingAlignment(col, alignment | Qt::AlignVCenter);
    if (col == 0)
        corner_->setAlignment(alignment | Qt::AlignVCenter);
}

Qt::Alignment GridControl::alignment(int row, int col) const
{
    return texts_->alignment(row, col);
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

void GridControl::resizeEvent(QResizeEvent* event)
{
    QTableView::resizeEvent(event);
    placeCorner();
}

bool GridControl::scrollByKey(const QKeyEvent& event)
{
    const bool control = event.modifiers() & Qt::ControlModifier;
    QAbstractSlider::SliderAction action = QAbstractSlider::SliderNoAction;
    switch (event.key()) {
    case Qt::Key_PageUp:
        action = QAbstractSlider::SliderPageStepSub;
        break;
    case Qt::Key_PageDown:
        action = QAbstractSlider::SliderPageStepAdd;
        break;
    case Qt::Key_Home:
        action = control ? QAbstractSlider::SliderToMinimum : action;
        break;
    case Qt::Key_End:
        action = control ? QAbstractSlider::SliderToMaximum : action;
        break;
    default:
        break;
    }
    if (action == QAbstractSlider::SliderNoAction)
        return false;
    verticalScrollBar()->triggerAction(action);
    return true;
}

void GridControl::keyPressEvent(QKeyEvent* event)
{
    if (scrollByKey(*event))
        return;
    // No current cell: the arrows scroll as the bar's arrows do.
    switch (event->key()) {
    case Qt::Key_Up:
        verticalScrollBar()->triggerAction(QAbstractSlider::SliderSingleStepSub);
        return;
    case Qt::Key_Down:
        verticalScrollBar()->triggerAction(QAbstractSlider::SliderSingleStepAdd);
        return;
    case Qt::Key_Home:
        verticalScrollBar()->triggerAction(QAbstractSlider::SliderToMinimum);
        return;
    case Qt::Key_End:
        verticalScrollBar()->triggerAction(QAbstractSlider::SliderToMaximum);
        return;
    default:
        break;
    }
    // Tab, Enter, Esc and the rest go to the page as usual.
    event->ignore();
}

bool GridControl::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == parent() && event->type() == QEvent::KeyPress)
        return scrollByKey(*static_cast<QKeyEvent*>(event));
    return QTableView::eventFilter(watched, event);
}

void GridControl::placeCorner()
{
    const int frame = frameWidth();
    corner_->setGeometry(frame, frame, verticalHeader()->width(), horizontalHeader()->height());
    corner_->raise();
}

} // namespace vexa
