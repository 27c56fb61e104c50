// The report's title block asked for before the PDF report is saved: project, site or
// station, client, engineer and checker, each a line of text.
#pragma once

#include "model/title_block.h"

#include <QDialog>
#include <QLineEdit>

namespace vexa {

class TitleBlockDialog : public QDialog
{
  public:
    TitleBlockDialog(const TitleBlock& proposed, QWidget* parent);
    TitleBlock titleBlock() const;

  private:
    QLineEdit* txtProject;
    QLineEdit* txtSite;
    QLineEdit* txtClient;
    QLineEdit* txtEngineer;
    QLineEdit* txtChecker;
};

} // namespace vexa
