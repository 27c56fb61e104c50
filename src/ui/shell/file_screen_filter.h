// Event filter that gives a file screen the shared rules: main window disabled while
// it is active, Esc and the close box asking the close question, F1 showing its help.
#pragma once

#include "ui/shell/session.h"

#include <QObject>

namespace vexa {

class FileScreenFilter : public QObject
{
    Q_OBJECT
  public:
    FileScreenFilter(Session& session, QWidget* window, Session::FileScreenOptions options);

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void escapePressed();
    bool skip() const;

    Session& session_;
    QWidget* window_;
    Session::FileScreenOptions options_;
    bool fitted_ = false;
};

} // namespace vexa
