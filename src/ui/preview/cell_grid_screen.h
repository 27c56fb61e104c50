// CellGridScreen: preview part B, every cell of the slope in a grid drawn on a
// picture area and edited through one floating edit box.
#pragma once

#include "ui/preview/grid_geometry.h"
#include "ui/preview/grid_heading.h"

#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QWidget>

#include <array>
#include <functional>
#include <vector>

class QAction;
class QKeyEvent;
class QScrollArea;

namespace vexa {

class Session;

// picChild: the grid's drawing, kept in an image.
class GridPicture : public QWidget
{
    Q_OBJECT
  public:
    explicit GridPicture(QWidget* parent);
    QImage image;

  signals:
    void pressed(QPoint position);

  protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
};

class CellGridScreen : public QWidget
{
    Q_OBJECT
  public:
    explicit CellGridScreen(Session& session);

    const GridGeometry& geometry() const { return geometry_; }
    int currentColumn() const { return column_; }
    int currentRow() const { return row_; }
    QString gridText(int column, int row) const;

    // Commits the current cell and puts the edit box on (column, row).
    void moveToCell(int column, int row);
    // Commits the cell under the edit box, leaving the box where it is.
    void commitCurrent();

    void saveChanges();
    void backClicked();
    void continueClicked();
    void printClicked();

  signals:
    // "Print Input File" (the printing family prints it).
    void printRequested();
    // Design > Barriers...: the design's barriers in their own grid.
    void barriersRequested();

  protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void buildGrid();
    // The grid's window over the drawing, as many whole rows tall as the area gives.
    void placeGridWindow();
    void placeBox(int column, int row);
    void copyGridIntoCellTexts();
    bool handleGridKey(const QKeyEvent& event);
    // Scrolls the grid so that the edit box's cell is in the visible window.
    void keepBoxInView();
    void mousePressed(QPoint position);

    Session& session_;
    GridHeading* lblTitles;
    QWidget* gridArea;
    QScrollArea* gridScroll;
    QWidget* picGrid;
    GridPicture* picChild;
    QLineEdit* txtGridder;
    QScrollBar* horizontalScroll;
    QScrollBar* verticalScroll;
    QPushButton* cmdPrint;
    QPushButton* cmdSaveChanges;
    QPushButton* cmdBack;
    QPushButton* cmdContinue;
    QAction* mnuCut;
    QAction* mnuCopy;
    QAction* mnuPaste;
    GridGeometry geometry_;
    std::vector<std::array<QString, 8>> texts_;
    int column_ = 0;
    int row_ = 0;
};

} // namespace vexa
