// The desktop program: one main window over one session.
#include "ui/platform/design_fonts.h"
#include "ui/platform/qt_platform.h"
#include "ui/shell/main_window.h"
#include "ui/shell/screen_families.h"
#include "ui/shell/session.h"

#include <QApplication>
#include <QScreen>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName("VEXA");
    vexa::installDesignFontSubstitutes();

    vexa::QtPlatform platform;
    vexa::Session session(platform);
    vexa::installScreenFamilies(session);
    vexa::frmMainWindow window(session);
    platform.setDialogParent(&window);
    // Without a window manager "maximised" means nothing; fill the screen ourselves.
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        window.setGeometry(screen->availableGeometry());
    window.showMaximized();
    return app.exec();
}
