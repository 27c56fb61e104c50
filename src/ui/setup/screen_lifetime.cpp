// Deferred closing of the run's screens.
#include "ui/setup/screen_lifetime.h"

namespace vexa {
namespace {
constexpr const char* kClosedProperty = "vexaClosedWithFile";
}

void closeScreenLater(QWidget* screen)
{
    if (!screen || isClosedScreen(screen))
        return;
    screen->setProperty(kClosedProperty, true);
    screen->close();
    screen->deleteLater();
}

bool isClosedScreen(const QWidget* screen)
{
    return screen && screen->property(kClosedProperty).toBool();
}

QWidget* liveExistingScreen(Session& session, const char* name)
{
    QWidget* w = session.existingScreen(name);
    return isClosedScreen(w) ? nullptr : w;
}

QWidget* liveScreen(Session& session, const char* name)
{
    QWidget* w = session.existingScreen(name);
    if (isClosedScreen(w))
        delete w;
    return session.screen(name);
}

} // namespace vexa
