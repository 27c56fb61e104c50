// Deferred closing of the run's screens.
#include "ui/setup/screen_lifetime.h"

#include <QGuiApplication>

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

void showScreen(QWidget* screen)
{
    screen->show();
    // The offscreen platform of the tests has no stacking and says so on every raise.
    if (QGuiApplication::platformName() != QLatin1String("offscreen")) {
        screen->raise();
        screen->activateWindow();
    }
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
