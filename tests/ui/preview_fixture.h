// A session with the preview, setup and slope view screens installed, and small input
// files written into a temporary folder.
#pragma once

#include "ui/preview/install_preview.h"
#include "ui/preview/preview_header_screen.h"
#include "ui/preview/cell_grid_screen.h"
#include "ui/setup/dimensions_screen.h"
#include "ui/setup/install_setup.h"
#include "ui/setup/rock_specifications_screen.h"
#include "ui/shell/session.h"
#include "ui/slopeview/install_slopeview.h"
#include "ui/slopeview/slope_profile_view.h"
#include "ui/support/find_control.h"
#include "ui/support/scripted_platform.h"

#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace vexa::test {

class RunScreensTest : public ::testing::Test
{
  protected:
    RunScreensTest()
    {
        platform.setScreenSize({1280, 1000});
        installPreviewScreens(session);
        installSetupScreens(session);
        installSlopeViewScreens(session);
    }

    // A falling slope of n cells 10 ft wide, each 10 ft lower, from (0, 200).
    QString writeSlope(const QString& name, int n, const QString& header = {})
    {
        QByteArray text = header.isEmpty()
                              ? QStringLiteral("\"U.S.\",%1,5,\"\",\"\",200,210,\"test slope\"\r\n")
                                    .arg(n)
                                    .toLatin1()
                              : header.toLatin1() + "\r\n";
        for (int i = 0; i < n; ++i)
            text += QStringLiteral("1,.8,.3,%1,%2,%3,%4\r\n")
                        .arg(10 * i)
                        .arg(200 - 10 * i)
                        .arg(10 * (i + 1))
                        .arg(200 - 10 * (i + 1))
                        .toLatin1();
        return writeFile(name, text);
    }

    QString writeFile(const QString& name, const QByteArray& bytes)
    {
        const QString path = dir.filePath(name);
        QFile f(path);
        f.open(QIODevice::WriteOnly);
        f.write(bytes);
        return path;
    }

    PreviewHeaderScreen* open(const QString& path)
    {
        EXPECT_TRUE(session.openPath(path));
        return session.screens().existing<PreviewHeaderScreen>();
    }

    CellGridScreen* partB() { return session.screens().existing<CellGridScreen>(); }
    RockSpecificationsScreen* rockScreen()
    {
        return session.screens().existing<RockSpecificationsScreen>();
    }
    DimensionsScreen* dimensions() { return session.screens().existing<DimensionsScreen>(); }
    SlopeProfileView* view() { return session.screens().existing<SlopeProfileView>(); }

    // Opens the file and goes on to the rock specifications screen.
    void openToRockScreen(const QString& path)
    {
        PreviewHeaderScreen* a = open(path);
        ASSERT_NE(a, nullptr);
        control<QPushButton>(a, "cmdContinue")->click();
        ASSERT_NE(partB(), nullptr);
        control<QPushButton>(partB(), "cmdContinue")->click();
        ASSERT_NE(rockScreen(), nullptr);
        ASSERT_TRUE(rockScreen()->isVisible());
    }

    static void flushDeletes()
    {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    QTemporaryDir dir;
    ScriptedPlatform platform;
    Session session{platform};
};

} // namespace vexa::test
