// Small builders shared by the screens: named buttons, labelled fields in a grid and
// the Enter key that moves the focus along a fixed order.
#pragma once

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QObject>
#include <QPushButton>

#include <functional>
#include <map>
#include <string>

namespace vexa {

// A labelled box in a grid row: the label (named after the box) in column 0, the box in 1.
QLabel* placeLineField(QGridLayout* grid, int row, QLineEdit* box, const QString& label);
QLineEdit* addLineField(QGridLayout* grid, int row, const char* name, const QString& label,
                        QLabel** labelOut = nullptr);
QLabel* addUnitLabel(QGridLayout* grid, int row, const char* name);
// A button of a screen, found by its objectName.
QPushButton* namedButton(const char* name, const QString& text, QWidget* parent = nullptr);
// Puts a model's text into its box; a box that shows it already keeps its cursor.
void showText(QLineEdit* box, const std::string& text);

// Enter (character 13) on a watched widget moves the focus to the widget next() names;
// nothing when it names none.
class EnterKeyOrder : public QObject
{
    Q_OBJECT
  public:
    using Next = std::function<QWidget*(QWidget* from)>;
    EnterKeyOrder(QObject* parent, Next next) : QObject(parent), next_(std::move(next)) {}
    void watch(QWidget* widget) { widget->installEventFilter(this); }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    Next next_;
};

} // namespace vexa
