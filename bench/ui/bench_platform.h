// What the desktop benchmarks share: a platform that shows nothing and the main() that
// runs them on the offscreen platform.
#pragma once

#include "ui/platform/platform.h"

#include <QApplication>
#include <benchmark/benchmark.h>

namespace vexa {

// Answers nothing: the benchmarks show no message box.
class BenchPlatform : public Platform
{
  public:
    void setClipboardText(const QString&) override {}
    QString clipboardText() override { return {}; }
    void setClipboardImage(const QImage&) override {}
    void setClipboardImageAndText(const QImage&, const QString&) override {}
    void showHelpContents() override {}
    void showHelpSearch() override {}
    void showHelpTopic(int) override {}
    void processPendingEvents() override { QCoreApplication::processEvents(); }
    QSize screenSize() override { return {1600, 1000}; }

  protected:
    MessageButton showMessage(const MessageRequest&) override { return MessageButton::No; }
    std::optional<QString> showOpenDialog(const FileDialogRequest&) override { return {}; }
    std::optional<QString> showSaveDialog(const FileDialogRequest&) override { return {}; }
    std::optional<PrintSetup> showPrintDialog(const PrintRequest&) override { return {}; }
    std::optional<TitleBlock> showTitleBlockDialog(const TitleBlockRequest&) override { return {}; }
};

inline int runDesktopBenchmarks(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

} // namespace vexa
