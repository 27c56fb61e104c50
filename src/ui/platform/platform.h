// The seam between the screens and the desktop: every modal thing a screen asks of
// the desktop (messages, file and print dialogs, help, clipboard) goes through here.
#pragma once

#include "model/title_block.h"

#include <QImage>
#include <QPointer>
#include <QSize>
#include <QString>
#include <QWidget>

#include <functional>
#include <optional>

namespace vexa {

class PrinterSurface;

enum class MessageIcon { None, Exclamation, Question, Information, Critical };
enum class MessageButtons { Ok, OkCancel, YesNo, YesNoCancel };
enum class MessageButton { Ok, Cancel, Yes, No };

// helpTopic 0 means the box offers no help; otherwise F1 shows that topic of vexa.hlp.
// asker is the window the box belongs to; left empty, the platform's asker source
// names it (the screen in front).
struct MessageRequest
{
    QString title;
    QString text;
    MessageIcon icon = MessageIcon::None;
    MessageButtons buttons = MessageButtons::Ok;
    int helpTopic = 0;
    QPointer<QWidget> asker = nullptr;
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
    QPointer<QWidget> asker = nullptr;
};

// proposedFile: the name a print to a PDF file is offered (empty: the printer's own).
struct PrintRequest
{
    QString proposedFile;
    QPointer<QWidget> asker = nullptr;
};

// What the print dialog gave: the number of copies and the document to draw them on.
// The surface stays valid until the next printDialog() call. outputFile is the file
// the document goes to when the printer is a PDF file, empty for a real printer; the
// file is written only once the document is drawn on. replaceAsked: the dialog itself
// asked the user before taking an existing outputFile (Qt's print dialog does), so no
// second question is wanted.
struct PrintSetup
{
    int copies = 1;
    PrinterSurface* surface = nullptr;
    QString outputFile;
    bool replaceAsked = false;
};

struct TitleBlockRequest
{
    TitleBlock proposed;
    QWidget* asker = nullptr;
};

// Every box and dialog belongs to the window that asked for it and gives that window
// the keyboard back when it closes, so that a screen never falls behind the main window.
class Platform
{
  public:
    virtual ~Platform() = default;

    // Names the asker of a request that names none (the session's screen in front).
    void setAskerSource(std::function<QWidget*()> source) { askerSource_ = std::move(source); }

    MessageButton message(MessageRequest request);

    // The chosen path, or nothing when the user cancelled.
    std::optional<QString> openFileDialog(FileDialogRequest request);
    std::optional<QString> saveFileDialog(FileDialogRequest request);

    // The printer set-up; nothing when the user cancelled or no printer could be used.
    std::optional<PrintSetup> printDialog(PrintRequest request = {});

    // The report's title block, the fields filled with `proposed`; nothing when the user
    // cancelled.
    std::optional<TitleBlock> titleBlockDialog(TitleBlockRequest request);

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

  protected:
    // The realisations: each request arrives with its asker filled in.
    virtual MessageButton showMessage(const MessageRequest& request) = 0;
    virtual std::optional<QString> showOpenDialog(const FileDialogRequest& request) = 0;
    virtual std::optional<QString> showSaveDialog(const FileDialogRequest& request) = 0;
    virtual std::optional<PrintSetup> showPrintDialog(const PrintRequest& request) = 0;
    virtual std::optional<TitleBlock> showTitleBlockDialog(const TitleBlockRequest& request) = 0;

  private:
    QWidget* defaultAsker() const { return askerSource_ ? askerSource_() : nullptr; }

    std::function<QWidget*()> askerSource_;
};

// After a box or dialog: the window that asked is in front again and has the keyboard
// (a window manager may have handed it to the main window meanwhile), as soon as the
// event loop runs, when it is still shown then.
void bringForward(QWidget* window);

// Twips to pixels at 96 dpi logical.
constexpr int twips(int value)
{
    return value / 15;
}

} // namespace vexa
