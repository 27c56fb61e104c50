// The rock specifications screen: its fields, defaults, checks and Enter order.
#include "ui/setup/rock_specifications_screen.h"

#include "model/display_forms.h"
#include "model/number_rules.h"
#include "ui/setup/check_feedback.h"
#include "ui/setup/dimensions_screen.h"
#include "ui/setup/form_helpers.h"
#include "ui/setup/setup_state.h"
#include "ui/shell/session.h"
#include "ui/shell/typed_combo_box.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QVBoxLayout>

#include <cmath>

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
    txtNumberOfRocks =
        addLineField(grid, 0, "txtNumberOfRocks", "Total Number of Rocks to be Simulated");
    txtStartX = addLineField(grid, 1, "txtStartX", "Starting Velocity in X-Direction");
    lblXVelocityUnits = addUnitLabel(grid, 1, "lblXVelocityUnits");
    txtStartY = addLineField(grid, 2, "txtStartY", "Starting Velocity in Y-Direction");
    lblYVelocityUnits = addUnitLabel(grid, 2, "lblYVelocityUnits");
    txtRockDensity = addLineField(grid, 3, "txtRockDensity", "Rock Density");
    lblDensityUnits = addUnitLabel(grid, 3, "lblDensityUnits");
    txtStartingCellNumber = addLineField(grid, 4, "txtStartingCellNumber", "Starting Cell Number");
    auto* shapeLabel = new QLabel("Rock Shape");
    shapeLabel->setObjectName("lblShape");
    cboShape = new QComboBox;
    cboShape->setObjectName("cboShape");
    cboShape->setEditable(true);
    cboShape->addItems({"Spherical", "Cylindrical", "Discoidal"});
    cboShape->setInsertPolicy(QComboBox::NoInsert);
    takeTypedTextOnly(cboShape);
    grid->addWidget(shapeLabel, 5, 0);
    grid->addWidget(cboShape, 5, 1);
    cmdRevert = new QPushButton("Revert to Default Values");
    cmdRevert->setObjectName("cmdRevert");
    grid->addWidget(cmdRevert, 6, 0, 1, 3, Qt::AlignHCenter);
    frame->setLayout(grid);

    cmdBack = new QPushButton("Back");
    cmdBack->setObjectName("cmdBack");
    cmdContinue = new QPushButton("Continue");
    cmdContinue->setObjectName("cmdContinue");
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

    txtNumberOfRocks->setText("100");
    txtStartingCellNumber->setText("1");
    cboShape->setCurrentIndex(0);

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

    session_.attachFileScreen(this);
    adjustSize();
}

void RockSpecificationsScreen::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    cmdContinue->setFocus();
}

void RockSpecificationsScreen::revertToDefaults()
{
    const UnitSystem system = projectUnitSystem(session_);
    txtNumberOfRocks->setText("100");
    txtStartingCellNumber->setText("1");
    cboShape->setEditText("Spherical");
    txtStartX->setText(fromLatin1(NumberText(defaultStartXVelocity(system))));
    txtStartY->setText(fromLatin1(NumberText(defaultStartYVelocity(system))));
    txtRockDensity->setText(fromLatin1(NumberText(defaultRockDensity(system))));
    auto* dims = &session_.screens().get<DimensionsScreen>();
    dims->txtDiameter->clear();
    dims->txtLength->clear();
    dims->txtThickness->clear();
    dims->setLengthEnabled(false);
    dims->setThicknessEnabled(false);
    dims->txtEndingCellNumber->setText(QString::number(projectCellCount(session_)));
}

void RockSpecificationsScreen::continueClicked()
{
    const RunSettingTexts texts = runSettingTexts(session_);
    const int cells = projectCellCount(session_);
    if (const CheckOutcome failure =
            checkRockSpecifications(texts, cells, projectUnitSystem(session_))) {
        showCheckFailure(session_.platform(), *failure,
                         {{CheckField::NumberOfRocks, txtNumberOfRocks},
                          {CheckField::StartX, txtStartX},
                          {CheckField::StartY, txtStartY},
                          {CheckField::RockDensity, txtRockDensity},
                          {CheckField::StartingCellNumber, txtStartingCellNumber},
                          {CheckField::Shape, cboShape}});
        return;
    }
    acceptedShape_ = texts.shape;
    auto* dims = &session_.screens().get<DimensionsScreen>();
    if (texts.shape == "Discoidal")
        dims->setThicknessEnabled(true);
    if (texts.shape == "Cylindrical")
        dims->setLengthEnabled(true);
    txtStartingCellNumber->setText(fromLatin1(wholePartText(texts.startingCellNumber)));
    if (!dims->DimensionsBack && !session_.flags.returnedFromResults)
        dims->txtEndingCellNumber->setText(QString::number(cells));
    dims->DimensionsBack = false;
    showScreen(dims);
    hide();
}

void RockSpecificationsScreen::backClicked()
{
    reachedBefore = true;
    emit backRequested();
    hide();
}

} // namespace vexa
