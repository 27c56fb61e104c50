// The dimensions screen: fields enabled by shape, its checks and the run's start.
#include "ui/setup/dimensions_screen.h"

#include "model/run_settings.h"
#include "ui/forms/check_feedback.h"
#include "ui/forms/form_helpers.h"
#include "ui/setup/rock_specifications_screen.h"
#include "ui/setup/run_starter.h"
#include "ui/setup/setup_state.h"
#include "ui/shell/screen_help_topics.h"
#include "ui/shell/session.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QPointer>
#include <QVBoxLayout>

namespace vexa {

DimensionsScreen::DimensionsScreen(Session& session)
    : QWidget(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                           Qt::WindowCloseButtonHint),
      session_(session)
{
    setObjectName("frmDimensions");
    setWindowTitle("Simulation Dimensions");

    auto* rockFrame = new QGroupBox("Please enter the dimension(s) of rock");
    auto* grid = new QGridLayout;
    grid->setHorizontalSpacing(12);
    grid->setVerticalSpacing(10);
    txtDiameter = boxes_.add(grid, 0, RunSetting::Diameter, &lblDiameter);
    lblDiameterUnits = addUnitLabel(grid, 0, "lblDiameterUnits");
    txtLength = boxes_.add(grid, 1, RunSetting::Length, &lblLength);
    lblLengthUnits = addUnitLabel(grid, 1, "lblLengthUnits");
    txtThickness = boxes_.add(grid, 2, RunSetting::Thickness, &lblThickness);
    lblThicknessUnits = addUnitLabel(grid, 2, "lblThicknessUnits");
    rockFrame->setLayout(grid);

    auto* cellFrame = new QGroupBox("Please enter ending cell number");
    auto* cellGrid = new QGridLayout;
    txtEndingCellNumber = boxes_.add(cellGrid, 0, RunSetting::EndCell);
    auto* note = new QLabel("(default value corresponds to end of slope)");
    note->setObjectName("lblEndingCellNote");
    cellGrid->addWidget(note, 1, 0, 1, 3);
    // The two frames' fields line up: same label column, same unit column.
    for (QGridLayout* g : {grid, cellGrid}) {
        g->setColumnMinimumWidth(0, 150);
        g->setColumnMinimumWidth(2, 60);
        g->setColumnStretch(3, 1);
        g->setHorizontalSpacing(12);
    }
    cellFrame->setLayout(cellGrid);

    cmdPrint = namedButton("cmdPrint", QStringLiteral("Print Simulation Specifications"));
    cmdBack = namedButton("cmdBack", QStringLiteral("Back"));
    cmdStart = namedButton("cmdStart", QStringLiteral("Begin Rock-Fall Simulation"));
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(cmdPrint);
    buttons->addWidget(cmdBack);
    buttons->addWidget(cmdStart);
    for (QPushButton* b : {cmdPrint, cmdBack, cmdStart}) {
        b->setMinimumWidth(130);
        // Enter on a focused button presses it, as Space does.
        b->setAutoDefault(true);
    }

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(18, 18, 18, 18);
    layout->setSpacing(14);
    layout->addWidget(rockFrame);
    layout->addWidget(cellFrame);
    layout->addLayout(buttons);

    setLengthEnabled(false);
    setThicknessEnabled(false);
    fillFromModel();
    for (QLineEdit* e : boxes_.boxes())
        connect(e, &QLineEdit::textChanged, this, &DimensionsScreen::storeFields);
    connect(&session_, &Session::setupModelChanged, this, &DimensionsScreen::fillFromModel);

    connect(cmdBack, &QPushButton::clicked, this, &DimensionsScreen::backClicked);
    connect(cmdStart, &QPushButton::clicked, this, &DimensionsScreen::startClicked);
    connect(cmdPrint, &QPushButton::clicked, this, &DimensionsScreen::printRequested);

    auto* enter = new EnterKeyOrder(this, [this](QWidget* from) -> QWidget* {
        if (from == txtDiameter)
            return txtLength->isEnabled()      ? txtLength
                   : txtThickness->isEnabled() ? txtThickness
                                               : txtEndingCellNumber;
        if (from == txtLength)
            return txtThickness->isEnabled() ? txtThickness : txtEndingCellNumber;
        if (from == txtThickness)
            return txtEndingCellNumber;
        if (from == txtEndingCellNumber)
            return cmdStart;
        return nullptr;
    });
    for (QWidget* w : {txtDiameter, txtLength, txtThickness, txtEndingCellNumber})
        enter->watch(w);

    session_.attachFileScreen(this, {.helpTopic = screenHelp::dimensions});
    adjustSize();
}

void DimensionsScreen::setLengthEnabled(bool enabled)
{
    for (QWidget* w : {static_cast<QWidget*>(txtLength), static_cast<QWidget*>(lblLength),
                       static_cast<QWidget*>(lblLengthUnits)})
        w->setEnabled(enabled);
}

void DimensionsScreen::setThicknessEnabled(bool enabled)
{
    for (QWidget* w : {static_cast<QWidget*>(txtThickness), static_cast<QWidget*>(lblThickness),
                       static_cast<QWidget*>(lblThicknessUnits)})
        w->setEnabled(enabled);
}

void DimensionsScreen::storeFields()
{
    boxes_.store(session_.setup.texts);
}

void DimensionsScreen::fillFromModel()
{
    // A copy: each box put in writes the model back.
    const RunSettingTexts t = session_.setup.texts;
    boxes_.fill(t);
    const QString length = fromLatin1(session_.setup.unitLabels.value_or(SetupUnitLabels{}).length);
    for (QLabel* label : {lblDiameterUnits, lblLengthUnits, lblThicknessUnits})
        label->setText(length);
}

void DimensionsScreen::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    fillFromModel();
    setLengthEnabled(false);
    setThicknessEnabled(false);
    // The rock screen's shape box as it stands.
    switch (rockShapeOf(session_.setup.texts.shape)) {
    case RockShape::Spherical:
        txtDiameter->setEnabled(true);
        txtThickness->clear();
        txtLength->clear();
        break;
    case RockShape::Discoidal:
        txtDiameter->setEnabled(true);
        setThicknessEnabled(true);
        txtLength->clear();
        break;
    case RockShape::Cylindrical:
        txtDiameter->setEnabled(true);
        setLengthEnabled(true);
        txtThickness->clear();
        break;
    case RockShape::None:
        break;
    }
    txtDiameter->setFocus();
}

void DimensionsScreen::backClicked()
{
    session_.dimensionsBack();
    showScreen(&session_.screens().get<RockSpecificationsScreen>());
    hide();
}

void DimensionsScreen::startClicked()
{
    const RunSettingTexts texts = session_.setup.runTexts();
    if (const CheckOutcome failure = checkDimensions(texts, projectCellCount(session_))) {
        showCheckFailure(session_.platform(), *failure, boxes_.checkFields());
        return;
    }
    txtEndingCellNumber->setText(fromLatin1(wholePartText(texts.endingCellNumber)));
    const RunSettings settings = gatherRunSettings(session_);
    hide();
    // The run may close the file, and with it this screen: nothing of it is used after.
    startRun(session_, settings);
}

RunSettings gatherRunSettings(Session& session)
{
    RunSettings settings = runSettingsFrom(session.setup.runTexts());
    if (session.design)
        settings.barriers = session.design->barriers;
    return settings;
}

} // namespace vexa
