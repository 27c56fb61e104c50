// The slope profile view: layout, the run's drawing, the counter and the keys.
#include "ui/slopeview/slope_profile_view.h"
#include "ui/platform/path_names.h"

#include "model/unit_system.h"
#include "ui/platform/printer_surface.h"
#include "ui/printing/print_job.h"
#include "ui/shell/screen_help_topics.h"
#include "ui/shell/session.h"
#include "ui/slopeview/barrier_drawing.h"
#include "ui/slopeview/profile_drawing.h"
#include "ui/slopeview/slope_image_output.h"

#include <QApplication>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QStyle>

namespace vexa {
namespace {

const QColor kTeal(0, 130, 130);
// Repaint at most once per display frame.
constexpr qint64 kFrameNanoseconds = 1'000'000'000 / 60;

QFont plotFont()
{
    return QFont("Arial", 8);
}
QFont condensedFont()
{
    return QFont("Abadi MT Condensed Light", 8);
}

} // namespace

SlopeProfileView::SlopeProfileView(Session& session, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint),
      session_(session)
{
    setObjectName("frmSlopeProfile");
    setWindowTitle("Slope Profile");
    QPalette pal = palette();
    pal.setColor(QPalette::Window, kTeal);
    pal.setColor(QPalette::WindowText, kTeal);
    setPalette(pal);
    setAutoFillBackground(true);

    picSlopeProfile = new SlopePlotArea(this);
    picRocks = new RockCounterBox(this);
    txtScale = new QLineEdit(this);
    txtScale->setObjectName("txtScale");
    txtScale->setReadOnly(true);
    txtScale->setFrame(false);
    txtScale->setFocusPolicy(Qt::NoFocus);
    txtScale->setFont(condensedFont());
    QPalette scalePal = txtScale->palette();
    scalePal.setColor(QPalette::Base, kTeal);
    scalePal.setColor(QPalette::Text, Qt::black);
    txtScale->setPalette(scalePal);

    auto makeButton = [this](const char* name, const char* text) {
        auto* b = new QPushButton(text, this);
        b->setObjectName(name);
        b->setEnabled(false);
        b->setVisible(false);
        // Enter on a focused button presses it, as Space does.
        b->setAutoDefault(true);
        // The style's faint focus tint is lost on the teal: a thick light frame shows it.
        b->setStyleSheet(QStringLiteral(
            "QPushButton { background: #efefef; color: black; border: 2px solid #404040;"
            " border-radius: 3px; padding: 5px 12px; }"
            "QPushButton:focus { border: 4px solid #ffd200; padding: 3px 10px; }"
            "QPushButton:pressed { background: #c8c8c8; }"));
        return b;
    };
    cmdResults = makeButton("cmdResults", "View Results");
    cmdPrint = makeButton("cmdPrint", "Print Slope Profile Image");
    cmdSave = makeButton("cmdSave", "Save Slope Profile Image");
    connect(cmdResults, &QPushButton::clicked, this, &SlopeProfileView::viewResults);
    connect(cmdSave, &QPushButton::clicked, this, &SlopeProfileView::saveImage);
    connect(cmdPrint, &QPushButton::clicked, this, &SlopeProfileView::printImage);

    Session::FileScreenOptions options;
    options.handleEscape = false; // Esc means "end the run" while the rocks roll
    options.centreHorizontally = false;
    options.helpTopic = screenHelp::slopeView;
    session_.attachFileScreen(this, options);

    layoutControls();
    setScaleText();
}

void SlopeProfileView::layoutControls()
{
    // The whole room the screen leaves, less the window manager's title bar.
    const QSize area = session_.windowArea();
    move(0, 0);
    resize(std::max(100, area.width()), std::max(100, area.height()));

    const QSizeF u = picRocks->unitSize();
    const int boxWidth = static_cast<int>(1.2 * u.width());
    const int boxHeight = static_cast<int>(5 * u.height());
    int buttonWidth = 200;
    for (QPushButton* b : {cmdResults, cmdPrint, cmdSave})
        buttonWidth = std::max(buttonWidth, b->sizeHint().width() + 24);
    // The plot is a square at the left, as tall as the window unless that would leave
    // the counter and the buttons too little room on its right.
    constexpr int kMargin = 16;
    const int rightNeeded = std::max(boxWidth, buttonWidth) + 2 * kMargin;
    const int side = std::max(50, std::min(height(), width() - rightNeeded));
    picSlopeProfile->setGeometry(0, 0, side, side);
    picSlopeProfile->clear(QSize(side, side));

    const int rightLeft = side;
    const int rightWidth = std::max(0, width() - side);
    const int boxLeft = rightLeft + (rightWidth - boxWidth) / 2;
    const int boxTop = height() / 8;
    picRocks->setGeometry(boxLeft, boxTop, boxWidth, boxHeight);

    const int scaleHeight = QFontMetrics(txtScale->font()).height() + 4;
    // As wide as the counter when a long division would not fit the designed width.
    txtScale->setGeometry(boxLeft, boxTop + boxHeight + 12, std::max(2175 / 15, boxWidth),
                          scaleHeight);

    int top = boxTop + boxHeight + scaleHeight + 48;
    for (QPushButton* b : {cmdResults, cmdPrint, cmdSave}) {
        const int h = std::max(b->sizeHint().height(), 30);
        b->setGeometry(rightLeft + (rightWidth - buttonWidth) / 2, top, buttonWidth, h);
        top += h + kMargin;
    }
}

void SlopeProfileView::setScaleText()
{
    const bool metric = unitCode(session_.project.specifications.units) == 'M';
    txtScale->setText(scaleText(window_.division(), metric, false));
}

void SlopeProfileView::setButtonsShown(bool shown)
{
    for (QPushButton* b : {cmdResults, cmdPrint, cmdSave}) {
        b->setVisible(shown);
        b->setEnabled(shown);
    }
}

void SlopeProfileView::runStarting(const QString& caption, int firstCell, int lastCell)
{
    caption_ = caption;
    setWindowTitle(caption);
    resultsReady_ = false;
    // An Esc from before (in image viewing) is no request to end this run.
    endRequested_ = false;
    setButtonsShown(false);
    picRocks->setVisible(true);
    picRocks->clearCounter();
    const SlopeProject& project = session_.project;
    window_ = computeViewWindow(project.cells, firstCell, lastCell);
    setScaleText();
    if (!isVisible()) {
        showScreen(this);
    }

    picSlopeProfile->clear(picSlopeProfile->size());
    const PlotScale scale = screenPlotScale(window_);
    picSlopeProfile->setScale(scale);

    const ProfileInput input = profileInputOf(project);
    ProfileStyle style;
    style.font = plotFont();
    style.condensedFont = condensedFont();
    Platform& platform = session_.platform();
    style.onMismatch = [&platform] {
        platform.error("Begin X and End X (from previous cell) values do not match.", 155);
    };
    if (scale.usable() && window_.firstCell >= 1) {
        QPainter painter(&picSlopeProfile->image());
        painter.setRenderHint(QPainter::TextAntialiasing);
        UserCanvas canvas(painter,
                          QRectF(QPointF(0, 0), picSlopeProfile->image().deviceIndependentSize()),
                          scale);
        drawProfile(canvas, input, window_, style);
    }
    if (scale.usable() && window_.firstCell >= 1 && session_.design && input.cells)
        picSlopeProfile->setOverlay(barrierOverlay(picSlopeProfile->image(), scale, *input.cells,
                                                   session_.design->barriers, window_));
    // The first frame comes with the first rock due on screen (a newly shown window also
    // paints at the first event-processing point), not at once: a short run would
    // otherwise pay for two full frames.
    sinceRepaint_.start();
}

void SlopeProfileView::repaintNow()
{
    // A synchronous repaint paints every widget of the window awaiting it: one paint and
    // flush brings the counter and the plot on screen together.
    picRocks->update();
    if (!picSlopeProfile->repaintChanged())
        picRocks->repaint();
    sinceRepaint_.start();
}

void SlopeProfileView::showRunTotals()
{
    picRocks->setTotals(numberOfRocks_);
    picRocks->update();
}

void SlopeProfileView::rockFinished()
{
    repaintIfDue();
}

void SlopeProfileView::repaintIfDue()
{
    // The display shows at most one frame per 1/60 s: asking for more only slows the run.
    if (!sinceRepaint_.isValid() || sinceRepaint_.nsecsElapsed() >= kFrameNanoseconds)
        repaintNow();
}

void SlopeProfileView::pendingEventsProcessed()
{
    repaintIfDue();
}

bool SlopeProfileView::confirmEnd()
{
    const bool yes = session_.platform().message({"Escape", "Do you wish to end this simulation?",
                                                  MessageIcon::Question, MessageButtons::YesNo,
                                                  0}) == MessageButton::Yes;
    if (!yes) {
        endRequested_ = false;
        // The Esc no longer spares the close box its question.
        session_.cancelClose();
    }
    return yes;
}

void SlopeProfileView::runComplete()
{
    setButtonsShown(true);
    resultsReady_ = true;
    repaintNow();
    cmdResults->setFocus();
}

void SlopeProfileView::showImage(const QImage& image)
{
    picRocks->setVisible(false);
    setButtonsShown(false);
    caption_.clear();
    resultsReady_ = false;
    setScaleText();
    picSlopeProfile->setImage(image);
    setWindowTitle("Slope Profile");
    showScreen(this);
}

void SlopeProfileView::keyPressEvent(QKeyEvent* event)
{
    if (event->key() != Qt::Key_Escape) {
        QWidget::keyPressEvent(event);
        return;
    }
    // Before the results are ready (during a run, and in image viewing) Esc closes
    // nothing: it asks the run to end, and the close box then closes without a question.
    if (!resultsReady_) {
        endRequested_ = true;
        session_.beginClose(FileState::CloseReason::Button);
        return;
    }
    if (session_.confirmClose(Session::CloseTrigger::Escape))
        hide();
}

void SlopeProfileView::viewResults()
{
    emit viewResultsRequested();
    hide();
}

void SlopeProfileView::saveImage()
{
    const std::optional<QString> path = session_.saveAs(SaveFileKind::Image);
    if (!path)
        return;
    const FileOutcome outcome = writeBitmapFile(picSlopeProfile->image(), *path);
    if (const auto m = fileErrorMessage(FileErrorTable::Writer, outcome.condition))
        session_.platform().error(m->message, m->helpTopic, m->title);
}

void SlopeProfileView::printImage()
{
    const PrintedProfileInput input = printedInput();
    int copy = 0;
    runPrintJob(
        session_, "Printing Slope Profile",
        [&input, &copy](PrinterSurface& surface) {
            // A drawing fills its page: every further copy takes a page of its own.
            if (copy++ > 0 && !surface.newPage())
                return;
            QPainter* painter = surface.painter();
            if (!painter)
                return;
            const QPaintDevice& device = surface.device();
            drawPrintedSlopeProfile(*painter, QRectF(0, 0, device.width(), device.height()), input);
        },
        QStringLiteral("slope-profile"));
}

PrintedProfileInput SlopeProfileView::printedInput() const
{
    PrintedProfileInput input;
    input.project = &session_.project;
    input.window = window_;
    input.caption = caption_;
    input.filePath = pathText(session_.project.currentPath);
    input.numberOfRocks = numberOfRocks_;
    input.screenPlotSize = picSlopeProfile->image().deviceIndependentSize().toSize();
    return input;
}

PrintedProfileInput SlopeProfileView::printedInputWithPaths() const
{
    PrintedProfileInput input = printedInput();
    input.paths = picSlopeProfile->paths().image();
    input.pathScale = picSlopeProfile->paths().scale();
    return input;
}

// --- SlopeViewObserver ---

SlopeViewObserver::SlopeViewObserver(Session& session, SlopeProfileView* view)
    : session_(session), view_(view), plot_(view ? view->picSlopeProfile : nullptr)
{
    closedConnection_ =
        QObject::connect(&session, &Session::fileClosed, [this] { closed_ = true; });
}

SlopeViewObserver::~SlopeViewObserver()
{
    QObject::disconnect(closedConnection_);
}

void SlopeViewObserver::runStarting(const std::string& caption, int firstCell, int lastCell)
{
    if (view_)
        view_->runStarting(pathText(caption), firstCell, lastCell);
}

void SlopeViewObserver::rockStarting(int rock, int numberOfRocks)
{
    view_->rockStarting(rock, numberOfRocks);
    plot_ = view_->picSlopeProfile;
}

void SlopeViewObserver::rockFinished()
{
    view_->rockFinished();
}

void SlopeViewObserver::processPendingEvents()
{
    session_.platform().processPendingEvents();
    if (view_ && !closed_)
        view_->pendingEventsProcessed();
}

bool SlopeViewObserver::fileClosed()
{
    return closed_ || !view_;
}

bool SlopeViewObserver::endRequested()
{
    return view_ && view_->endRequested();
}

bool SlopeViewObserver::confirmEnd()
{
    const bool yes = view_ ? view_->confirmEnd() : true;
    // A file closed while the question was open ends the run too.
    return yes || closed_ || !view_;
}

void SlopeViewObserver::runComplete(const RunResults&)
{
    if (view_)
        view_->runComplete();
}

} // namespace vexa
