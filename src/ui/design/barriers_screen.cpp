// The Barriers screen's grid: texts in, barriers out through the shared rules.
#include "ui/design/barriers_screen.h"

#include "io/barrier_rules.h"
#include "ui/platform/latin_text.h"
#include "ui/shell/screen_help_topics.h"
#include "ui/shell/session.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include <array>

namespace vexa {

namespace {

struct Column
{
    const char* key;
    const char* heading;
};

constexpr std::array<Column, 8> kColumns = {{{"name", "Name"},
                                             {"kind", "Kind"},
                                             {"x", "X"},
                                             {"height", "Height"},
                                             {"inclination", "Inclination"},
                                             {"capacity", "Capacity"},
                                             {"normal", "Normal Coef."},
                                             {"tangential", "Tangential Coef."}}};

int columnOf(const std::string& key)
{
    for (size_t c = 0; c < kColumns.size(); ++c)
        if (key == kColumns[c].key)
            return static_cast<int>(c);
    return 0;
}

// The texts of a barrier's fields; a field its kind does not use stays empty.
QString fieldText(const Barrier& b, const std::string& key)
{
    if (key == "name")
        return latinText(b.name);
    if (key == "kind")
        return QString::fromLatin1(barrierKindName(b.kind));
    for (const BarrierFieldRule& rule : barrierFieldRules(b.kind))
        if (key == rule.key)
            return QString::fromStdString(shortestNumberText(b.*barrierFieldMember(key)));
    return {};
}

std::string cellText(const QTableWidget& grid, int row, int column)
{
    const QTableWidgetItem* item = grid.item(row, column);
    return item ? item->text().trimmed().toLatin1().toStdString() : std::string();
}

} // namespace

BarriersScreen::BarriersScreen(Session& session) : session_(session)
{
    setObjectName(QStringLiteral("frmBarriers"));
    setWindowTitle(QStringLiteral("Barriers"));
    setWindowFlag(Qt::Window);
    grdBarriers = new QTableWidget(0, static_cast<int>(kColumns.size()), this);
    grdBarriers->setObjectName(QStringLiteral("grdBarriers"));
    QStringList headings;
    for (const Column& c : kColumns)
        headings << QString::fromLatin1(c.heading);
    grdBarriers->setHorizontalHeaderLabels(headings);
    grdBarriers->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);

    auto button = [this](const char* name, const char* text) {
        auto* b = new QPushButton(QString::fromLatin1(text), this);
        b->setObjectName(QString::fromLatin1(name));
        b->setMinimumWidth(110);
        return b;
    };
    cmdAdd = button("cmdAddBarrier", "Add Barrier");
    cmdRemove = button("cmdRemoveBarrier", "Remove Barrier");
    cmdOK = button("cmdOK", "OK");
    cmdCancel = button("cmdCancel", "Cancel");
    auto* buttons = new QHBoxLayout;
    for (QPushButton* b : {cmdAdd, cmdRemove})
        buttons->addWidget(b);
    buttons->addStretch();
    for (QPushButton* b : {cmdOK, cmdCancel})
        buttons->addWidget(b);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(grdBarriers);
    layout->addLayout(buttons);
    resize(820, 320);

    connect(cmdAdd, &QPushButton::clicked, this, &BarriersScreen::addRow);
    connect(cmdRemove, &QPushButton::clicked, this, &BarriersScreen::removeRow);
    connect(cmdOK, &QPushButton::clicked, this, &BarriersScreen::okClicked);
    connect(cmdCancel, &QPushButton::clicked, this, &QWidget::hide);
    Session::FileScreenOptions options;
    options.handleEscape = false;
    options.handleCloseBox = false;
    options.helpTopic = screenHelp::barriers;
    session_.attachFileScreen(this, options);
}

void BarriersScreen::fillFromDesign()
{
    grdBarriers->setRowCount(0);
    if (!session_.design)
        return;
    for (const Barrier& b : session_.design->barriers) {
        const int row = grdBarriers->rowCount();
        grdBarriers->insertRow(row);
        for (size_t c = 0; c < kColumns.size(); ++c)
            grdBarriers->setItem(row, static_cast<int>(c),
                                 new QTableWidgetItem(fieldText(b, kColumns[c].key)));
    }
}

void BarriersScreen::addRow()
{
    const int row = grdBarriers->rowCount();
    grdBarriers->insertRow(row);
    Barrier fence;
    fence.kind = Barrier::Kind::Fence;
    fence.name = "barrier " + std::to_string(row + 1);
    fence.height = 1;
    for (size_t c = 0; c < kColumns.size(); ++c)
        grdBarriers->setItem(row, static_cast<int>(c),
                             new QTableWidgetItem(fieldText(fence, kColumns[c].key)));
    grdBarriers->setCurrentCell(row, columnOf("x"));
}

void BarriersScreen::removeRow()
{
    const int row = grdBarriers->currentRow();
    if (row >= 0)
        grdBarriers->removeRow(row);
}

void BarriersScreen::okClicked()
{
    std::vector<Barrier> barriers;
    for (int row = 0; row < grdBarriers->rowCount(); ++row) {
        Barrier b;
        const BarrierTextsCheck check = barrierFromTexts(
            [&](const std::string& key) { return cellText(*grdBarriers, row, columnOf(key)); }, b);
        if (!check.ok) {
            const int column = columnOf(check.key);
            session_.platform().error(
                QStringLiteral("Barrier %1 (%2): %3")
                    .arg(row + 1)
                    .arg(QString::fromLatin1(check.key.c_str()), latinText(check.problem)),
                screenHelp::barriers);
            // The refused text, selected where it stands, shows which cell the message means.
            grdBarriers->setCurrentCell(row, column);
            grdBarriers->setFocus();
            return;
        }
        if (b.name.empty())
            b.name =
                (b.kind == Barrier::Kind::Line ? "line " : "barrier ") + std::to_string(row + 1);
        barriers.push_back(b);
    }
    if (!session_.design)
        session_.design = DesignFile{};
    session_.design->barriers = std::move(barriers);
    hide();
}

void BarriersScreen::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Escape) {
        hide();
        return;
    }
    QWidget::keyPressEvent(event);
}

} // namespace vexa
