// Preview part B: the grid drawn on its picture, the edit box and committing.
#include "ui/preview/cell_grid_screen.h"

#include "model/number_rules.h"
#include "ui/forms/check_feedback.h"
#include "ui/forms/fit_to_screen.h"
#include "ui/forms/form_helpers.h"
#include "ui/setup/setup_state.h"
#include "ui/shell/screen_help_topics.h"
#include "ui/shell/session.h"

#include <QAction>
#include <QFocusEvent>
#include <QHBoxLayout>
#include <QMenuBar>
#include <QPainter>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>
#include <limits>

namespace vexa {
namespace {

const QString kHeading = QStringLiteral(
    "      Cell #      | Surface R. |  Tangent  C. |  Normal C.  |    Begin X   |     Begin Y   "
    "|     End X     |    End Y ");

void storeCellValue(SlopeCell& cell, int column, const std::string& text)
{
    const double v = numericValue(text);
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
        cell.beginY = toSinglePrecision(v); // beyond its range: an infinity the run fails on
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

CellGridScreen::CellGridScreen(Session& session) : QWidget(nullptr, Qt::Window), session_(session)
{
    setObjectName("frmInputFilePreviewB");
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
        session_.project.fileModified = true;
    });
    connect(mnuCopy, &QAction::triggered, this,
            [this] { session_.platform().setClipboardText(txtGridder->text()); });
    connect(mnuPaste, &QAction::triggered, this, [this] {
        txtGridder->setText(session_.platform().clipboardText());
        session_.project.fileModified = true;
    });
    // The design's barriers, in a menu of their own so that the buttons keep their room.
    QMenu* design = menuBar->addMenu("&Design");
    design->setObjectName("mnuDesign");
    QAction* mnuBarriers = design->addAction("&Barriers...");
    mnuBarriers->setObjectName("mnuBarriers");
    connect(mnuBarriers, &QAction::triggered, this, &CellGridScreen::barriersRequested);

    lblTitles = new GridHeading(kHeading);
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
    horizontalScroll = new QScrollBar(Qt::Horizontal, this);
    horizontalScroll->setObjectName("HScroll1");
    verticalScroll = new QScrollBar(Qt::Vertical, this);
    verticalScroll->setObjectName("VScroll1");
    for (QScrollBar* bar : {horizontalScroll, verticalScroll}) {
        bar->setSingleStep(10);
        bar->setPageStep(20);
        bar->hide();
    }

    cmdPrint = namedButton("cmdPrint", QStringLiteral("Print Input File"));
    cmdSaveChanges = namedButton("cmdSaveChanges", QStringLiteral("Save Changes"));
    cmdBack = namedButton("cmdBack", QStringLiteral("Back"));
    cmdContinue = namedButton("cmdContinue", QStringLiteral("Continue"));
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    for (QPushButton* b : {cmdPrint, cmdSaveChanges, cmdBack, cmdContinue}) {
        b->setMinimumWidth(120);
        buttons->addWidget(b);
        b->installEventFilter(this);
    }
    buttons->addStretch();
    connect(cmdPrint, &QPushButton::clicked, this, &CellGridScreen::printClicked);
    connect(cmdSaveChanges, &QPushButton::clicked, this, &CellGridScreen::saveChanges);
    connect(cmdBack, &QPushButton::clicked, this, &CellGridScreen::backClicked);
    connect(cmdContinue, &QPushButton::clicked, this, &CellGridScreen::continueClicked);
    connect(picChild, &GridPicture::pressed, this, &CellGridScreen::mousePressed);
    // A cell reached with the keys and typed into is as changed as one clicked first:
    // without this the close question would drop the edit without offering a save.
    connect(txtGridder, &QLineEdit::textEdited, this,
            [this] { session_.project.fileModified = true; });
    connect(horizontalScroll, &QScrollBar::valueChanged, this,
            [this](int v) { picChild->move(-v, picChild->y()); });
    connect(verticalScroll, &QScrollBar::valueChanged, this,
            [this](int v) { picChild->move(picChild->x(), -v); });
    for (QWidget* w :
         {static_cast<QWidget*>(txtGridder), static_cast<QWidget*>(picChild),
          static_cast<QWidget*>(horizontalScroll), static_cast<QWidget*>(verticalScroll), picGrid})
        w->installEventFilter(this);

    // The grid area: the window with its scroll bars right and below. It shows at least
    // the designed 12 rows (or all when fewer), and as many more as the screen's height
    // gives it, up to all of them.
    gridArea = new QWidget;
    gridArea->setObjectName("gridArea");
    buildGrid();
    lblTitles->setColumnLines(geometry_.column);
    const int bar = verticalScroll->sizeHint().width();
    const int barHeight = horizontalScroll->sizeHint().height();
    gridArea->setFixedWidth(geometry_.childWidth() + bar + 2);
    gridArea->setMinimumHeight(geometry_.windowHeight() + barHeight + 2);
    gridArea->setMaximumHeight(geometry_.rowBoundary(geometry_.rows) + 5 + barHeight + 2);
    gridArea->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Expanding);
    picGrid->setParent(gridArea);
    horizontalScroll->setParent(gridArea);
    verticalScroll->setParent(gridArea);
    gridArea->installEventFilter(this);
    placeGridWindow();

