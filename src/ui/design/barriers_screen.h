// BarriersScreen, "Barriers": the design's barriers and sampling lines in a grid, one row
// each, edited as the cells are and checked as the design file checks them on OK.
#pragma once

#include <QWidget>

class QPushButton;
class QTableWidget;

namespace vexa {

class Session;

class BarriersScreen : public QWidget
{
    Q_OBJECT
  public:
    explicit BarriersScreen(Session& session);

    // The grid from the session's design (empty without one).
    void fillFromDesign();

  protected:
    void keyPressEvent(QKeyEvent* event) override;

  private:
    void addRow();
    void removeRow();
    // Every row checked in order; the first refused one is named in a message and its
    // cell selected. All accepted: the barriers become the design's and the screen closes.
    void okClicked();

    Session& session_;
    QTableWidget* grdBarriers;
    QPushButton* cmdAdd;
    QPushButton* cmdRemove;
    QPushButton* cmdOK;
    QPushButton* cmdCancel;
};

} // namespace vexa
