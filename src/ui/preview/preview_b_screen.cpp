// Preview part B: the grid, its edit box, keys and mouse, and its four buttons.
#include "ui/preview/preview_b_screen.h"
#include "ui/setup/screen_lifetime.h"

#include "io/input_file_writer.h"
#include "io/run_checks.h"
#include "model/display_forms.h"
#include "model/number_rules.h"
#include "ui/setup/check_feedback.h"
#include "ui/setup/dimensions_screen.h"
#include "ui/setup/rock_specifications_screen.h"
#include "ui/setup/setup_state.h"
#include "ui/shell/session.h"

#include <QAction>
#include <QFocusEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QMenuBar>
#include <QPainter>
#include <QVBoxLayout>

namespace vexa {
namespace {

const QString kHeading = QStringLiteral(
    "      Cell #      | Surface R. |  Tangent  C. |  Normal C.  |    Begin X   |     Begin Y   "
    "|     End X     |    End Y ");

void storeCellValue(SlopeCell& cell, int column, const std::string& text)
{
    const double v = NumericValue(text);
    switch (column) {
    case 1:
        cell.surfaceRoughness = v;
        break;
    case 2:
        cell.tangentialCoefficient = v;
        break;
    case 3:
        cell.normalCoefficient = v;
        break;
    case 4:
        cell.beginX = v;
        break;
    case 5:
        cell.beginY = static_cast<float>(v);
        break;
    case 6:
        cell.endX = v;
        break;
    case 7:
        cell.endY = v;
        break;
    default:
        break;
    }
}

} // namespace

GridPicture::GridPicture(QWidget* parent) : QWidget(parent)
{
    setObjectName("picChild");
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFocusPolicy(Qt::ClickFocus);
}

void GridPicture::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.fillRect(rect(), Qt::white);
    p.drawImage(0, 0, image);
}

void GridPicture::mousePressEvent(QMouseEvent* event)
{
    emit pressed(event->position().toPoint());
}

void GridPicture::focusInEvent(QFocusEvent* event)
{
    QWidget::focusInEvent(event);
    // The drawing area hands the focus to the edit box.
    if (QWidget* box = findChild<QLineEdit*>("txtGridder"))
        box->setFocus();
}

std::function<void(Session&, frmInputFilePreviewB&)>& frmInputFilePreviewB::printHandler()
{
    static std::function<void(Session&, frmInputFilePreviewB&)> handler;
    return handler;
}

