// The report's title block: the Qt dialog shows what was remembered, gives what was typed
// on OK and nothing on Cancel, and the settings keep the last block between sessions.
#include "ui/platform/qt_platform.h"
#include "ui/report/remembered_title_block.h"

#include <QApplication>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

using namespace vexa;

namespace {

QLineEdit* field(QWidget* dialog, const char* name)
{
    auto* edit = dialog->findChild<QLineEdit*>(QLatin1String(name));
    EXPECT_TRUE(edit) << name;
    return edit;
}

TEST(TitleBlockDialog, ShowsTheProposedFieldsAndGivesTheTypedOnesOnOk)
{
    QtPlatform platform;
    QWidget asker;
    asker.show();
    QTimer::singleShot(0, [&] {
        QWidget* dialog = QApplication::activeModalWidget();
        ASSERT_TRUE(dialog);
        EXPECT_EQ(dialog->objectName(), "frmTitleBlock");
        EXPECT_EQ(field(dialog, "txtProject")->text(), "Route 12");
        EXPECT_EQ(field(dialog, "txtChecker")->text(), "B. Lane");
        field(dialog, "txtSite")->clear();
        QTest::keyClicks(field(dialog, "txtSite"), "Sta. 112+40");
        QTest::keyClicks(field(dialog, "txtClient"), "County Roads");
        dialog->findChild<QPushButton*>("cmdOK")->click();
    });
    const std::optional<TitleBlock> block =
        platform.titleBlockDialog({{"Route 12", "old", "", "A. Moss", "B. Lane"}, &asker});
    ASSERT_TRUE(block);
    EXPECT_EQ(block->project, "Route 12");
    EXPECT_EQ(block->site, "Sta. 112+40");
    EXPECT_EQ(block->client, "County Roads");
    EXPECT_EQ(block->engineer, "A. Moss");

    QTimer::singleShot(0, [] {
        QWidget* dialog = QApplication::activeModalWidget();
        ASSERT_TRUE(dialog);
        dialog->findChild<QPushButton*>("cmdCancel")->click();
    });
    EXPECT_FALSE(platform.titleBlockDialog({{}, &asker}));
}

TEST(TitleBlockDialog, TheLastBlockIsRememberedInTheUsersSettings)
{
    QTemporaryDir config;
    qputenv("XDG_CONFIG_HOME", config.path().toUtf8());
    EXPECT_EQ(rememberedTitleBlock().project, "");
    rememberTitleBlock({"Route 12", "Sta. 112+40", "County", "A. Moss", "B. Lane"});
    const TitleBlock back = rememberedTitleBlock();
    EXPECT_EQ(back.project, "Route 12");
    EXPECT_EQ(back.site, "Sta. 112+40");
    EXPECT_EQ(back.client, "County");
    EXPECT_EQ(back.engineer, "A. Moss");
    EXPECT_EQ(back.checker, "B. Lane");
    EXPECT_TRUE(QFile::exists(config.filePath("VEXA/vexa.conf")));
}

} // namespace