    // The heading and the grid stay together at the top, centred; on a screen too narrow
    // for them they scroll across.
    auto* column = new QVBoxLayout;
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(6);
    column->addWidget(lblTitles, 0, Qt::AlignLeft);
    column->addWidget(gridArea, 1, Qt::AlignLeft);
    auto* block = new QWidget;
    block->setObjectName("gridBlock");
    auto* blockLayout = new QHBoxLayout(block);
    blockLayout->setContentsMargins(0, 0, 0, 0);
    blockLayout->addStretch(1);
    blockLayout->addLayout(column);
    blockLayout->addStretch(1);
    gridScroll = new FittingScrollArea;
    gridScroll->setObjectName("gridScroll");
    gridScroll->setFrameShape(QFrame::NoFrame);
    gridScroll->setWidgetResizable(true);
    gridScroll->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    gridScroll->setFocusPolicy(Qt::NoFocus);
    gridScroll->setWidget(block);
    gridScroll->setMinimumHeight(block->minimumSizeHint().height());
    gridScroll->setMaximumHeight(lblTitles->sizeHint().height() + 6 + gridArea->maximumHeight() +
                                 barHeight);

    auto* layout = new QVBoxLayout(this);
    layout->setMenuBar(menuBar);
    layout->setContentsMargins(16, 8, 16, 16);
    layout->setSpacing(6);
    layout->addWidget(gridScroll, 1000);
    layout->addSpacing(10);
    layout->addLayout(buttons);
    // Room the grid cannot use (it shows every row) goes below the buttons.
    layout->addStretch(1);

    session_.previewBMade();
    session_.attachFileScreen(
        this, {.skipQuestion = [&session] { return session.fileState().previewBClosing(); },
               .helpTopic = screenHelp::previewPartB});
    adjustSize();
}

void CellGridScreen::placeGridWindow()
{
    // Whole rows only: the window is as tall as the rows that fit, plus the designed 5.
    const int barHeight = horizontalScroll->sizeHint().height();
    const int room = gridArea->height() - barHeight - 2;
    const int fit =
        std::clamp((room - 5) / 20, std::min(geometry_.rows, 12), std::max(geometry_.rows, 0));
    const int winW = geometry_.childWidth();
    const int winH = geometry_.rowBoundary(fit) + 5;
    const int bar = verticalScroll->sizeHint().width();
    picGrid->setGeometry(0, 0, winW, winH);
    horizontalScroll->setGeometry(0, winH, winW, barHeight);
    verticalScroll->setGeometry(winW, 0, bar, winH);
    horizontalScroll->setMaximum(std::max(0, geometry_.childWidth() - winW));
    verticalScroll->setMaximum(std::max(0, geometry_.childHeight() - winH));
    horizontalScroll->setVisible(geometry_.childWidth() > winW);
    verticalScroll->setVisible(geometry_.childHeight() > winH);
}

void CellGridScreen::buildGrid()
{
    const SlopeProject& project = session_.project;
    const int n = projectCellCount(session_);
    geometry_ = gridGeometry(lblTitles->sizeHint().width(), n);
    texts_.assign(static_cast<size_t>(std::max(0, n)), {});
    picChild->setGeometry(0, 0, geometry_.childWidth(), geometry_.childHeight());
    // Drawn at the screen's resolution: at a scale factor of 2 the texts are as sharp as
    // the rest of the screen's, not doubled pixels.
    const qreal ratio = picChild->devicePixelRatioF();
    picChild->image = QImage(picChild->size() * ratio, QImage::Format_RGB32);
    picChild->image.setDevicePixelRatio(ratio);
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
    session_.preview.cells = std::vector<CellTexts>(static_cast<size_t>(std::max(0, n)));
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

QString CellGridScreen::gridText(int column, int row) const
{
    if (row < 0 || static_cast<size_t>(row) >= texts_.size() || column < 0 || column > 7)
        return {};
    return texts_[row][column];
}

void CellGridScreen::commitCurrent()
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
        if (session_.preview.cells && static_cast<size_t>(row_) < session_.preview.cells->size())
            (*session_.preview.cells)[static_cast<size_t>(row_)][static_cast<size_t>(column_ - 1)] =
                latin1(text);
        SlopeProject& project = session_.project;
        const size_t index = static_cast<size_t>(row_) + 1;
        if (index < project.cells.size())
            storeCellValue(project.cells[index], column_, latin1(text));
    }
}

void CellGridScreen::placeBox(int column, int row)
{
    column_ = column;
    row_ = row;
    const int x = geometry_.column[column];
    const int y = geometry_.rowBoundary(row);
    txtGridder->setGeometry(x + 1, y + 1, geometry_.column[column + 1] - x - 1,
                            geometry_.rowBoundary(row + 1) - y - 1);
    txtGridder->setText(gridText(column, row));
}

void CellGridScreen::moveToCell(int column, int row)
{
    commitCurrent();
    placeBox(column, row);
}

void CellGridScreen::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    if (session_.fileState().returnedFromResults()) {
        for (int r = 0; r < geometry_.rows; ++r)
            for (int c = 0; c <= 7; ++c)
                moveToCell(c, r);
    }
    cmdContinue->setFocus();
}

} // namespace vexa
