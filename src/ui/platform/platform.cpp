// The seam's common side: every request names its asker, which is brought forward
// again when the box or dialog closes.
#include "ui/platform/platform.h"

namespace vexa {

void bringForward(QWidget* window)
{
    if (!window || !window->isVisible())
        return;
    window->raise();
    window->activateWindow();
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
