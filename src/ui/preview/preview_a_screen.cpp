// Preview part A: the header fields, their checks and the hand-over to part B.
#include "ui/preview/preview_a_screen.h"
#include "ui/platform/path_names.h"

#include "ui/setup/screen_lifetime.h"

#include "io/run_checks.h"
#include "model/slope_rules.h"
#include "ui/preview/preview_b_screen.h"
#include "ui/setup/check_feedback.h"
#include "ui/setup/form_helpers.h"
#include "ui/setup/setup_state.h"
#include "ui/shell/session.h"
#include "ui/shell/typed_combo_box.h"

#include <QGroupBox>
#include <QKeyEvent>
#include <QVBoxLayout>

namespace vexa {

void UnitsComboBox::showPopup()
{
    emit popupOpened();
    QComboBox::showPopup();
}

PreviewHeaderScreen::PreviewHeaderScreen(Session& session)
    : QWidget(nullptr, Qt::Window), session_(session)
{
    setObjectName("frmInputFilePreview");
    setWindowTitle("VEXA Input File Preview - Part A");

    lblFilename = new QLabel;
    lblFilename->setObjectName("lblFilename");

    auto* frame = new QGroupBox("Specifications");
    auto* grid = new QGridLayout;
    grid->setHorizontalSpacing(12);
    grid->setVerticalSpacing(8);
    auto* unitsLabel = new QLabel("Units of Measure");
    unitsLabel->setObjectName("lblUnits");
    cboUnits = new UnitsComboBox;
    cboUnits->setObjectName("cboUnits");
    cboUnits->setEditable(true);
    cboUnits->setInsertPolicy(QComboBox::NoInsert);
    takeTypedTextOnly(cboUnits);
    cboUnits->addItems({"U.S.", "Metric"});
    grid->addWidget(unitsLabel, 0, 0);
    grid->addWidget(cboUnits, 0, 1);
    txtCellNumberAnswer = addLineField(grid, 1, "txtCellNumberAnswer", "Total Number of Cells");
    txtCellNumberAnswer->setMaxLength(3);
    txtAnalysisPointXAnswer1 =
        addLineField(grid, 2, "txtAnalysisPointXAnswer1", "Analysis Point X-Coordinate 1");
    txtAnalysisPointXAnswer2 = addLineField(grid, 3, "txtAnalysisPointXAnswer2",
                                            "Analysis Point X-Coordinate 2 (optional)");
    txtAnalysisPointXAnswer3 = addLineField(grid, 4, "txtAnalysisPointXAnswer3",
                                            "Analysis Point X-Coordinate 3 (optional)");
    txtInitialYTopAnswer =
        addLineField(grid, 5, "txtInitialYTopAnswer", "Initial Y-Top Starting Zone Coordinate");
    txtInitialYBaseAnswer =
        addLineField(grid, 6, "txtInitialYBaseAnswer", "Initial Y-Base Starting Zone Coordinate");
    frame->setLayout(grid);

    auto* remarksFrame = new QGroupBox("Remarks");
    txtRemarks = new QPlainTextEdit;
    txtRemarks->setObjectName("txtRemarks");
    txtRemarks->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    txtRemarks->setFixedHeight(70);
    auto* remarksLayout = new QVBoxLayout;
    remarksLayout->addWidget(txtRemarks);
    remarksFrame->setLayout(remarksLayout);

    cmdContinue = new QPushButton("Continue");
    cmdContinue->setObjectName("cmdContinue");
    cmdContinue->setMinimumWidth(130);
    cmdContinue->setAutoDefault(true);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(18, 14, 18, 18);
    layout->setSpacing(12);
    layout->addWidget(lblFilename);
    layout->addWidget(frame);
    layout->addWidget(remarksFrame);
    layout->addWidget(cmdContinue, 0, Qt::AlignHCenter);

    connect(cmdContinue, &QPushButton::clicked, this, &PreviewHeaderScreen::continueClicked);
    connect(cboUnits, &UnitsComboBox::popupOpened, this,
            [this] { session_.project.fileModified = true; });

    const QList<QWidget*> order{cboUnits,
                                txtCellNumberAnswer,
                                txtAnalysisPointXAnswer1,
                                txtAnalysisPointXAnswer2,
                                txtAnalysisPointXAnswer3,
                                txtInitialYTopAnswer,
                                txtInitialYBaseAnswer,
                                txtRemarks,
                                cmdContinue};
    auto* enter = new EnterKeyOrder(this, [order, this](QWidget* from) -> QWidget* {
        if (from == cboUnits->lineEdit())
            from = cboUnits;
        const int i = order.indexOf(from);
        return i >= 0 && i + 1 < order.size() ? order[i + 1] : nullptr;
    });
    for (QWidget* w : order.mid(1, 7))
        enter->watch(w);
    enter->watch(cboUnits->lineEdit());
    // Any key typed into a box is a change of the file (watched after the Enter order).
    for (QWidget* w : order.mid(1, 7))
        w->installEventFilter(this);
    cboUnits->lineEdit()->installEventFilter(this);
    for (QLineEdit* e : {txtCellNumberAnswer, txtAnalysisPointXAnswer1, txtAnalysisPointXAnswer2,
                         txtAnalysisPointXAnswer3, txtInitialYTopAnswer, txtInitialYBaseAnswer})
        connect(e, &QLineEdit::textChanged, this, &PreviewHeaderScreen::storeFields);
    connect(cboUnits, &QComboBox::currentTextChanged, this, &PreviewHeaderScreen::storeFields);
    connect(txtRemarks, &QPlainTextEdit::textChanged, this, &PreviewHeaderScreen::storeFields);
    session_.preview.header = fields();

    session_.flags.clearCloseFlags();
    session_.attachFileScreen(this);
    resize(560, sizeHint().height());
}

bool PreviewHeaderScreen::eventFilter(QObject*, QEvent* event)
{
    if (event->type() == QEvent::KeyPress)
        session_.project.fileModified = true;
    return false;
}

void PreviewHeaderScreen::fillFromProject()
{
    const InputSpecifications specs = session_.project.specifications;
    const bool modified = session_.project.fileModified;
    cboUnits->setEditText(fromLatin1(specs.units));
    txtCellNumberAnswer->setText(fromLatin1(specs.numberOfCells));
    txtAnalysisPointXAnswer1->setText(fromLatin1(specs.analysisPointX1));
    txtAnalysisPointXAnswer2->setText(fromLatin1(specs.analysisPointX2));
    txtAnalysisPointXAnswer3->setText(fromLatin1(specs.analysisPointX3));
    txtInitialYTopAnswer->setText(fromLatin1(specs.initialYTop));
    txtInitialYBaseAnswer->setText(fromLatin1(specs.initialYBase));
    txtRemarks->setPlainText(fromLatin1(specs.remarks));
    session_.project.fileModified = modified;
}

void PreviewHeaderScreen::storeFields()
{
    session_.preview.header = fields();
    session_.project.specifications = *session_.preview.header;
}

InputSpecifications PreviewHeaderScreen::fields() const
{
    InputSpecifications s;
    s.units = latin1(cboUnits->currentText());
    s.numberOfCells = latin1(txtCellNumberAnswer->text());
    s.analysisPointX1 = latin1(txtAnalysisPointXAnswer1->text());
    s.analysisPointX2 = latin1(txtAnalysisPointXAnswer2->text());
    s.analysisPointX3 = latin1(txtAnalysisPointXAnswer3->text());
    s.initialYTop = latin1(txtInitialYTopAnswer->text());
    s.initialYBase = latin1(txtInitialYBaseAnswer->text());
    s.remarks = latin1(txtRemarks->toPlainText());
    return s;
}

void PreviewHeaderScreen::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    lblFilename->setText("Filename:  " + pathText(session_.project.currentPath));
    // Part B's Back returns here with backNavigated set: the opening number stays.
    if (!session_.flags.backNavigated)
        openingNumberOfCells_ = wholeCellCount(latin1(txtCellNumberAnswer->text()));
    cmdContinue->setFocus();
}

