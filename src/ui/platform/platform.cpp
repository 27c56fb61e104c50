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

MessageButton Platform::message(MessageRequest request)
{
    if (!request.asker)
        request.asker = defaultAsker();
    const MessageButton pressed = showMessage(request);
    bringForward(request.asker);
    return pressed;
}

std::optional<QString> Platform::openFileDialog(FileDialogRequest request)
{
    if (!request.asker)
        request.asker = defaultAsker();
    auto chosen = showOpenDialog(request);
    bringForward(request.asker);
    return chosen;
}

std::optional<QString> Platform::saveFileDialog(FileDialogRequest request)
{
    if (!request.asker)
        request.asker = defaultAsker();
    auto chosen = showSaveDialog(request);
    bringForward(request.asker);
    return chosen;
}

std::optional<PrintSetup> Platform::printDialog(PrintRequest request)
{
    if (!request.asker)
        request.asker = defaultAsker();
    auto setup = showPrintDialog(request);
    bringForward(request.asker);
    return setup;
}

} // namespace vexa
