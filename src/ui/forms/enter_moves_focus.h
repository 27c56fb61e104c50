// Enter in a field moves the focus to the next field of a fixed order; Enter on a
// button at the end of the order presses it.
#pragma once

#include <QObject>
#include <QWidget>

#include <vector>

namespace vexa {

class EnterMovesFocus : public QObject
{
    Q_OBJECT
  public:
    // Owned by the first widget of the order.
    explicit EnterMovesFocus(std::vector<QWidget*> order);

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    std::vector<QWidget*> order_;
};

} // namespace vexa
