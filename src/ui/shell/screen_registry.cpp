// Making, finding and closing the screens of the open file.
#include "ui/shell/screen_registry.h"

#include "ui/shell/session.h"

namespace vexa {

namespace {
constexpr const char* kClosedProperty = "vexaClosedWithFile";
}

QWidget* ScreenRegistry::make(const Key& key)
{
    Slot& s = slot(key);
    if (s.screen && !isClosed(s.screen))
        return s.screen;
    // A closed one would otherwise stay beside the new one until the event loop runs.
    delete s.screen.data();
    Q_ASSERT(s.factory);
    QWidget* w = s.factory();
    // Owned by the main window: it stays above it, with a window manager too.
    if (QWidget* main = session_.mainWindow(); main && w->isWindow() && !w->parentWidget())
        w->setParent(main, w->windowFlags());
    s.screen = w;
    for (const auto& wire : s.wiring)
        wire(w);
    return w;
}

QWidget* ScreenRegistry::find(const Key& key) const
{
    const auto it = slots_.find(key);
    if (it == slots_.end() || isClosed(it->second.screen))
        return nullptr;
    return it->second.screen;
}

void ScreenRegistry::closeLater(QWidget* screen)
{
    if (!screen || isClosed(screen))
        return;
    screen->setProperty(kClosedProperty, true);
    screen->close();
    screen->deleteLater();
}

bool ScreenRegistry::isClosed(const QWidget* screen)
{
    return screen && screen->property(kClosedProperty).toBool();
}

void ScreenRegistry::deleteAll()
{
    for (auto& [key, s] : slots_) {
        delete s.screen.data();
        s.screen = nullptr;
    }
}

void showScreen(QWidget* screen)
{
    screen->show();
    screen->raise();
    screen->activateWindow();
}

} // namespace vexa
