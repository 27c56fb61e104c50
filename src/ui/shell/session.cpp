// The shared session: flags, plug-in points, reset, close command and confirmations.
#include "ui/shell/session.h"

#include "ui/shell/file_screen_filter.h"
#include "ui/shell/shell_texts.h"

#include <QAction>

namespace vexa {

Session::Session(Platform& platform, QObject* parent) : QObject(parent), platform_(platform)
{
    platform_.setAskerSource([this] { return askingWindow(); });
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
    if (!mainWindow_)
        return;
    for (QWidget* child : mainWindow_->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (!child->isWindow())
            child->setEnabled(enabled);
    for (QAction* action : mainWindow_->findChildren<QAction*>())
        action->setEnabled(enabled);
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
    if (flags.returnedFromResults)
        keptCells = std::move(project.cellTexts);
    project = SlopeProject{};
    project.currentPath = std::move(keptPath);
    project.cellTexts = std::move(keptCells);
    results.reset();
    pathDensity.reset();
    flags.backNavigated = false;
    for (auto& handler : resetHandlers_)
        handler();
    closingScreens_ = wasClosing;
}

bool Session::confirmClose(CloseTrigger trigger, bool extraSkip, bool flagsSpareQuestion)
{
    if ((flagsSpareQuestion && flags.closingWithoutQuestion()) || extraSkip || closingScreens_)
        return true;
    if (!platform_.ask(texts::closeTitle, texts::closeQuestion, texts::closeTopic))
        return false;
    bool& flag = trigger == CloseTrigger::Escape ? flags.closeByEscape : flags.closeByCloseBox;
    flag = true;
    if (!closeFile()) {
        // A cancelled save keeps the file open; the next close box must ask again.
        flag = false;
        return false;
    }
    return true;
}

} // namespace vexa
