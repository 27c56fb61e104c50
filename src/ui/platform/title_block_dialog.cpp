// The title block dialog: a form of five lines and OK / Cancel.
#include "ui/platform/title_block_dialog.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QPushButton>

namespace vexa {

namespace {

QLineEdit* field(QWidget* parent, const char* name, const std::string& text)
{
    auto* edit = new QLineEdit(QString::fromLatin1(text.c_str()), parent);
    edit->setObjectName(QLatin1String(name));
    edit->setMinimumWidth(320);
    return edit;
}

std::string latin(const QLineEdit* edit)
{
    return edit->text().toLatin1().toStdString();
}

} // namespace

TitleBlockDialog::TitleBlockDialog(const TitleBlock& proposed, QWidget* parent)
    : QDialog(parent), txtProject(field(this, "txtProject", proposed.project)),
      txtSite(field(this, "txtSite", proposed.site)),
      txtClient(field(this, "txtClient", proposed.client)),
      txtEngineer(field(this, "txtEngineer", proposed.engineer)),
      txtChecker(field(this, "txtChecker", proposed.checker))
{
    setObjectName(QStringLiteral("frmTitleBlock"));
    setWindowTitle(QStringLiteral("Report Title Block"));
    auto* form = new QFormLayout(this);
    form->addRow(QStringLiteral("Project:"), txtProject);
    form->addRow(QStringLiteral("Site or station:"), txtSite);
    form->addRow(QStringLiteral("Client:"), txtClient);
    form->addRow(QStringLiteral("Engineer:"), txtEngineer);
    form->addRow(QStringLiteral("Checker:"), txtChecker);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    buttons->button(QDialogButtonBox::Ok)->setObjectName(QStringLiteral("cmdOK"));
    buttons->button(QDialogButtonBox::Cancel)->setObjectName(QStringLiteral("cmdCancel"));
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    form->addRow(buttons);
}

TitleBlock TitleBlockDialog::titleBlock() const
{
    return {latin(txtProject), latin(txtSite), latin(txtClient), latin(txtEngineer),
            latin(txtChecker)};
}

} // namespace vexa
