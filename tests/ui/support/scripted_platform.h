// The platform of GUI tests: dialogs answer from a queue, every call is recorded, and
// a dialog with no answer queued for it fails the test at once.
#pragma once

#include "ui/platform/platform.h"
#include "ui/platform/printer_surface.h"

#include <QPointer>
#include <QStringList>
#include <QWidget>

#include <deque>
#include <memory>
#include <vector>

namespace vexa::test {

enum class CallKind {
    Message,
    OpenFile,
    SaveFile,
    Print,
    HelpContents,
    HelpSearch,
    HelpTopic,
    ClipboardText,
    ClipboardImage,
    ClipboardImageAndText,
    TitleBlock
};

struct PlatformCall
{
    explicit PlatformCall(CallKind k) : kind(k) {}
    CallKind kind;
    MessageRequest message;              // for Message
    FileDialogRequest dialog;            // for OpenFile and SaveFile
    PrintRequest print;                  // for Print
    vexa::TitleBlock proposedTitleBlock; // for TitleBlock
    // The window the box or dialog belongs to.
    QPointer<QWidget> asker;
    int helpTopic = 0;     // for HelpTopic
    QString clipboardText; // for ClipboardText and ClipboardImageAndText
    QImage clipboardImage; // for ClipboardImage and ClipboardImageAndText
};

class ScriptedPlatform : public Platform
{
  public:
    ScriptedPlatform();
    ~ScriptedPlatform() override;

    // --- Answers, taken in order; each must meet a call of its kind ---
    void answerMessage(MessageButton button);
    void answerOpen(const QString& path); // the open dialog chooses path
    void answerSave(const QString& path); // the save dialog chooses path
    void cancelOpen();
    void cancelSave();
    // The print dialog says `copies` for a real printer; the document is caught as a PDF
    // at pdfPath for the test to read (a file in the temporary folder when empty).
    void answerPrint(int copies, const QString& pdfPath = {});
    // The user picks the PDF file printer and the file `path`.
    void answerPrintToFile(int copies, const QString& path);
    // The user picks the PDF file printer and keeps the name the dialog proposed.
    void answerPrintToProposedFile(int copies);
    void cancelPrint();
    // The title block dialog is closed with OK and these fields, or cancelled.
    void answerTitleBlock(const vexa::TitleBlock& block);
    void cancelTitleBlock();
    // Runs `step` when the next dialog of any kind is shown, before it is answered
    // (e.g. to look at the screen behind a message box).
    void onNextCall(std::function<void(const PlatformCall&)> step);

    bool allAnswersUsed() const { return answers_.empty(); }
    int pendingAnswers() const { return static_cast<int>(answers_.size()); }

    // --- What was asked ---
    const std::vector<PlatformCall>& calls() const { return calls_; }
    std::vector<MessageRequest> messages() const;
    // The last message box; fails the test when there was none.
    MessageRequest lastMessage() const;
    QStringList messageTexts() const;
    std::vector<FileDialogRequest> saveDialogs() const;
    std::vector<FileDialogRequest> openDialogs() const;
    std::vector<PrintRequest> printDialogs() const;
    int printDialogCount() const;
    void clearCalls() { calls_.clear(); }
    // The last print document handed out (nullptr before the first).
    QPrinterSurface* lastPrintSurface() const { return surface_.get(); }
    QString lastPrintPath() const { return printPath_; }

    void setScreenSize(QSize size) { screen_ = size; }

    // --- Platform ---
    void setClipboardText(const QString& text) override;
    QString clipboardText() override { return clipboard_; }
    void setClipboardImage(const QImage& image) override;
    void setClipboardImageAndText(const QImage& image, const QString& text) override;
    void showHelpContents() override;
    void showHelpSearch() override;
    void showHelpTopic(int topic) override;
    void processPendingEvents() override;
    QSize screenSize() override { return screen_; }

  protected:
    MessageButton showMessage(const MessageRequest& request) override;
    std::optional<QString> showOpenDialog(const FileDialogRequest& request) override;
    std::optional<QString> showSaveDialog(const FileDialogRequest& request) override;
    std::optional<PrintSetup> showPrintDialog(const PrintRequest& request) override;
    std::optional<vexa::TitleBlock> showTitleBlockDialog(const TitleBlockRequest& request) override;

  private:
    struct Answer
    {
        CallKind kind;
        bool cancel = false;
        MessageButton button = MessageButton::Ok;
        QString path;
        int copies = 1;
        bool proposedFile = false;
        bool toFile = false;
    };
    const Answer* take(CallKind kind, const PlatformCall& call);

    std::deque<Answer> answers_;
    Answer current_{CallKind::Message, false, MessageButton::Ok, {}, 1, false, false};
    // The fields of the title block answers queued, in order.
    std::deque<vexa::TitleBlock> titleBlocks_;
    std::vector<PlatformCall> calls_;
    std::vector<std::function<void(const PlatformCall&)>> steps_;
    QString clipboard_;
    QSize screen_{1280, 1024};
    std::unique_ptr<QPrinterSurface> surface_;
    QString printPath_;
    QStringList temporaryPrints_;
};

// Text form of a request, for failure messages.
QString describe(const PlatformCall& call);

} // namespace vexa::test
