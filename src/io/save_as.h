// The one save-as routine behind every writer (input data file, results file, report,
// slope image): the save dialog, the replace question and the error table, driven
// through a small interface that the desktop realises with its dialogs and tests with
// scripted answers. The routine itself writes nothing.
#pragma once

#include "io/file_errors.h"

#include <optional>
#include <string>

namespace vexa {

// What the caller asks the routine for (the shared save values).
struct SaveValues
{
    std::string saveDefaultExt; // without the dot, lower case
    std::string saveFilter;     // "description|pattern"
    // The name the dialog proposes (empty: none); not given: the routine's own.
    std::optional<std::string> proposedName;
};

// What the routine answers.
struct SaveAsAnswer
{
    // The path to write; nothing when the dialog was cancelled or failed (after its
    // error box), and then the caller writes nothing and stays where it was.
    std::optional<std::string> savePath;
    // Yes to the replace question made the path current, so that the caller can show
    // the new current path where it is shown (the result pages take it in their
    // captions). Only with a path.
    bool replacedCurrentPath = false;
};

enum class SaveFileKind { InputData, Results, Report, Image, PdfReport, Design };

// The default extension and filter of each kind of file, savePath empty.
SaveValues saveValuesFor(SaveFileKind kind);

// The dialog the routine asks for.
struct SaveDialogRequest
{
    std::string title = "Save File As...";
    std::string filter;       // "description|pattern"
    std::string defaultExt;   // without the dot
    std::string proposedName; // may be empty
};

// What the dialog gave: a path, a cancellation, or a failure (condition).
struct SaveDialogAnswer
{
    FileCondition condition = FileCondition::None; // None: path is the chosen name
    std::string path;
    static SaveDialogAnswer chosen(std::string p) { return {FileCondition::None, std::move(p)}; }
    static SaveDialogAnswer cancelled() { return {FileCondition::Cancelled, {}}; }
};

// The platform side of the routine. The desktop shows real dialogs and boxes; tests
// answer from a script.
class SaveAsPlatform
{
  public:
    virtual ~SaveAsPlatform() = default;
    virtual SaveDialogAnswer showSaveDialog(const SaveDialogRequest& request) = 0;
    // The "Warning" question (exclamation icon, Yes and No); true for Yes.
    virtual bool askReplace(const std::string& text, const std::string& title) = 0;
    // An error box: the message, title and help topic of a file error table.
    virtual void showFileError(const FileErrorMessage& message) = 0;
    // Whether a file of that name exists; a failure to tell is reported as a condition.
    virtual bool fileExists(const std::string& path, FileCondition& failure);
};

// The replace question's text for a chosen path.
std::string replaceQuestionText(const std::string& path);
inline constexpr const char* kReplaceQuestionTitle = "Warning";

// The name the dialog proposes: currentPath when it has the default extension (in any
// case), otherwise currentPath with its extension replaced by the default one (or added),
// in the same folder; empty when there is no current path.
std::string proposedSaveName(const std::string& currentPath, const std::string& defaultExt);

// Save as: the dialog (again after No to the replace question) and the error table.
// Yes to the replace question makes the chosen path currentPath.
[[nodiscard]] SaveAsAnswer saveAs(const SaveValues& values, std::string& currentPath,
                                  SaveAsPlatform& platform);

// What a writer behind the routine gives back: whether it wrote, and whether the
// routine made a replaced file the current path (which holds even when the writing
// then failed).
struct SaveAsWrite
{
    bool written = false;
    bool replacedCurrentPath = false;
    explicit operator bool() const { return written; }
};

// After the save-as routine, a writer reports its own failure through the writers'
// table (nothing for None and Cancelled).
void reportWriteFailure(const FileOutcome& outcome, SaveAsPlatform& platform);

} // namespace vexa
