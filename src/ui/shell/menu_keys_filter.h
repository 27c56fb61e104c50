// Alt with a letter is a menu's key: in a text box it would type the letter too
// ("0.65f" after Alt+F), so no box takes it.
#pragma once

#include <QObject>

namespace vexa {

class MenuKeysFilter : public QObject
{
    Q_OBJECT
  public:
    using QObject::QObject;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};

} // namespace vexa
