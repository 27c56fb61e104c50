// The seam between the screens and the desktop: every modal thing a screen asks of
// the desktop (messages, file and print dialogs, help, clipboard) goes through here.
#pragma once

#include <QImage>
#include <QSize>
#include <QString>

#include <optional>

namespace vexa {

class PrinterSurface;

enum class MessageIcon { None, Exclamation, Question, Information, Critical };
enum class MessageButtons { Ok, OkCancel, YesNo, YesNoCancel };
enum class MessageButton { Ok, Cancel, Yes, No };

// helpTopic 0 means the box offers no help; otherwise F1 shows that topic of vexa.hlp.
struct MessageRequest
{
    QString title;
    QString text;
    MessageIcon icon = MessageIcon::None;
    MessageButtons buttons = MessageButtons::Ok;
    int helpTopic = 0;
};

// filter is in the "description|pattern|description|pattern" form, e.g.
// "Data File (*.dat)|*.dat"; defaultExtension has no dot ("dat"; "*.dat" is accepted
// too) and is appended to a typed name without one.
struct FileDialogRequest
{
    QString title;
    QString filter;
    QString defaultExtension;
    QString proposedName;
};

// What the print dialog gave: the number of copies and the document to draw them on.
// The surface stays valid until the next printDialog() call.
struct PrintSetup
{
    int copies = 1;
    PrinterSurface* surface = nullptr;
};

class Platform
{
  public:
    virtual ~Platform() = default;

    virtual MessageButton message(const MessageRequest& request) = 0;

    // The chosen path, or nothing when the user cancelled.
    virtual std::optional<QString> openFileDialog(const FileDialogRequest& request) = 0;
    virtual std::optional<QString> saveFileDialog(const FileDialogRequest& request) = 0;

    // The printer set-up; nothing when the user cancelled or no printer could be used.
    virtual std::optional<PrintSetup> printDialog() = 0;

    virtual void setClipboardText(const QString& text) = 0;
    virtual QString clipboardText() = 0;
    virtual void setClipboardImage(const QImage& image) = 0;
    // One clipboard entry with both forms: a picture for documents, text for
    // spreadsheets.
    virtual void setClipboardImageAndText(const QImage& image, const QString& text) = 0;

    virtual void showHelpContents() = 0;
    virtual void showHelpSearch() = 0;
    virtual void showHelpTopic(int topic) = 0;

    virtual void processPendingEvents() = 0;
    // In pixels; twips are 15 to the pixel.
    virtual QSize screenSize() = 0;

    // Shorthands for the usual boxes.
    MessageButton error(const QString& text, int helpTopic, const QString& title = "Error")
    {
        return message({title, text, MessageIcon::Exclamation, MessageButtons::Ok, helpTopic});
    }
    bool ask(const QString& title, const QString& text, int helpTopic = 0,
             MessageIcon icon = MessageIcon::Question)
    {
        return message({title, text, icon, MessageButtons::YesNo, helpTopic}) == MessageButton::Yes;
    }
};

// Twips to pixels at 96 dpi logical.
constexpr int twips(int value)
{
    return value / 15;
}

} // namespace vexa
