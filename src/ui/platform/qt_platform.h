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

    // Dialogs are centred over this window (the main window) when it is set.
    void setDialogParent(QWidget* parent) { parent_ = parent; }

    MessageButton message(const MessageRequest& request) override;
    std::optional<QString> openFileDialog(const FileDialogRequest& request) override;
    std::optional<QString> saveFileDialog(const FileDialogRequest& request) override;
    std::optional<PrintSetup> printDialog() override;
    void setClipboardText(const QString& text) override;
    QString clipboardText() override;
    void setClipboardImage(const QImage& image) override;
    void setClipboardImageAndText(const QImage& image, const QString& text) override;
    void showHelpContents() override;
    void showHelpSearch() override;
    void showHelpTopic(int topic) override;
    void processPendingEvents() override;
    QSize screenSize() override;

  private:
    HelpViewer& help();
    QWidget* dialogParent() const;

    QString helpFile_;
    QPointer<QWidget> parent_;
    std::unique_ptr<HelpViewer> help_;
    std::unique_ptr<QPrinterSurface> surface_;
};

// "desc|pattern|desc|pattern" to Qt's "desc (pattern);;desc (pattern)".
QString qtFilter(const QString& barFilter);
// vexa.hlp beside the executable (or in ../share/vexa for an installed program).
QString helpFileBesideExecutable();

} // namespace vexa
