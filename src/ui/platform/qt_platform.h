// The desktop program's platform: Qt message boxes, file and print dialogs, the
// clipboard and the help viewer.
#pragma once

#include "ui/platform/platform.h"
#include "ui/platform/printer_surface.h"

#include <QPointer>
#include <QWidget>

#include <memory>

namespace vexa {

class HelpViewer;

class QtPlatform : public Platform
{
  public:
    // helpFile: the vexa.hlp to show; by default the one beside the executable.
    explicit QtPlatform(QString helpFile = {});
    ~QtPlatform() override;

    // The parent of a box or dialog whose asker is gone or hidden (the main window).
    void setDialogParent(QWidget* parent) { parent_ = parent; }

    void setClipboardText(const QString& text) override;
    QString clipboardText() override;
    void setClipboardImage(const QImage& image) override;
    void setClipboardImageAndText(const QImage& image, const QString& text) override;
    void showHelpContents() override;
    void showHelpSearch() override;
    void showHelpTopic(int topic) override;
    void processPendingEvents() override;
    QSize screenSize() override;

  protected:
    MessageButton showMessage(const MessageRequest& request) override;
    std::optional<QString> showOpenDialog(const FileDialogRequest& request) override;
    std::optional<QString> showSaveDialog(const FileDialogRequest& request) override;
    std::optional<PrintSetup> showPrintDialog(const PrintRequest& request) override;
    std::optional<TitleBlock> showTitleBlockDialog(const TitleBlockRequest& request) override;

  private:
    HelpViewer& help();
    QWidget* dialogParent(QWidget* asker) const;

    QString helpFile_;
    QPointer<QWidget> parent_;
    std::unique_ptr<HelpViewer> help_;
    std::unique_ptr<QPrinterSurface> surface_;
    // The last print went to a file: the next one proposes a file again.
    bool lastPrintToFile_ = false;
};

// "desc|pattern|desc|pattern" to Qt's "desc (pattern);;desc (pattern)".
QString qtFilter(const QString& barFilter);
// vexa.hlp beside the executable (or in ../share/vexa for an installed program).
QString helpFileBesideExecutable();

} // namespace vexa
