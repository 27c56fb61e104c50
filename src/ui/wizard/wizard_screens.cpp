// Controls and layout of the wizard's two screens.
#include "ui/wizard/wizard_screens.h"

#include "ui/forms/check_feedback.h"
#include "ui/forms/enter_moves_focus.h"
#include "ui/forms/form_helpers.h"
#include "ui/forms/typed_combo_box.h"
#include "ui/platform/platform.h"
#include "ui/shell/screen_help_topics.h"
#include "ui/shell/session.h"
#include "ui/wizard/input_file_wizard.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>

namespace vexa {

const char* const kCellEditorHeading =
    "   Cell No.    Surface Roughness      Tangential Coeff.      Normal Coeff.         Begin X"
    "       Begin Y       End X         End Y";

namespace {
QLineEdit* lineEdit(QWidget* parent, const char* name, int maxLength = 32767)
{
    auto* edit = new QLineEdit(parent);
    edit->setObjectName(name);
    edit->setMaxLength(maxLength);
    return edit;
}
} // namespace

WizardHeaderScreen::WizardHeaderScreen(Session& session, InputFileWizard& wizard)
    : QWidget(nullptr, Qt::Window)
{
    setObjectName("frmInputFileSpecifications");
    setWindowTitle("Input File Specifications");

    form_ = new HeaderForm(HeaderForm::Style::Wizard, this);

    cmdNext = namedButton("cmdNext", QStringLiteral("Enter Slope Profile Information"), this);
    cmdNext->setMinimumHeight(30);

    cmdImportProfile = namedButton("cmdImportProfile", QStringLiteral("Import Profile..."), this);
    cmdImportProfile->setMinimumHeight(30);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(16, 14, 16, 16);
    layout->setSpacing(12);
    layout->addWidget(form_);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(cmdImportProfile);
    buttons->addWidget(cmdNext);
    layout->addLayout(buttons);
    cmdNext->setMinimumWidth(260);
    setFixedSize(sizeHint());

    const QList<QWidget*> boxes = form_->boxes();
    std::vector<QWidget*> order(boxes.begin(), boxes.end());
    order.push_back(cmdNext);
    new EnterMovesFocus(order);
    connect(cmdNext, &QPushButton::clicked, &wizard,
            &InputFileWizard::enterSlopeProfileInformation);
    connect(cmdImportProfile, &QPushButton::clicked, &wizard, &InputFileWizard::importProfile);

    // Loading: empty boxes, centred, the last file's close forgotten.
    emptyBoxes();
    session.firstScreenShown();
    session.attachFileScreen(this, {.helpTopic = screenHelp::wizardSpecifications});
}

void WizardHeaderScreen::emptyBoxes()
{
    form_->clear();
}

void WizardHeaderScreen::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    form_->cellNumberBox()->setFocus();
}

