// The shared session: the file state, plug-in points, reset, close command and confirmations.
#include "ui/shell/session.h"

#include "ui/shell/file_screen_filter.h"
#include "ui/shell/menu_keys_filter.h"
#include "ui/shell/shell_texts.h"

#include <QCoreApplication>

namespace vexa {

Session::Session(Platform& platform, QObject* parent) : QObject(parent), platform_(platform)
{
    platform_.setAskerSource([this] { return askingWindow(); });
    // Every box of the program, those of the dialogs too.
    if (QCoreApplication* app = QCoreApplication::instance())
        app->installEventFilter(new MenuKeysFilter(this));
}

Session::~Session()
{
    deleteScreens();
    platform_.setAskerSource({});
}

void Session::deleteScreens()
{
    const bool wasClosing = closingScreens_;
    closingScreens_ = true;
    screens_.deleteAll();
    closingScreens_ = wasClosing;
}

void Session::setMainWindow(QWidget* window)
{
    mainWindow_ = window;
}

QWidget* Session::frontScreen() const
{
    if (frontScreen_ && frontScreen_->isVisible())
        return frontScreen_;
    // The last attached screen still on view.
    for (auto it = fileScreens_.rbegin(); it != fileScreens_.rend(); ++it)
        if (*it && (*it)->isVisible())
            return *it;
    return nullptr;
}

QWidget* Session::askingWindow() const
{
    if (QWidget* front = frontScreen())
        return front;
    return mainWindow_;
}

void Session::screenShownOrActivated(QWidget* window)
{
    frontScreen_ = window;
}

void Session::screenHidden(QWidget* window)
{
    if (frontScreen_ == window)
        frontScreen_ = nullptr;
}

void Session::setMainWindowEnabled(bool enabled)
{
    mainWindowEnabled_ = enabled;
    emit mainWindowEnabledChanged(enabled);
}

void Session::updateMainWindowEnabled()
{
    bool anyShown = false;
    for (const auto& w : fileScreens_)
        anyShown = anyShown || (w && w->isVisible());
    setMainWindowEnabled(!anyShown);
}

void Session::addResetHandler(std::function<void()> handler)
{
    resetHandlers_.push_back(std::move(handler));
}

void Session::addCloseFileHandler(std::function<void()> handler)
{
    closeFileHandlers_.push_back(std::move(handler));
}

namespace {
constexpr const char* kPlacedProperty = "vexaPlaced";
}

QSize Session::windowArea()
{
    // A title bar and borders as window managers draw them, with room to spare.
    constexpr int kFrameWidth = 8;
    constexpr int kFrameHeight = 36;
    return platform_.availableScreenSize() - QSize(kFrameWidth, kFrameHeight);
}

void Session::centreHorizontally(QWidget* window)
{
    const QSize screen = platform_.screenSize();
    const int left = (screen.width() - window->frameGeometry().width()) / 2;
    // The first time, the top is ours to choose: the middle of the screen.
    const int top = window->property(kPlacedProperty).toBool()
                        ? window->y()
                        : std::max(0, (screen.height() - window->frameGeometry().height()) / 2);
    window->setProperty(kPlacedProperty, true);
    window->move(left, top);
}

void Session::keepDesignedTop(QWidget* window)
{
    window->setProperty(kPlacedProperty, true);
}

void Session::attachFileScreen(QWidget* window, FileScreenOptions options)
{
    new FileScreenFilter(*this, window, std::move(options));
    fileScreens_.push_back(window);
}

void Session::reset()
{
    const bool wasClosing = closingScreens_;
    closingScreens_ = true;
    std::string keptPath = project.currentPath;
    std::vector<CellTexts> keptCells;
    if (fileState_.returnedFromResults())
        keptCells = std::move(project.cellTexts);
    project = SlopeProject{};
    project.currentPath = std::move(keptPath);
    project.cellTexts = std::move(keptCells);
    results.reset();
    // A return from the results keeps the input on the screens, and with it what it is
    // compared with on close.
    if (!fileState_.returnedFromResults())
        savedInput_.reset();
    resultPagesModel = ResultPagesModel{};
    resultsUnsaved = false;
    pathDensity.reset();
    fileState_.inputReset();
    for (auto& handler : resetHandlers_)
        handler();
    closingScreens_ = wasClosing;
}

bool Session::confirmClose(CloseTrigger trigger, bool extraSkip, bool stateSparesQuestion)
{
    if ((stateSparesQuestion && fileState_.closingWithoutQuestion()) || extraSkip ||
        closingScreens_)
        return true;
    if (!platform_.ask(texts::closeTitle, texts::closeQuestion, texts::closeTopic))
        return false;
    // A cancelled save keeps the file open, and the next close box asks again.
    beginClose(trigger == CloseTrigger::Escape ? FileState::CloseReason::Escape
                                               : FileState::CloseReason::CloseBox);
    return closeFile();
}

void Session::returnToPreview(const std::function<void()>& showPreview)
{
    fileState_.returnToPreview();
    reset();
    showPreview();
    fileState_.previewReturned();
}

} // namespace vexa
