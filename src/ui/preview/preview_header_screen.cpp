// Preview part A: the header fields, their checks and the hand-over to part B.
#include "ui/preview/preview_header_screen.h"
#include "ui/platform/path_names.h"

#include "io/run_checks.h"
#include "model/slope_rules.h"
#include "ui/forms/check_feedback.h"
#include "ui/forms/form_helpers.h"
#include "ui/preview/cell_grid_screen.h"
#include "ui/setup/dimensions_screen.h"
#include "ui/setup/setup_state.h"
#include "ui/shell/screen_help_topics.h"
#include "ui/shell/session.h"

#include <QKeyEvent>
#include <QVBoxLayout>

namespace vexa {

PreviewHeaderScreen::PreviewHeaderScreen(Session& session)
    : QWidget(nullptr, Qt::Window), session_(session)
{
    setObjectName("frmInputFilePreview");
    setWindowTitle("VEXA Input File Preview - Part A");

    lblFilename = new QLabel;
    lblFilename->setObjectName("lblFilename");

    form_ = new HeaderForm(HeaderForm::Style::Preview);

    cmdContinue = namedButton("cmdContinue", QStringLiteral("Continue"));
    cmdContinue->setMinimumWidth(130);
    cmdContinue->setAutoDefault(true);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(18, 14, 18, 18);
    layout->setSpacing(12);
    layout->addWidget(lblFilename);
    layout->addWidget(form_);
    layout->addWidget(cmdContinue, 0, Qt::AlignHCenter);

    connect(cmdContinue, &QPushButton::clicked, this, &PreviewHeaderScreen::continueClicked);
    UnitsComboBox* units = form_->unitsBox();
    connect(units, &UnitsComboBox::popupOpened, this,
            [this] { session_.project.fileModified = true; });

    const QList<QWidget*> order = form_->boxes() << cmdContinue;
    auto* enter = new EnterKeyOrder(this, [order, units](QWidget* from) -> QWidget* {
        if (from == units->lineEdit())
            from = units;
        const int i = order.indexOf(from);
        return i >= 0 && i + 1 < order.size() ? order[i + 1] : nullptr;
    });
    // The units box takes the keys for its line edit on a real display (the box has the
    // focus), and the line edit has them when sent to it: both are watched.
    for (QWidget* w : order.mid(0, 8))
        enter->watch(w);
    enter->watch(units->lineEdit());
    // Any key typed into a box is a change of the file (watched after the Enter order).
    for (QWidget* w : order.mid(0, 8))
        w->installEventFilter(this);
    units->lineEdit()->installEventFilter(this);
    connect(form_, &HeaderForm::edited, this, &PreviewHeaderScreen::storeFields);
    session_.preview.header = form_->fields();

    session_.firstScreenShown();
    session_.attachFileScreen(this, {.helpTopic = screenHelp::previewPartA});
    // A form of fixed fields gains nothing from more room: no maximise box.
    setFixedSize(560, sizeHint().height());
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
    form_->fill(specs);
    session_.project.fileModified = modified;
}

void PreviewHeaderScreen::storeFields()
{
    session_.preview.header = form_->fields();
    session_.project.specifications = *session_.preview.header;
}

void PreviewHeaderScreen::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    lblFilename->setText("Filename:  " + pathText(session_.project.currentPath));
    // Part B's Back returns here (a Back road taken): the opening number stays.
    if (!session_.fileState().navigatedBack())
        openingNumberOfCells_ = wholeCellCount(latin1(form_->cellNumberBox()->text()));
    cmdContinue->setFocus();
}

void PreviewHeaderScreen::continueClicked()
{
    storeFields();
    SlopeProject& project = session_.project;
    if (const CheckOutcome failure =
            checkPreviewSpecifications(project.specifications, openingNumberOfCells_)) {
        showCheckFailure(session_.platform(), *failure, form_->checkFields());
        return;
    }
    const int n = projectCellCount(session_);
    if (n > openingNumberOfCells_) {
        session_.setup.texts.endingCellNumber = project.specifications.numberOfCells;
        session_.screens().get<DimensionsScreen>();
        emit session_.setupModelChanged();
    }
    project.makeCells(n);
    project.cellTexts.resize(static_cast<size_t>(n));
    for (int r = std::max(0, openingNumberOfCells_); r < n; ++r)
        project.cellTexts[static_cast<size_t>(r)] = CellTexts{};

    // After a return from the results part B is built afresh (its Back closes it too).
    auto* old = session_.screens().existing<CellGridScreen>();
    if (old && session_.fileState().returnedFromResults()) {
        session_.previewBUnloading();
        old->close();
        delete old;
        session_.preview.cells.reset();
    }
    auto* partB = &session_.screens().get<CellGridScreen>();
    session_.centreHorizontally(partB);
    hide();
    showScreen(partB);
}

} // namespace vexa
