// The open command after its dialog, the close command and the save-as routine over
// the platform seam.
#include "ui/platform/latin_text.h"
#include "ui/platform/path_names.h"
#include "ui/shell/session.h"

#include "analysis/page_captions.h"
#include "io/design_file.h"
#include "io/input_file_writer.h"
#include "io/open_dispatch.h"
#include "io/results_file.h"
#include "io/safe_write.h"
#include "model/run_results.h"
#include "model/slope_rules.h"
#include "ui/shell/shell_texts.h"

#include <QImageReader>

namespace vexa {

// The save-as routine's dialogs and boxes, through the session's platform.
class SessionSaveAsPlatform : public SaveAsPlatform
{
  public:
    explicit SessionSaveAsPlatform(Session& session) : session_(session) {}

    SaveDialogAnswer showSaveDialog(const SaveDialogRequest& request) override
    {
        auto chosen = session_.platform().saveFileDialog(
            {latinText(request.title), latinText(request.filter), latinText(request.defaultExt),
             pathText(request.proposedName)});
        if (!chosen)
            return SaveDialogAnswer::cancelled();
        return SaveDialogAnswer::chosen(pathBytes(*chosen));
    }
    bool askReplace(const std::string& text, const std::string& title) override
    {
        // The question starts with the chosen path.
        return session_.platform().ask(latinText(title), pathText(text), 0,
                                       MessageIcon::Exclamation);
    }
    void showFileError(const FileErrorMessage& m) override
    {
        session_.platform().message({QString::fromLatin1(m.title), QString::fromLatin1(m.message),
                                     MessageIcon::Exclamation, MessageButtons::Ok, m.helpTopic});
    }

  private:
    Session& session_;
};

SaveAsPlatform& Session::saveAsPlatform()
{
    if (!saveAsPlatform_)
        saveAsPlatform_ = std::make_unique<SessionSaveAsPlatform>(*this);
    return *saveAsPlatform_;
}

void Session::showFileError(FileErrorTable table, FileCondition condition, const std::string& where)
{
    auto m = fileErrorMessage(table, condition);
    if (!m)
        return;
    const std::string text = where.empty() ? std::string(m->message) : m->message + ("\n" + where);
    platform_.message({QString::fromLatin1(m->title), QString::fromLatin1(text),
                       MessageIcon::Exclamation, MessageButtons::Ok, m->helpTopic});
}

void Session::announceReplacedCurrentPath()
{
    const std::string& path = project.currentPath;
    emit currentPathReplaced(pathText(path));
    emit resultPagesRetitled(pathText(analysis::dataPageCaption(1, path)),
                             pathText(analysis::statisticsPageCaption(1, path)));
}

std::optional<QString> Session::saveAs(SaveFileKind kind,
                                       const std::optional<QString>& proposedName)
{
    SaveValues values = saveValuesFor(kind);
    if (proposedName)
        values.proposedName = pathBytes(*proposedName);
    const SaveAsAnswer answer = vexa::saveAs(values, project.currentPath, saveAsPlatform());
    if (answer.replacedCurrentPath)
        announceReplacedCurrentPath();
    if (!answer.savePath)
        return std::nullopt;
    return pathText(*answer.savePath);
}

bool Session::openPath(const QString& path)
{
    if (isDesignFilePath(pathBytes(path)))
        return designFile_ && designFile_(path);
    const OpenResult opened = openChosenFile(pathBytes(path), project);
    if (opened.target == OpenTarget::Nothing)
        return false;
    switch (opened.target) {
    case OpenTarget::CurrentInput:
    case OpenTarget::LegacyInput:
        // A file read part way is no slope to preview: nothing of it is shown or kept,
        // and the message says where the reading stopped.
        if (!opened.outcome.ok()) {
            const std::string path = project.currentPath;
            project = SlopeProject{};
            project.currentPath = path;
            showFileError(FileErrorTable::Open, opened.outcome.condition,
                          readStopText(opened.stop));
            return false;
        }
        if (inputFile_) {
            inputFile_();
            markInputSaved();
        }
        return true;
    case OpenTarget::Bitmap: {
        if (!opened.outcome.ok()) {
            showFileError(FileErrorTable::Open, opened.outcome.condition);
            return false;
        }
        QImageReader reader(path, "bmp");
        QImage image = reader.read();
        if (image.isNull()) {
            showFileError(FileErrorTable::Open, FileCondition::InvalidPicture);
            return false;
        }
        if (bitmap_)
            bitmap_(image);
        return true;
    }
    case OpenTarget::ResultsFile: {
        FileOutcome outcome = opened.outcome;
        auto read = std::make_shared<RunResults>();
        ResultsFilePageTexts pages;
        if (outcome.ok())
            outcome = readResultsFileAt(pathBytes(path), *read, pages);
        if (!outcome.ok()) {
            showFileError(FileErrorTable::Open, outcome.condition);
            return false;
        }
        project.currentPath = pages.currentPath;
        project.specifications.remarks = pages.remarks;
        results = std::move(read);
        if (resultsFile_)
            resultsFile_(pages);
        return true;
    }
    case OpenTarget::Nothing:
        break;
    }
    return false;
}

void Session::commitPendingEdits()
{
    if (commitPendingEdit_)
        commitPendingEdit_();
}

void Session::storeHeaderInProject()
{
    if (preview.header)
        project.specifications = *preview.header;
}

Session::InputTexts Session::inputTexts() const
{
    InputTexts texts{preview.header ? *preview.header : project.specifications,
                     preview.cells ? *preview.cells : project.cellTexts};
    // The cells a save writes: as many as the header says.
    texts.cells.resize(static_cast<size_t>(wholeCellCount(texts.specifications.numberOfCells)));
    return texts;
}

void Session::markInputSaved()
{
    savedInput_ = inputTexts();
}

bool Session::inputChanged() const
{
    return project.fileModified && (!savedInput_ || inputTexts() != *savedInput_);
}

bool Session::closeFile()
{
    commitPendingEdits();
    if (resultsUnsaved && results && resultsSaver_ &&
        platform_.message({texts::saveResultsTitle, texts::saveResultsQuestion,
                           MessageIcon::Question, MessageButtons::YesNo, 0}) ==
            MessageButton::Yes &&
        !resultsSaver_()) {
        // A cancelled or failed save keeps the results on screen, as for the input file.
        fileState_.closeCancelled();
        return false;
    }
    if (inputChanged() &&
        platform_.message({texts::saveChangesTitle, texts::saveChangesQuestion, MessageIcon::None,
                           MessageButtons::YesNo, 0}) == MessageButton::Yes) {
        project.fileModified = false;
        storeHeaderInProject();
        auto path = saveAs(SaveFileKind::InputData);
        if (!path) {
            project.fileModified = true;
            fileState_.closeCancelled();
            return false;
        }
        const FileOutcome written = writeProjectInputFile(pathBytes(*path), project);
        if (!written.ok()) {
            // Closing now would throw the changes away: keep the file open, as after a
            // cancelled save, so that it can be saved elsewhere.
            reportWriteFailure(written, saveAsPlatform());
            project.fileModified = true;
            fileState_.closeCancelled();
            return false;
        }
    }
    closingScreens_ = true;
    fileState_.fileClosed();
    design.reset();
    reset();
    for (auto& handler : closeFileHandlers_)
        handler();
    closingScreens_ = false;
    setMainWindowEnabled(true);
    emit fileClosed();
    return true;
}

} // namespace vexa