frmInputFilePreviewB::frmInputFilePreviewB(Session& session)
    : QWidget(nullptr, Qt::Window), session_(session)
{
    setObjectName(kPreviewBName);
    setWindowTitle("VEXA Input File Preview - Part B");

    auto* menuBar = new QMenuBar(this);
    QMenu* edit = menuBar->addMenu("&Edit");
    edit->setObjectName("mnuEdit");
    mnuCut = edit->addAction("Cu&t");
    mnuCut->setObjectName("mnuCut");
    mnuCut->setShortcut(QKeySequence("Ctrl+X"));
    mnuCopy = edit->addAction("&Copy");
    mnuCopy->setObjectName("mnuCopy");
    mnuCopy->setShortcut(QKeySequence("Ctrl+C"));
    mnuPaste = edit->addAction("&Paste");
    mnuPaste->setObjectName("mnuPaste");
    mnuPaste->setShortcut(QKeySequence("Ctrl+V"));
    for (QAction* a : {mnuCut, mnuCopy, mnuPaste})
        a->setShortcutContext(Qt::WindowShortcut);
    connect(mnuCut, &QAction::triggered, this, [this] {
        session_.platform().setClipboardText(txtGridder->text());
        txtGridder->clear();
    });
    connect(mnuCopy, &QAction::triggered, this,
            [this] { session_.platform().setClipboardText(txtGridder->text()); });
    connect(mnuPaste, &QAction::triggered, this,
            [this] { txtGridder->setText(session_.platform().clipboardText()); });

    lblTitles = new QLabel(kHeading);
    lblTitles->setObjectName("lblTitles");
    lblTitles->setFont(QFont("Arial", 9));
    lblTitles->adjustSize();

    picGrid = new QWidget;
    picGrid->setObjectName("picGrid");
    picGrid->setAutoFillBackground(true);
    QPalette white = picGrid->palette();
    white.setColor(QPalette::Window, Qt::white);
    picGrid->setPalette(white);
    picChild = new GridPicture(picGrid);
    txtGridder = new QLineEdit(picChild);
    txtGridder->setObjectName("txtGridder");
    txtGridder->setFrame(false);
    txtGridder->setPalette(white);
    txtGridder->setTextMargins(2, 0, 0, 0);
    HScroll1 = new QScrollBar(Qt::Horizontal, this);
    HScroll1->setObjectName("HScroll1");
    VScroll1 = new QScrollBar(Qt::Vertical, this);
    VScroll1->setObjectName("VScroll1");
    for (QScrollBar* bar : {HScroll1, VScroll1}) {
        bar->setSingleStep(10);
        bar->setPageStep(20);
        bar->hide();
    }

    cmdPrint = new QPushButton("Print Input File");
    cmdPrint->setObjectName("cmdPrint");
    cmdSaveChanges = new QPushButton("Save Changes");
    cmdSaveChanges->setObjectName("cmdSaveChanges");
    cmdBack = new QPushButton("Back");
    cmdBack->setObjectName("cmdBack");
    cmdContinue = new QPushButton("Continue");
    cmdContinue->setObjectName("cmdContinue");
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    for (QPushButton* b : {cmdPrint, cmdSaveChanges, cmdBack, cmdContinue}) {
        b->setMinimumWidth(120);
        buttons->addWidget(b);
        b->installEventFilter(this);
    }
    buttons->addStretch();
    connect(cmdPrint, &QPushButton::clicked, this, &frmInputFilePreviewB::printClicked);
    connect(cmdSaveChanges, &QPushButton::clicked, this, &frmInputFilePreviewB::saveChanges);
    connect(cmdBack, &QPushButton::clicked, this, &frmInputFilePreviewB::backClicked);
    connect(cmdContinue, &QPushButton::clicked, this, &frmInputFilePreviewB::continueClicked);
    connect(picChild, &GridPicture::pressed, this, &frmInputFilePreviewB::mousePressed);
    connect(HScroll1, &QScrollBar::valueChanged, this,
            [this](int v) { picChild->move(-v, picChild->y()); });
    connect(VScroll1, &QScrollBar::valueChanged, this,
            [this](int v) { picChild->move(picChild->x(), -v); });
    for (QWidget* w : {static_cast<QWidget*>(txtGridder), static_cast<QWidget*>(picChild),
                       static_cast<QWidget*>(HScroll1), static_cast<QWidget*>(VScroll1)})
        w->installEventFilter(this);

    // The grid area: the window with its scroll bars right and below.
    auto* gridArea = new QWidget;
    gridArea->setObjectName("gridArea");
    buildGrid();
    const int winW = geometry_.childWidth();
    const int winH = geometry_.windowHeight();
    const int bar = VScroll1->sizeHint().width();
    gridArea->setFixedSize(winW + bar + 2, winH + HScroll1->sizeHint().height() + 2);
    picGrid->setParent(gridArea);
    picGrid->setGeometry(0, 0, winW, winH);
    HScroll1->setParent(gridArea);
    HScroll1->setGeometry(0, winH, winW, HScroll1->sizeHint().height());
    VScroll1->setParent(gridArea);
    VScroll1->setGeometry(winW, 0, bar, winH);
    HScroll1->setMaximum(std::max(0, geometry_.childWidth() - winW));
    VScroll1->setMaximum(std::max(0, geometry_.childHeight() - winH));
    HScroll1->setVisible(geometry_.childWidth() > winW);
    VScroll1->setVisible(geometry_.childHeight() > winH);

    auto* layout = new QVBoxLayout(this);
    layout->setMenuBar(menuBar);
    layout->setContentsMargins(16, 8, 16, 16);
    layout->setSpacing(6);
    layout->addWidget(lblTitles);
    layout->addWidget(gridArea);
    layout->addSpacing(10);
    layout->addLayout(buttons);

    session_.flags.previewBUnloading = false;
    session_.attachFileScreen(
        this, {.skipQuestion = [&session] { return session.flags.previewBUnloading; }});
    adjustSize();
}

void frmInputFilePreviewB::buildGrid()
{
    const SlopeProject& project = session_.project;
    const int n = projectCellCount(session_);
    geometry_ = gridGeometry(lblTitles->sizeHint().width(), n);
    texts_.assign(static_cast<size_t>(std::max(0, n)), {});
    picChild->setGeometry(0, 0, geometry_.childWidth(), geometry_.childHeight());
    picChild->image = QImage(picChild->size(), QImage::Format_RGB32);
    picChild->image.fill(Qt::white);
    {
        QPainter p(&picChild->image);
        p.setPen(Qt::black);
        for (int c = 0; c <= 8; ++c)
            p.drawLine(geometry_.column[c], 0, geometry_.column[c], geometry_.rowBoundary(n));
        for (int r = 0; r <= n; ++r)
            p.drawLine(0, geometry_.rowBoundary(r), geometry_.column[8], geometry_.rowBoundary(r));
    }
    txtGridder->setFont(font());
    if (n <= 0)
        return;
    moveToCell(0, 0);
    for (int r = 0; r < n; ++r) {
        moveToCell(0, r);
        txtGridder->setText(QString::number(r + 1));
        for (int c = 1; c <= 7; ++c) {
            moveToCell(c, r);
            if (static_cast<size_t>(r) < project.cellTexts.size())
                txtGridder->setText(fromLatin1(project.cellTexts[r][c - 1]));
        }
    }
}

