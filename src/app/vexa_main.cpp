// The desktop program: one main window over one session.
#include "ui/platform/design_fonts.h"
#include "ui/platform/qt_platform.h"
#include "ui/screen_families.h"
#include "ui/shell/main_window.h"
#include "ui/shell/session.h"

#include <QApplication>
#include <QScreen>

#include <csignal>

int main(int argc, char** argv)
{
    // Under a file-size limit a save then fails with the save error and keeps the old
    // file, instead of the signal killing the program and losing the changes.
    std::signal(SIGXFSZ, SIG_IGN);
    QApplication app(argc, argv);
    QApplication::setApplicationName("VEXA");
    vexa::installDesignFontSubstitutes();

    vexa::QtPlatform platform;
    vexa::Session session(platform);
    vexa::installScreenFamilies(session);
    vexa::MainWindow window(session);
    platform.setDialogParent(&window);
    // Without a window manager "maximised" means nothing; fill the screen ourselves.
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        window.setGeometry(screen->availableGeometry());
    window.showMaximized();
    return app.exec();
}
