// The rock specifications screen: its fields, defaults, checks and Enter order.
#include "ui/setup/rock_specifications_screen.h"

#include "model/rock_shape.h"
#include "ui/design/desktop_design.h"
#include "ui/forms/check_feedback.h"
#include "ui/forms/form_helpers.h"
#include "ui/forms/typed_combo_box.h"
#include "ui/setup/dimensions_screen.h"
#include "ui/setup/setup_state.h"
#include "ui/shell/screen_help_topics.h"
#include "ui/shell/session.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QVBoxLayout>


namespace vexa {

RockSpecificationsScreen::RockSpecificationsScreen(Session& session)
    : QWidget(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                           Qt::WindowCloseButtonHint),
      session_(session)
{
    setObjectName("frmRockSimulationSpecifications");
    setWindowTitle("Rock Simulation Specifications");

    auto* frame = new QGroupBox("Specifications");
    auto* grid = new QGridLayout;
    grid->setHorizontalSpacing(12);
    grid->setVerticalSpacing(10);
    txtNumberOfRocks = boxes_.add(grid, 0, RunSetting::Rocks);
    txtStartX = boxes_.add(grid, 1, RunSetting::StartX);
    lblXVelocityUnits = addUnitLabel(grid, 1, "lblXVelocityUnits");
    txtStartY = boxes_.add(grid, 2, RunSetting::StartY);
    lblYVelocityUnits = addUnitLabel(grid, 2, "lblYVelocityUnits");
    txtRockDensity = boxes_.add(grid, 3, RunSetting::Density);
    lblDensityUnits = addUnitLabel(grid, 3, "lblDensityUnits");
    txtStartingCellNumber = boxes_.add(grid, 4, RunSetting::StartCell);
    const RunSettingField& shapeField = runSettingField(RunSetting::Shape);
    auto* shapeLabel = new QLabel(shapeField.screenLabel);
    shapeLabel->setObjectName("lblShape");
    cboShape = new QComboBox;
    cboShape->setObjectName(shapeField.control);
    cboShape->setEditable(true);
    for (RockShape shape : kOfferedShapes)
        cboShape->addItem(QString::fromLatin1(shapeText(shape)));
    cboShape->setInsertPolicy(QComboBox::NoInsert);
    takeTypedTextOnly(cboShape);
    grid->addWidget(shapeLabel, 5, 0);
    grid->addWidget(cboShape, 5, 1);
    cmdRevert = namedButton("cmdRevert", QStringLiteral("Revert to Default Values"));
    grid->addWidget(cmdRevert, 6, 0, 1, 3, Qt::AlignHCenter);
    frame->setLayout(grid);

    cmdBack = namedButton("cmdBack", QStringLiteral("Back"));
    cmdContinue = namedButton("cmdContinue", QStringLiteral("Continue"));
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(cmdBack);
    buttons->addWidget(cmdContinue);
    buttons->addStretch();
    for (QPushButton* b : {cmdRevert, cmdBack, cmdContinue}) {
        b->setMinimumWidth(130);
        // Enter on a focused button presses it, as Space does.
        b->setAutoDefault(true);
    }

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(18, 18, 18, 18);
    layout->setSpacing(14);
    layout->addWidget(frame);
    layout->addLayout(buttons);

    cboShape->setCurrentIndex(0);
    fillFromModel();
    for (QLineEdit* e : boxes_.boxes())
        connect(e, &QLineEdit::textChanged, this, &RockSpecificationsScreen::storeFields);
    connect(cboShape, &QComboBox::editTextChanged, this, &RockSpecificationsScreen::storeFields);
    connect(&session_, &Session::setupModelChanged, this, &RockSpecificationsScreen::fillFromModel);

    connect(cmdRevert, &QPushButton::clicked, this, &RockSpecificationsScreen::revertToDefaults);
    connect(cmdContinue, &QPushButton::clicked, this, &RockSpecificationsScreen::continueClicked);
    connect(cmdBack, &QPushButton::clicked, this, &RockSpecificationsScreen::backClicked);

    const QList<QWidget*> order{txtNumberOfRocks,      txtStartX, txtStartY,  txtRockDensity,
                                txtStartingCellNumber, cboShape,  cmdContinue};
    auto* enter = new EnterKeyOrder(this, [order](QWidget* from) -> QWidget* {
        const int i = order.indexOf(from);
        return i >= 0 && i + 1 < order.size() ? order[i + 1] : nullptr;
    });
    for (int i = 0; i + 1 < order.size(); ++i)
        enter->watch(order[i]);
    // The shape box's own line edit stands for the box in the order.
    auto* shapeEnter = new EnterKeyOrder(this, [this](QWidget*) { return cmdContinue; });
    shapeEnter->watch(cboShape->lineEdit());

    session_.attachFileScreen(this, {.helpTopic = screenHelp::rockSpecifications});
    adjustSize();
}

void RockSpecificationsScreen::storeFields()
{
    RunSettingTexts& t = session_.setup.texts;
    boxes_.store(t);
    t.shape = latin1(cboShape->currentText());
}

void RockSpecificationsScreen::fillFromModel()
{
    // A copy: each box put in writes the model back.
    const RunSettingTexts t = session_.setup.texts;
    boxes_.fill(t);
    if (cboShape->currentText() != fromLatin1(t.shape))
        cboShape->setEditText(fromLatin1(t.shape));
    const SetupUnitLabels labels = session_.setup.unitLabels.value_or(SetupUnitLabels{});
    lblXVelocityUnits->setText(fromLatin1(labels.velocity));
    lblYVelocityUnits->setText(fromLatin1(labels.velocity));
    lblDensityUnits->setText(fromLatin1(labels.density));
}

void RockSpecificationsScreen::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    fillFromModel();
    cmdContinue->setFocus();
}

void RockSpecificationsScreen::revertToDefaults()
{
    // The dimensions go with the shape (empty); the ending cell back to the end of the slope.
    session_.setup.texts =
        defaultRunSettingTexts(projectUnitSystem(session_), projectCellCount(session_));
    session_.screens().get<DimensionsScreen>();
    emit session_.setupModelChanged();
}

void RockSpecificationsScreen::continueClicked()
{
    const RunSettingTexts texts = session_.setup.texts;
    const int cells = projectCellCount(session_);
    if (const CheckOutcome failure =
            checkRockSpecifications(texts, cells, projectUnitSystem(session_))) {
        CheckFields fields = boxes_.checkFields();
        fields[CheckField::Shape] = cboShape;
        showCheckFailure(session_.platform(), *failure, fields);
        return;
    }
    SetupModel& setup = session_.setup;
    setup.acceptedShape = texts.shape;
    txtStartingCellNumber->setText(fromLatin1(wholePartText(texts.startingCellNumber)));
    const FileState& state = session_.fileState();
    if (!state.dimensionsLeftBack() && !state.returnedFromResults())
        setup.texts.endingCellNumber = std::to_string(cells);
    if (session_.design && !state.dimensionsLeftBack() && !state.returnedFromResults())
        applyDesignEndingCell(*session_.design, setup.texts);
    session_.rockScreenAccepted();
    QWidget* dims = &session_.screens().get<DimensionsScreen>();
    emit session_.setupModelChanged();
    // The dimensions screen enables the boxes of the shape as it is shown.
    showScreen(dims);
    hide();
}

void RockSpecificationsScreen::backClicked()
{
    session_.rockScreenBack();
    emit backRequested();
    hide();
}

} // namespace vexa