QString frmInputFilePreviewB::gridText(int column, int row) const
{
    if (row < 0 || static_cast<size_t>(row) >= texts_.size() || column < 0 || column > 7)
        return {};
    return texts_[row][column];
}

void frmInputFilePreviewB::commitCurrent()
{
    if (static_cast<size_t>(row_) >= texts_.size())
        return;
    const QString text = txtGridder->text();
    texts_[row_][column_] = text;
    const int x = geometry_.column[column_];
    const int y = geometry_.rowBoundary(row_);
    {
        QPainter p(&picChild->image);
        p.fillRect(QRect(QPoint(x + 1, y + 1), QPoint(geometry_.column[column_ + 1] - 1,
                                                      geometry_.rowBoundary(row_ + 1) - 1)),
                   Qt::white);
        p.setPen(Qt::black);
        p.setFont(font());
        p.drawText(QPoint(x + 4, y + 4 + p.fontMetrics().ascent()), text);
    }
    picChild->update();
    if (column_ >= 1) {
        SlopeProject& project = session_.project;
        const size_t index = static_cast<size_t>(row_) + 1;
        if (index < project.cells.size())
            storeCellValue(project.cells[index], column_, latin1(text));
    }
}

void frmInputFilePreviewB::placeBox(int column, int row)
{
    column_ = column;
    row_ = row;
    const int x = geometry_.column[column];
    const int y = geometry_.rowBoundary(row);
    txtGridder->setGeometry(x + 1, y + 1, geometry_.column[column + 1] - x - 1,
                            geometry_.rowBoundary(row + 1) - y - 1);
    txtGridder->setText(gridText(column, row));
}

void frmInputFilePreviewB::moveToCell(int column, int row)
{
    commitCurrent();
    placeBox(column, row);
}

void frmInputFilePreviewB::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    if (session_.flags.returnedFromResults) {
        for (int r = 0; r < geometry_.rows; ++r)
            for (int c = 0; c <= 7; ++c)
                moveToCell(c, r);
    }
    cmdContinue->setFocus();
}

bool frmInputFilePreviewB::handleGridKey(int key)
{
    const int n = geometry_.rows;
    if (n <= 0)
        return false;
    int c = column_;
    int r = row_;
    switch (key) {
    case Qt::Key_Tab:
    case Qt::Key_Return:
    case Qt::Key_Enter:
        if (c == 7) {
            c = 1;
            r = r + 1 == n ? 0 : r + 1;
        } else {
            ++c;
        }
        break;
    case Qt::Key_Left:
        c = c <= 1 ? 7 : c - 1;
        break;
    case Qt::Key_Right:
        c = c == 7 ? 1 : c + 1;
        break;
    case Qt::Key_Up:
        r = r == 0 ? n - 1 : r - 1;
        break;
    case Qt::Key_Down:
        r = r + 1 == n ? 0 : r + 1;
        break;
    default:
        return false;
    }
    moveToCell(c, r);
    txtGridder->setFocus();
    return true;
}

bool frmInputFilePreviewB::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::KeyPress)
        return false;
    auto* keyEvent = static_cast<QKeyEvent*>(event);
    const int key = keyEvent->key();
    if (watched == txtGridder) {
        // The Edit menu's keys act on the whole box through the shared clipboard, not
        // on the box's own selection.
        for (auto [sequence, action] :
             {std::pair{QKeySequence::Cut, mnuCut}, std::pair{QKeySequence::Copy, mnuCopy},
              std::pair{QKeySequence::Paste, mnuPaste}})
            if (keyEvent->matches(sequence)) {
                action->trigger();
                return true;
            }
    }
    if (watched == txtGridder || watched == picChild)
        return handleGridKey(key);
    const bool advance = key == Qt::Key_Tab || key == Qt::Key_Return || key == Qt::Key_Enter;
    const QList<QPushButton*> order{cmdPrint, cmdSaveChanges, cmdBack, cmdContinue};
    if (auto* button = qobject_cast<QPushButton*>(watched); button && order.contains(button)) {
        if (advance)
            order[(order.indexOf(button) + 1) % order.size()]->setFocus();
        const bool arrow =
            key == Qt::Key_Left || key == Qt::Key_Right || key == Qt::Key_Up || key == Qt::Key_Down;
        return advance || arrow;
    }
    if (advance) {
        cmdContinue->setFocus();
        return true;
    }
    return false;
}

