// Queue-answered, recording platform for GUI tests.
#include "ui/support/scripted_platform.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QUuid>
#include <gtest/gtest.h>

namespace vexa::test {

namespace {
const char* kindName(CallKind kind)
{
    switch (kind) {
    case CallKind::Message:
        return "message box";
    case CallKind::OpenFile:
        return "open dialog";
    case CallKind::SaveFile:
        return "save dialog";
    case CallKind::Print:
        return "print dialog";
    case CallKind::HelpContents:
        return "help contents";
    case CallKind::HelpSearch:
        return "help search";
    case CallKind::HelpTopic:
        return "help topic";
    case CallKind::ClipboardText:
        return "clipboard text";
    case CallKind::ClipboardImage:
        return "clipboard picture";
    case CallKind::TitleBlock:
        return "title block dialog";
    case CallKind::ClipboardImageAndText:
        return "clipboard picture and text";
    }
    return "?";
}
} // namespace

QString describe(const PlatformCall& call)
{
    QString s = kindName(call.kind);
    if (call.kind == CallKind::Message)
        s += QString(" \"%1\" titled \"%2\" (topic %3)")
                 .arg(call.message.text, call.message.title)
                 .arg(call.message.helpTopic);
    if (call.kind == CallKind::OpenFile || call.kind == CallKind::SaveFile)
        s += QString(" \"%1\" proposing \"%2\"").arg(call.dialog.title, call.dialog.proposedName);
    return s;
}

ScriptedPlatform::ScriptedPlatform() = default;

ScriptedPlatform::~ScriptedPlatform()
{
    surface_.reset();
    for (const QString& path : temporaryPrints_)
        QFile::remove(path);
    if (!answers_.empty())
        ADD_FAILURE() << answers_.size() << " queued answer(s) never used, the first for a "
                      << kindName(answers_.front().kind);
}

void ScriptedPlatform::answerMessage(MessageButton button)
{
    answers_.push_back({CallKind::Message, false, button, {}, 1});
}
void ScriptedPlatform::answerOpen(const QString& path)
{
    answers_.push_back({CallKind::OpenFile, false, MessageButton::Ok, path, 1});
}
void ScriptedPlatform::answerSave(const QString& path)
{
    answers_.push_back({CallKind::SaveFile, false, MessageButton::Ok, path, 1});
}
void ScriptedPlatform::cancelOpen()
{
    answers_.push_back({CallKind::OpenFile, true, MessageButton::Cancel, {}, 1});
}
void ScriptedPlatform::cancelSave()
{
    answers_.push_back({CallKind::SaveFile, true, MessageButton::Cancel, {}, 1});
}
void ScriptedPlatform::answerPrint(int copies, const QString& pdfPath)
{
    answers_.push_back({CallKind::Print, false, MessageButton::Ok, pdfPath, copies});
}
void ScriptedPlatform::answerPrintToFile(int copies, const QString& path)
{
    answers_.push_back({CallKind::Print, false, MessageButton::Ok, path, copies, false, true});
}
void ScriptedPlatform::answerPrintToProposedFile(int copies)
{
    answers_.push_back({CallKind::Print, false, MessageButton::Ok, {}, copies, true, true});
}
void ScriptedPlatform::answerTitleBlock(const vexa::TitleBlock& block)
{
    answers_.push_back({CallKind::TitleBlock, false, MessageButton::Ok, {}, 1, false, false});
    titleBlocks_.push_back(block);
}
void ScriptedPlatform::cancelTitleBlock()
{
    answers_.push_back({CallKind::TitleBlock, true, MessageButton::Cancel, {}, 1, false, false});
}
void ScriptedPlatform::cancelPrint()
{
    answers_.push_back({CallKind::Print, true, MessageButton::Cancel, {}, 1});
}

void ScriptedPlatform::onNextCall(std::function<void(const PlatformCall&)> step)
{
    steps_.push_back(std::move(step));
}

const ScriptedPlatform::Answer* ScriptedPlatform::take(CallKind kind, const PlatformCall& call)
{
    calls_.push_back(call);
    if (!steps_.empty()) {
        auto step = std::move(steps_.front());
        steps_.erase(steps_.begin());
        step(call);
    }
    if (answers_.empty()) {
        ADD_FAILURE() << "unexpected " << describe(call).toStdString() << ": no answer queued";
        return nullptr;
    }
    if (answers_.front().kind != kind) {
        ADD_FAILURE() << "unexpected " << describe(call).toStdString()
                      << ": the next answer is for a " << kindName(answers_.front().kind);
        return nullptr;
    }
    current_ = answers_.front();
    answers_.pop_front();
    return &current_;
}

MessageButton ScriptedPlatform::showMessage(const MessageRequest& request)
{
    PlatformCall call(CallKind::Message);
    call.message = request;
    call.asker = request.asker;
    const Answer* a = take(CallKind::Message, call);
    if (!a) {
        // The safest answer: the one that leaves things as they are.
        switch (request.buttons) {
        case MessageButtons::Ok:
            return MessageButton::Ok;
        case MessageButtons::OkCancel:
            return MessageButton::Cancel;
        case MessageButtons::YesNo:
            return MessageButton::No;
        case MessageButtons::YesNoCancel:
            return MessageButton::Cancel;
        }
    }
    return a ? a->button : MessageButton::Ok;
}

std::optional<QString> ScriptedPlatform::showOpenDialog(const FileDialogRequest& request)
{
    PlatformCall call(CallKind::OpenFile);
    call.dialog = request;
    call.asker = request.asker;
    const Answer* a = take(CallKind::OpenFile, call);
    if (!a || a->cancel)
        return std::nullopt;
    return a->path;
}

std::optional<QString> ScriptedPlatform::showSaveDialog(const FileDialogRequest& request)
{
    PlatformCall call(CallKind::SaveFile);
    call.dialog = request;
    call.asker = request.asker;
    const Answer* a = take(CallKind::SaveFile, call);
    if (!a || a->cancel)
        return std::nullopt;
    return a->path;
}

std::optional<vexa::TitleBlock>
ScriptedPlatform::showTitleBlockDialog(const TitleBlockRequest& request)
{
    PlatformCall call(CallKind::TitleBlock);
    call.proposedTitleBlock = request.proposed;
    call.asker = request.asker;
    const Answer* a = take(CallKind::TitleBlock, call);
    if (!a || a->cancel || titleBlocks_.empty())
        return std::nullopt;
    const vexa::TitleBlock block = titleBlocks_.front();
    titleBlocks_.pop_front();
    return block;
}

std::optional<PrintSetup> ScriptedPlatform::showPrintDialog(const PrintRequest& request)
{
    PlatformCall call(CallKind::Print);
    call.print = request;
    call.asker = request.asker;
    const Answer* a = take(CallKind::Print, call);
    if (!a || a->cancel)
        return std::nullopt;
    printPath_ = a->proposedFile ? request.proposedFile : a->path;
    const QString outputFile = a->toFile ? printPath_ : QString();
    if (printPath_.isEmpty()) {
        printPath_ = QDir::temp().filePath(
            "vexa-print-" + QUuid::createUuid().toString(QUuid::WithoutBraces) + ".pdf");
        temporaryPrints_.push_back(printPath_);
    }
    surface_.reset();
    surface_ = std::make_unique<QPrinterSurface>(makePdfPrinter(printPath_));
    return PrintSetup{a->copies, surface_.get(), outputFile};
}

void ScriptedPlatform::setClipboardText(const QString& text)
{
    PlatformCall call(CallKind::ClipboardText);
    call.clipboardText = text;
    calls_.push_back(call);
    clipboard_ = text;
}

void ScriptedPlatform::setClipboardImage(const QImage& image)
{
    PlatformCall call(CallKind::ClipboardImage);
    call.clipboardImage = image;
    calls_.push_back(call);
}

void ScriptedPlatform::setClipboardImageAndText(const QImage& image, const QString& text)
{
    PlatformCall call(CallKind::ClipboardImageAndText);
    call.clipboardImage = image;
    call.clipboardText = text;
    calls_.push_back(call);
    clipboard_ = text;
}

void ScriptedPlatform::showHelpContents()
{
    calls_.push_back(PlatformCall(CallKind::HelpContents));
}
void ScriptedPlatform::showHelpSearch()
{
    calls_.push_back(PlatformCall(CallKind::HelpSearch));
}
void ScriptedPlatform::showHelpTopic(int topic)
{
    PlatformCall call(CallKind::HelpTopic);
    call.helpTopic = topic;
    calls_.push_back(call);
}

void ScriptedPlatform::processPendingEvents()
{
    QCoreApplication::processEvents();
}

std::vector<MessageRequest> ScriptedPlatform::messages() const
{
    std::vector<MessageRequest> out;
    for (const auto& c : calls_)
        if (c.kind == CallKind::Message)
            out.push_back(c.message);
    return out;
}

MessageRequest ScriptedPlatform::lastMessage() const
{
    auto all = messages();
    if (all.empty()) {
        ADD_FAILURE() << "no message box was shown";
        return {};
    }
    return all.back();
}

QStringList ScriptedPlatform::messageTexts() const
{
    QStringList out;
    for (const auto& m : messages())
        out << m.text;
    return out;
}

std::vector<FileDialogRequest> ScriptedPlatform::saveDialogs() const
{
    std::vector<FileDialogRequest> out;
    for (const auto& c : calls_)
        if (c.kind == CallKind::SaveFile)
            out.push_back(c.dialog);
    return out;
}

std::vector<FileDialogRequest> ScriptedPlatform::openDialogs() const
{
    std::vector<FileDialogRequest> out;
    for (const auto& c : calls_)
        if (c.kind == CallKind::OpenFile)
            out.push_back(c.dialog);
    return out;
}

std::vector<PrintRequest> ScriptedPlatform::printDialogs() const
{
    std::vector<PrintRequest> out;
    for (const auto& c : calls_)
        if (c.kind == CallKind::Print)
            out.push_back(c.print);
    return out;
}

int ScriptedPlatform::printDialogCount() const
{
    int n = 0;
    for (const auto& c : calls_)
        n += c.kind == CallKind::Print;
    return n;
}

} // namespace vexa::test