void PreviewHeaderScreen::continueClicked()
{
    storeFields();
    SlopeProject& project = session_.project;
    if (const CheckOutcome failure =
            checkPreviewSpecifications(project.specifications, openingNumberOfCells_)) {
        showCheckFailure(session_.platform(), *failure,
                         {{CheckField::Units, cboUnits},
                          {CheckField::NumberOfCells, txtCellNumberAnswer},
                          {CheckField::AnalysisPointX1, txtAnalysisPointXAnswer1},
                          {CheckField::AnalysisPointX2, txtAnalysisPointXAnswer2},
                          {CheckField::AnalysisPointX3, txtAnalysisPointXAnswer3},
                          {CheckField::InitialYTop, txtInitialYTopAnswer},
                          {CheckField::InitialYBase, txtInitialYBaseAnswer}});
        return;
    }
    const int n = projectCellCount(session_);
    if (n > openingNumberOfCells_) {
        session_.setup.texts.endingCellNumber = project.specifications.numberOfCells;
        liveScreen(session_, kDimensionsScreenName);
        emit session_.setupModelChanged();
    }
    project.makeCells(n);
    project.cellTexts.resize(static_cast<size_t>(n));
    for (int r = std::max(0, openingNumberOfCells_); r < n; ++r)
        project.cellTexts[static_cast<size_t>(r)] = CellTexts{};

    // After a return from the results part B is built afresh (its Back closes it too).
    auto* old = liveExistingAs<CellGridScreen>(session_, kPreviewBName);
    if (old && session_.flags.returnedFromResults) {
        session_.flags.previewBUnloading = true;
        old->close();
        delete old;
        session_.preview.cells.reset();
    }
    auto* partB = liveScreenAs<CellGridScreen>(session_, kPreviewBName);
    session_.centreHorizontally(partB);
    hide();
    showScreen(partB);
}

} // namespace vexa
