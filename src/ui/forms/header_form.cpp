// The header fields, their map to InputSpecifications and the two screens' arrangements.
#include "ui/forms/header_form.h"

#include "ui/forms/form_helpers.h"
#include "ui/forms/typed_combo_box.h"

#include <QFormLayout>
#include <QGroupBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QVBoxLayout>

namespace vexa {

namespace {

// The line boxes in order: control, label, field of InputSpecifications (a member, or
// an analysis point's place in analysisPointX), check field.
struct LineField
{
    const char* name;
    const char* label;
    std::string InputSpecifications::*text;
    int point;
    CheckField check;
};
constexpr int kNoPoint = -1;

// The field's text in `specs`, const or not.
template <typename Specifications>
auto& textOf(Specifications& specs, const LineField& field)
{
    return field.point == kNoPoint ? specs.*field.text
                                   : specs.analysisPointX[static_cast<size_t>(field.point)];
}
constexpr std::array<LineField, 6> kLineFields{{
    {"txtCellNumberAnswer", "Total Number of Cells", &InputSpecifications::numberOfCells,
     kNoPoint, CheckField::NumberOfCells},
    {"txtAnalysisPointXAnswer1", "Analysis Point X-Coordinate 1", nullptr, 0,
     CheckField::AnalysisPointX1},
    {"txtAnalysisPointXAnswer2", "Analysis Point X-Coordinate 2 (optional)", nullptr, 1,
     CheckField::AnalysisPointX2},
    {"txtAnalysisPointXAnswer3", "Analysis Point X-Coordinate 3 (optional)", nullptr, 2,
     CheckField::AnalysisPointX3},
    {"txtInitialYTopAnswer", "Initial Y-Top Starting Zone Coordinate",
     &InputSpecifications::initialYTop, kNoPoint, CheckField::InitialYTop},
    {"txtInitialYBaseAnswer", "Initial Y-Base Starting Zone Coordinate",
     &InputSpecifications::initialYBase, kNoPoint, CheckField::InitialYBase},
}};
constexpr const char* kUnitsLabel = "Units of Measure";
constexpr int kCellNumberMaxLength = 3;

} // namespace

QString HeaderForm::labelOf(CheckField field)
{
    for (const LineField& line : kLineFields)
        if (line.check == field)
            return QString::fromLatin1(line.label);
    return {};
}

void UnitsComboBox::showPopup()
{
    emit popupOpened();
    QComboBox::showPopup();
}

HeaderForm::HeaderForm(Style style, QWidget* parent) : QWidget(parent)
{
    units_ = new UnitsComboBox;
    units_->setObjectName("cboUnits");
    units_->setEditable(true);
    units_->setInsertPolicy(QComboBox::NoInsert);
    takeTypedTextOnly(units_);
    units_->addItems({"U.S.", "Metric"});
    checkFields_[CheckField::Units] = units_;
    for (size_t i = 0; i < kLineFields.size(); ++i) {
        lines_[i] = new QLineEdit;
        lines_[i]->setObjectName(kLineFields[i].name);
        checkFields_[kLineFields[i].check] = lines_[i];
    }
    lines_[0]->setMaxLength(kCellNumberMaxLength);
    remarks_ = new QPlainTextEdit;
    remarks_->setObjectName("txtRemarks");
    remarks_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);

    if (style == Style::Wizard)
        layOutForWizard();
    else
        layOutForPreview();

    connect(units_, &QComboBox::currentTextChanged, this, &HeaderForm::edited);
    for (QLineEdit* line : lines_)
        connect(line, &QLineEdit::textChanged, this, &HeaderForm::edited);
    connect(remarks_, &QPlainTextEdit::textChanged, this, &HeaderForm::edited);
}

void HeaderForm::layOutForWizard()
{
    auto* frame = new QGroupBox("Specifications");
    frame->setObjectName("fraSpecifications");
    auto* form = new QFormLayout(frame);
    form->setLabelAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    form->setHorizontalSpacing(18);
    form->setVerticalSpacing(8);
    form->setContentsMargins(14, 14, 14, 12);
    form->addRow(kUnitsLabel, units_);
    units_->setFixedWidth(110);
    for (size_t i = 0; i < kLineFields.size(); ++i) {
        form->addRow(kLineFields[i].label, lines_[i]);
        lines_[i]->setFixedWidth(110);
    }

    auto* remarksFrame = new QGroupBox("Remarks");
    remarksFrame->setObjectName("fraRemarks");
    remarks_->setTabChangesFocus(true);
    remarks_->setFixedHeight(64);
    auto* remarksLayout = new QVBoxLayout(remarksFrame);
    remarksLayout->setContentsMargins(14, 12, 14, 12);
    remarksLayout->addWidget(remarks_);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(12);
    layout->addWidget(frame);
    layout->addWidget(remarksFrame);
}

void HeaderForm::layOutForPreview()
{
    auto* frame = new QGroupBox("Specifications");
    auto* grid = new QGridLayout;
    grid->setHorizontalSpacing(12);
    grid->setVerticalSpacing(8);
    auto* unitsLabel = new QLabel(kUnitsLabel);
    unitsLabel->setObjectName("lblUnits");
    grid->addWidget(unitsLabel, 0, 0);
    grid->addWidget(units_, 0, 1);
    for (size_t i = 0; i < kLineFields.size(); ++i)
        placeLineField(grid, static_cast<int>(i) + 1, lines_[i], kLineFields[i].label);
    frame->setLayout(grid);

    auto* remarksFrame = new QGroupBox("Remarks");
    remarks_->setFixedHeight(70);
    auto* remarksLayout = new QVBoxLayout;
    remarksLayout->addWidget(remarks_);
    remarksFrame->setLayout(remarksLayout);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(12);
    layout->addWidget(frame);
    layout->addWidget(remarksFrame);
}

InputSpecifications HeaderForm::fields() const
{
    InputSpecifications specs;
    specs.units = latin1(units_->currentText());
    for (size_t i = 0; i < kLineFields.size(); ++i)
        textOf(specs, kLineFields[i]) = latin1(lines_[i]->text());
    specs.remarks = latin1(remarks_->toPlainText());
    return specs;
}

void HeaderForm::fill(const InputSpecifications& specs)
{
    units_->setEditText(fromLatin1(specs.units));
    for (size_t i = 0; i < kLineFields.size(); ++i)
        lines_[i]->setText(fromLatin1(textOf(specs, kLineFields[i])));
    remarks_->setPlainText(fromLatin1(specs.remarks));
}

void HeaderForm::clear()
{
    units_->setCurrentIndex(0);
    units_->setEditText("U.S.");
    for (QLineEdit* line : lines_)
        line->clear();
    remarks_->clear();
}

QList<QWidget*> HeaderForm::boxes() const
{
    QList<QWidget*> all{units_};
    for (QLineEdit* line : lines_)
        all << line;
    all << remarks_;
    return all;
}

} // namespace vexa