void frmInputFilePreviewB::mousePressed(QPoint pos)
{
    session_.project.fileModified = true;
    int c = column_;
    int r = row_;
    for (int i = 0; i < 8; ++i)
        if (geometry_.column[i] <= pos.x() && pos.x() < geometry_.column[i + 1])
            c = i;
    for (int i = 0; i < geometry_.rows; ++i)
        if (geometry_.rowBoundary(i) <= pos.y() && pos.y() < geometry_.rowBoundary(i + 1))
            r = i;
    moveToCell(c, r);
    txtGridder->setFocus();
}

void frmInputFilePreviewB::copyGridIntoCellTexts()
{
    SlopeProject& project = session_.project;
    project.cellTexts.resize(static_cast<size_t>(std::max(0, geometry_.rows)));
    for (int r = 0; r < geometry_.rows; ++r)
        for (int c = 1; c <= 7; ++c) {
            moveToCell(c, r);
            project.cellTexts[r][c - 1] = latin1(txtGridder->text());
        }
}

void frmInputFilePreviewB::saveChanges()
{
    if (auto* partA = liveExistingScreen(session_, "frmInputFilePreview"))
        QMetaObject::invokeMethod(partA, "storeIntoProject");
    commitCurrent();
    const std::optional<QString> path = session_.saveAs("dat", "Data File (*.dat)|*.dat");
    if (!path) {
        session_.save.saveCancelled = false;
        return;
    }
    const FileOutcome outcome = writeProjectInputFile(latin1(*path), session_.project);
    if (!outcome.ok()) {
        session_.showFileError(FileErrorTable::Writer, outcome.condition);
        return;
    }
    session_.project.fileModified = false;
}

void frmInputFilePreviewB::backClicked()
{
    copyGridIntoCellTexts();
    session_.flags.backNavigated = true;
    if (QWidget* partA = liveScreen(session_, "frmInputFilePreview")) {
        partA->show();
        partA->raise();
        partA->activateWindow();
    }
    session_.flags.previewBUnloading = true;
    hide();
    closeScreenLater(this);
}

void frmInputFilePreviewB::continueClicked()
{
    commitCurrent();
    std::vector<GridRowTexts> grid(texts_.size());
    for (size_t r = 0; r < texts_.size(); ++r)
        for (int c = 0; c <= 7; ++c)
            grid[r][c] = latin1(texts_[r][c]);
    SlopeProject& project = session_.project;
    if (const CheckOutcome failure =
            checkPreviewCells(grid, project.cells, project.specifications)) {
        if (failure->gridColumn >= 0 && failure->gridRow >= 0)
            placeBox(failure->gridColumn, failure->gridRow);
        else if (geometry_.rows > 0)
            placeBox(7, geometry_.rows - 1);
        session_.platform().error(fromLatin1(failure->message), failure->helpTopic,
                                  fromLatin1(failure->title));
        if (failure->gridColumn >= 0)
            txtGridder->setFocus();
        return;
    }
    copyGridIntoCellTexts();

    const UnitSystem system = projectUnitSystem(session_);
    const UnitTexts& units = unitTexts(system);
    auto* rock = liveScreenAs<frmRockSimulationSpecifications>(session_, kRockScreenName);
    auto* dims = liveScreenAs<frmDimensions>(session_, kDimensionsScreenName);
    if (!rock->reachedBefore && !session_.flags.returnedFromResults) {
        rock->txtStartX->setText(fromLatin1(NumberText(defaultStartXVelocity(system))));
        rock->txtStartY->setText(fromLatin1(NumberText(defaultStartYVelocity(system))));
        rock->txtRockDensity->setText(fromLatin1(NumberText(defaultRockDensity(system))));
    }
    rock->lblXVelocityUnits->setText(units.velocity);
    rock->lblYVelocityUnits->setText(units.velocity);
    rock->lblDensityUnits->setText(units.density);
    dims->lblDiameterUnits->setText(units.length);
    dims->lblLengthUnits->setText(units.length);
    dims->lblThicknessUnits->setText(units.length);
    session_.centreHorizontally(rock);
    rock->show();
    rock->raise();
    rock->activateWindow();
    hide();
}

void frmInputFilePreviewB::printClicked()
{
    if (auto& handler = printHandler())
        handler(session_, *this);
}

} // namespace vexa
