// The seam's common side: every request names its asker, which is brought forward
// again when the box or dialog closes.
#include "ui/platform/platform.h"

#include <QTimer>

namespace vexa {

void bringForward(QWidget* window)
{
    if (!window)
        return;
    // Once the answer has been acted on: a screen the answer closes must not ask the
    // window manager for the keyboard on its way out, or the request can arrive after the
    // main window took it back, and the main window is then left without it.
    QTimer::singleShot(0, window, [window] {
        if (!window->isVisible())
            return;
        window->raise();
        window->activateWindow();
    });
}

namespace {
// Names the asker when the request does not, shows the box or dialog, then brings the
// asker forward again.
template <class Request, class Show> auto askedBy(QWidget* fallback, Request& request, Show show)
{
    if (!request.asker)
        request.asker = fallback;
    auto answer = show(request);
    bringForward(request.asker);
    return answer;
}
} // namespace

MessageButton Platform::message(MessageRequest request)
{
    return askedBy(defaultAsker(), request, [this](const auto& r) { return showMessage(r); });
}

std::optional<QString> Platform::openFileDialog(FileDialogRequest request)
{
    return askedBy(defaultAsker(), request, [this](const auto& r) { return showOpenDialog(r); });
}

std::optional<QString> Platform::saveFileDialog(FileDialogRequest request)
{
    return askedBy(defaultAsker(), request, [this](const auto& r) { return showSaveDialog(r); });
}

std::optional<PrintSetup> Platform::printDialog(PrintRequest request)
{
    return askedBy(defaultAsker(), request, [this](const auto& r) { return showPrintDialog(r); });
}

std::optional<TitleBlock> Platform::titleBlockDialog(TitleBlockRequest request)
{
    return askedBy(defaultAsker(), request,
                   [this](const auto& r) { return showTitleBlockDialog(r); });
}

} // namespace vexa
