// A text grid with one fixed heading row and one fixed first column, addressed as
// the product addresses its grids: row 0 the headings, column 0 the row heads.
#pragma once

#include <QTableView>

#include <functional>

namespace vexa {

// The top-left cell of the grid, drawn as a heading cell.
class GridCorner : public QWidget
{
    Q_OBJECT
  public:
    explicit GridCorner(QWidget* parent) : QWidget(parent) {}
    void setText(const QString& text)
    {
        text_ = text;
        update();
    }
    QString text() const { return text_; }
    void setAlignment(Qt::Alignment alignment)
    {
        alignment_ = alignment;
        update();
    }
    void clear() { setText(QString()); }

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    QString text_;
    Qt::Alignment alignment_ = Qt::AlignCenter;
};

class GridTextModel;

class GridControl : public QTableView
{
    Q_OBJECT
  public:
    explicit GridControl(const char* name, QWidget* parent = nullptr);

    // Blank pixels each side of a data cell's text: a narrow inset, as grids of this
    // kind draw it, so that a column measured for its text shows the text whole.
    static constexpr int textMargin = 1;

    // Rows and Cols count the fixed row and column.
    void setRows(int rows);
    void setCols(int cols);
    int rows() const;
    int cols() const;

    void setText(int row, int col, const QString& text);
    QString text(int row, int col) const;
    // Every text of a rows x cols grid in one step (rows and cols as for setRows).
    void fill(int rows, int cols, const std::function<QString(int row, int col)>& textAt);
    // Rows 1.. of one column in one step.
    void setColumnTexts(int col, const QList<QString>& texts);
    // Alignment of the data cells of a column (rows 1..), and of its heading cell.
    void setColAlignment(int col, Qt::Alignment alignment);
    void setHeadingAlignment(int col, Qt::Alignment alignment);
    Qt::Alignment alignment(int row, int col) const;

    void setColWidth(int col, int pixels);
    int colWidth(int col) const;
    // The same height for every row, the heading row included.
    void setRowHeightAll(int pixels);
    int rowHeightAll() const { return rowHeight_; }
    // Vertical bar always shown (true) or never (false); never a horizontal bar.
    void setVerticalBar(bool shown);

    // Page Up and Down, Ctrl+Home and Ctrl+End (and the arrows on the grid itself)
    // scroll the rows; true when the key was one of them.
    bool scrollByKey(const QKeyEvent& event);

  protected:
    void resizeEvent(QResizeEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    // The page's own keys: a table pages with Page Up and Down from its buttons too.
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void placeCorner();

    GridTextModel* texts_ = nullptr;
    GridCorner* corner_ = nullptr;
    int rowHeight_ = 17;
};

} // namespace vexa