CellEditorScreen::CellEditorScreen(Session& session, InputFileWizard& wizard)
    : QWidget(nullptr, Qt::Window)
{
    setObjectName("frmInputFileEditor");
    setWindowTitle("Input File Editor");

    txtHeading = new QLineEdit(kCellEditorHeading, this);
    txtHeading->setObjectName("txtHeading");
    txtHeading->setReadOnly(true);
    txtHeading->setFocusPolicy(Qt::NoFocus);
    txtHeading->setFrame(false);
    QPalette headingColours = txtHeading->palette();
    headingColours.setColor(QPalette::Base, palette().color(QPalette::Window));
    txtHeading->setPalette(headingColours);
    txtHeading->setCursorPosition(0);

    lblCellNumber = new QLabel("1", this);
    lblCellNumber->setObjectName("lblCellNumber");
    lblCellNumber->setAlignment(Qt::AlignCenter);
    txtSurfaceRoughness = lineEdit(this, "txtSurfaceRoughness");
    txtTangentialCoefficient = lineEdit(this, "txtTangentialCoefficient");
    txtNormalCoefficient = lineEdit(this, "txtNormalCoefficient");
    txtBeginX = lineEdit(this, "txtBeginX");
    txtBeginY = lineEdit(this, "txtBeginY");
    txtEndX = lineEdit(this, "txtEndX");
    txtEndY = lineEdit(this, "txtEndY");
    txtBeginX->setText("0");

    // The boxes stand under the words of the heading.
    const QFontMetrics metrics(txtHeading->font());
    const QString heading = kCellEditorHeading;
    const int margin = 16;
    const int textLeft = margin + 2;
    const char* words[] = {"Cell No.",
                           "Surface Roughness",
                           "Tangential Coeff.",
                           "Normal Coeff.",
                           "Begin X",
                           "Begin Y",
                           "End X",
                           "End Y"};
    std::array<int, 8> starts{};
    for (int i = 0; i < 8; ++i)
        starts[i] = textLeft + metrics.horizontalAdvance(heading.left(heading.indexOf(words[i])));
    const int headingWidth = metrics.horizontalAdvance(heading) + 24;
    const int rowTop = margin + metrics.height() + 14;
    txtHeading->setGeometry(margin, margin, headingWidth, metrics.height() + 8);
    const int boxHeight = txtSurfaceRoughness->sizeHint().height();
    lblCellNumber->setGeometry(starts[0], rowTop, metrics.horizontalAdvance("Cell No."), boxHeight);
    const auto edits = boxes();
    for (int i = 0; i < 7; ++i) {
        const int wordWidth = metrics.horizontalAdvance(words[i + 1]);
        const int width = std::max(wordWidth, 64);
        edits[i]->setGeometry(starts[i + 1] + (wordWidth - width) / 2, rowTop, width, boxHeight);
    }

    const int notesTop = rowTop + boxHeight + 22;
    lblRoughnessNote = new QLabel("Remember: Surface Roughness     changes with rock size", this);
    lblRoughnessNote->setObjectName("lblRoughnessNote");
    lblEnterNote = new QLabel("Tab or Enter will move       cursor to next input box", this);
    lblEnterNote->setObjectName("lblEnterNote");
    for (QLabel* note : {lblRoughnessNote, lblEnterNote}) {
        note->setWordWrap(true);
        QFont italic = note->font();
        italic.setItalic(true);
        note->setFont(italic);
    }
    // The roughness note under its box, the keys note under the coordinates.
    lblRoughnessNote->setGeometry(edits[0]->x(), notesTop, 190, 36);
    lblEnterNote->setGeometry(edits[3]->x(), notesTop, 190, 36);

    cmdEditInputFileSpecifications =
        namedButton("cmdEditInputFileSpecifications",
                    QStringLiteral("Back to Input File Specifications"), this);
    cmdBack = namedButton("cmdBack", QStringLiteral("Back to prior cell"), this);
    cmdBack->setEnabled(false);
    cmdNext2 = namedButton("cmdNext2", QStringLiteral("Next"), this);
    const int buttonTop = notesTop + 52;
    const int right = margin + headingWidth;
    const int h = 30;
    cmdNext2->setGeometry(right - 110, buttonTop, 110, h);
    cmdBack->setGeometry(cmdNext2->x() - 12 - 150, buttonTop, 150, h);
    cmdEditInputFileSpecifications->setGeometry(cmdBack->x() - 12 - 240, buttonTop, 240, h);
    setFixedSize(right + margin, buttonTop + h + margin + 4);

    new EnterMovesFocus({txtSurfaceRoughness, txtTangentialCoefficient, txtNormalCoefficient,
                         txtBeginX, txtBeginY, txtEndX, txtEndY, cmdNext2});
    setTabOrder(txtSurfaceRoughness, txtTangentialCoefficient);
    setTabOrder(txtTangentialCoefficient, txtNormalCoefficient);
    setTabOrder(txtNormalCoefficient, txtBeginX);
    setTabOrder(txtBeginX, txtBeginY);
    setTabOrder(txtBeginY, txtEndX);
    setTabOrder(txtEndX, txtEndY);
    setTabOrder(txtEndY, cmdNext2);

    connect(cmdNext2, &QPushButton::clicked, &wizard, &InputFileWizard::next);
    connect(cmdBack, &QPushButton::clicked, &wizard, &InputFileWizard::backToPriorCell);
    connect(cmdEditInputFileSpecifications, &QPushButton::clicked, &wizard,
            &InputFileWizard::backToSpecifications);
    session.attachFileScreen(this, {.helpTopic = screenHelp::cellEditor});
}

std::array<QLineEdit*, 7> CellEditorScreen::boxes() const
{
    return {txtSurfaceRoughness,
            txtTangentialCoefficient,
            txtNormalCoefficient,
            txtBeginX,
            txtBeginY,
            txtEndX,
            txtEndY};
}

std::array<QString, 7> CellEditorScreen::boxTexts() const
{
    std::array<QString, 7> texts;
    const auto edits = boxes();
    for (size_t c = 0; c < edits.size(); ++c)
        texts[c] = edits[c]->text();
    return texts;
}

void CellEditorScreen::setBoxTexts(const std::array<QString, 7>& texts)
{
    const auto edits = boxes();
    for (size_t c = 0; c < edits.size(); ++c)
        edits[c]->setText(texts[c]);
}

void CellEditorScreen::clearBoxes()
{
    for (QLineEdit* box : boxes())
        box->clear();
}

void CellEditorScreen::showCell(int cell)
{
    lblCellNumber->setText(QString::number(cell));
    cmdBack->setEnabled(cell != 1);
}

void CellEditorScreen::startAt(const QString& beginX, const QString& beginY)
{
    txtBeginX->setText(beginX);
    setBeginXLocked(true);
    if (txtBeginY->text().isEmpty())
        txtBeginY->setText(beginY);
}

void CellEditorScreen::setBeginX(const QString& beginX)
{
    txtBeginX->setText(beginX);
}

bool CellEditorScreen::beginXLocked() const
{
    return txtBeginX->isReadOnly();
}

void CellEditorScreen::offerFinish(bool finish)
{
    cmdNext2->setText(finish ? QStringLiteral("Finish") : QStringLiteral("Next"));
}

void CellEditorScreen::focusFirstBox()
{
    txtSurfaceRoughness->setFocus();
}

void CellEditorScreen::focusRefusedBox(size_t box)
{
    focusRefusedField(boxes()[box]);
}

void CellEditorScreen::setBeginXLocked(bool locked)
{
    txtBeginX->setReadOnly(locked);
    // A locked box looks like one.
    QPalette colours = txtBeginX->palette();
    colours.setColor(QPalette::Base,
                     locked ? palette().color(QPalette::Window) : palette().color(QPalette::Base));
    txtBeginX->setPalette(colours);
}

} // namespace vexa
