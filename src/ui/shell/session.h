// The state every screen of the open file shares: the platform, the project, the
// results, the open file's state, and the one place where screen families plug into the
// open dispatch, the reset and the close command.
#pragma once

#include "io/design_file.h"
#include "io/save_as.h"
#include "model/slope_project.h"
#include "ui/shell/file_state.h"
#include "ui/platform/platform.h"
#include "ui/shell/screen_models.h"
#include "ui/shell/screen_registry.h"

#include <QImage>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QWidget>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace vexa {

class RunPathDensity;

struct RunResults;
struct ResultsFilePageTexts;

class Session : public QObject
{
    Q_OBJECT
  public:
    explicit Session(Platform& platform, QObject* parent = nullptr);
    ~Session() override;

    Platform& platform() { return platform_; }

    SlopeProject project;
    // The models of the preview and set-up screens (ui/shell/screen_models.h).
    PreviewModel preview;
    SetupModel setup;
    // From the run's end, or the reading of a results file, until the reset.
    std::shared_ptr<RunResults> results;
    // What the result pages hold of their own (ui/shell/screen_models.h).
    ResultPagesModel resultPagesModel;
    // Set when a run completes, cleared when its results file is written and by the
    // reset: while set, the close command offers to save the results first.
    bool resultsUnsaved = false;
    // How often the run's paths crossed each part of the slope, for the PDF report's
    // slope page, counted when first asked; with the results of a run, never of a
    // results file.
    std::shared_ptr<const RunPathDensity> pathDensity;
    // The design file opened with the slope (its barriers as the Barriers screen edits
    // them); none for an input data file opened alone. Kept until the file is closed.
    std::optional<DesignFile> design;
    // The folder the last print to a file went to; kept for the whole program run.
    QString printFolder;

    // --- The open file's state (ui/shell/file_state.h), changed only by these ---
    const FileState& fileState() const { return fileState_; }
    // A file's first screen came up.
    void firstScreenShown() { fileState_.firstScreenShown(); }
    // Before the file is closed without the close question (closeFile() calls it off
    // again when the save is cancelled or fails).
    void beginClose(FileState::CloseReason reason) { fileState_.beginClose(reason); }
    // The user declined to end the run that Esc asked to end.
    void cancelClose() { fileState_.closeCancelled(); }
    // The final options screen's return: resets, keeping the input on its screens, and
    // shows the preview by `showPreview`, sparing the close questions meanwhile.
    void returnToPreview(const std::function<void()>& showPreview);
    void navigateBack() { fileState_.navigateBack(); }
    void wizardFinished() { fileState_.wizardFinished(); }
    void previewBUnloading() { fileState_.previewBUnloading(); }
    void previewBMade() { fileState_.previewBMade(); }
    void rockScreenBack() { fileState_.rockScreenBack(); }
    void dimensionsBack() { fileState_.dimensionsBack(); }
    void rockScreenAccepted() { fileState_.rockScreenAccepted(); }

    // --- The main window (absent in most tests) ---
    // Screens made from then on are owned by it (they stay above it); the platform's
    // boxes and dialogs belong to the screen in front, or to it.
    void setMainWindow(QWidget* window);
    QWidget* mainWindow() const { return mainWindow_; }
    // The file screen the user works in: the one last shown or activated that is still
    // visible; nullptr when none is.
    QWidget* frontScreen() const;
    // The window a box or dialog belongs to: the front screen, else the main window.
    QWidget* askingWindow() const;
    // Deletes every screen made so far (before the main window that owns them goes).
    void deleteScreens();
    // "Disabled" takes the input from the main window's own File menu, toolbar and
    // contents (mainWindowEnabledChanged): the window itself stays enabled, since Qt would
    // disable the screens it owns too, and so do the menus and keys of those screens and
    // the main window's Help menu.
    void setMainWindowEnabled(bool enabled);
    bool mainWindowEnabled() const { return mainWindowEnabled_; }
    // Enabled exactly when no attached file screen is visible.
    void updateMainWindowEnabled();

    // --- Where screen families plug in ---
    // The New command: the wizard shows its first screen.
    void setNewInputFileHandler(std::function<void()> handler)
    {
        newInputFile_ = std::move(handler);
    }
    // An input data file was read into `project`: show preview part A.
    void setInputFileHandler(std::function<void()> handler) { inputFile_ = std::move(handler); }
    // A design file was chosen: read it and open its slope; false when it ended on an
    // error (its box shown).
    void setDesignFileHandler(std::function<bool(const QString&)> handler)
    {
        designFile_ = std::move(handler);
    }
    // A results file was read into `results` (its page texts given): show the first
    // result page.
    void setResultsFileHandler(std::function<void(const ResultsFilePageTexts&)> handler)
    {
        resultsFile_ = std::move(handler);
    }
    // A bitmap was opened: show it in the slope profile view.
    void setBitmapHandler(std::function<void(const QImage&)> handler)
    {
        bitmap_ = std::move(handler);
    }
    // "Save Results to Output File" for the close command's question; true when the
    // results file was written.
    void setResultsSaver(std::function<bool()> saver) { resultsSaver_ = std::move(saver); }
    // Commits the value still in an edit box of the open file's screens (preview part
    // B's grid box) into the project.
    void setPendingEditCommitter(std::function<void()> handler)
    {
        commitPendingEdit_ = std::move(handler);
    }
    // Run by reset(), in the order added: return the family's state to its initial
    // values and close the screens the reset closes.
    void addResetHandler(std::function<void()> handler);
    // Run by closeFile() after the reset: close the screens only the close command
    // closes (preview parts A and B, the setup screens, the final options screen).
    void addCloseFileHandler(std::function<void()> handler);

    // The screens of the open file, found by type.
    ScreenRegistry& screens() { return screens_; }

    // --- The shared operations ---
    // The New command (nothing when no wizard is installed).
    void startNewInputFile()
    {
        if (newInputFile_)
            newInputFile_();
    }
    // The open command after the dialog: checks, reads and dispatches the file at
    // `path`, reporting errors by the open table. False when it ended on an error.
    bool openPath(const QString& path);
    // Every road that writes the project or leaves its screens calls this first, so
    // that a value typed and not yet moved away from is kept.
    void commitPendingEdits();
    // Preview part A's fields, while it is open, become project.specifications (before
    // the project is written).
    void storeHeaderInProject();
    // What the screens hold of the input file is what was read or last saved: the
    // close command asks to save only when it differs again (a click or a key typed and
    // taken back changes nothing).
    void markInputSaved();
    // Whether the input file was edited (fileModified) and its texts on the screens now
    // differ from those read or last saved (an edit box's text counts once committed:
    // commitPendingEdits).
    bool inputChanged() const;
    // The close command: save question, save on close, reset, close the screens.
    // False when the user cancelled the save and everything stays open.
    bool closeFile();
    // Empties project (keeping currentPath, and cellTexts after a return from the
    // results), results and the Back road taken, runs the reset handlers.
    void reset();
    // The save-as routine with the default extension and filter of `kind`: the path to
    // write, or nothing when the save was cancelled or failed (its box already shown).
    // The dialog proposes `proposedName` when given, else the routine's own name from
    // the current path.
    std::optional<QString> saveAs(SaveFileKind kind,
                                  const std::optional<QString>& proposedName = std::nullopt);
    // The routine's platform side over this session's seam, for core writers that take
    // one (writeResultsFile, reportWriteFailure).
    SaveAsPlatform& saveAsPlatform();
    // A file error box of the given table (nothing for None and Cancelled); where, when
    // given, follows the message on a line of its own.
    void showFileError(FileErrorTable table, FileCondition condition,
                       const std::string& where = {});
    // After the save-as routine answered that it made a replaced file the current path:
    // tells the screens that show the path (currentPathReplaced, resultPagesRetitled).
    void announceReplacedCurrentPath();

    // "Do you wish to close this file?" unless the file state spares it (or extraSkip).
    // Returns true when the window may close (no question, or the user said Yes and the
    // file was closed). With stateSparesQuestion false the file state does not spare the
    // question: Esc on a result page always asks, the state being the close box's test
    // there.
    enum class CloseTrigger { CloseBox, Escape };
    bool confirmClose(CloseTrigger trigger, bool extraSkip = false, bool stateSparesQuestion = true);

    // Makes a file screen follow the shared rules: the main window is disabled while it
    // is active; Esc and its close box ask the close question (unless options say no);
    // F1 shows its help topic.
    struct FileScreenOptions
    {
        bool handleEscape = true;
        // Esc asks whatever the file state says (the result pages).
        bool escapeAlwaysAsks = false;
        bool handleCloseBox = true;
        // Extra reason not to ask (e.g. preview part B closing).
        std::function<bool()> skipQuestion{};
        bool centreHorizontally = true;
        // The topic F1 shows (ui/shell/screen_help_topics.h); 0: the help's contents.
        int helpTopic = 0;
    };
    void attachFileScreen(QWidget* window, FileScreenOptions options);
    void attachFileScreen(QWidget* window) { attachFileScreen(window, FileScreenOptions{}); }
    // The room a window has on the screen: the available area less the window
    // manager's frame.
    QSize windowArea();
    // left = (screen width - window width) / 2. The first time, the top is the middle
    // of the screen, unless the window keeps its designed top.
    void centreHorizontally(QWidget* window);
    // The window's top as it was placed before it is first shown stays where it is.
    static void keepDesignedTop(QWidget* window);

  signals:
    // The save-as routine replaced a file and made it the current path: the analysis
    // point data and statistics pages retitle themselves with it.
    void currentPathReplaced(const QString& path);
    // The same moment, with the two captions ready made.
    void resultPagesRetitled(const QString& dataPageCaption, const QString& statisticsPageCaption);
    // A screen changed the set-up model for the other set-up screen: the set-up screens
    // that exist fill themselves from it again.
    void setupModelChanged();
    // closeFile() finished: the main window is back in its start state.
    void fileClosed();
    // The main window is to take input again, or no longer (setMainWindowEnabled).
    void mainWindowEnabledChanged(bool enabled);

  private:
    friend class FileScreenFilter;
    void screenShownOrActivated(QWidget* window);
    void screenHidden(QWidget* window);
    friend class SessionSaveAsPlatform;
    Platform& platform_;
    FileState fileState_;
    QPointer<QWidget> mainWindow_;
    std::function<void()> newInputFile_;
    std::function<void()> inputFile_;
    std::function<bool(const QString&)> designFile_;
    std::function<void(const ResultsFilePageTexts&)> resultsFile_;
    std::function<void(const QImage&)> bitmap_;
    std::function<void()> commitPendingEdit_;
    std::function<bool()> resultsSaver_;
    std::vector<std::function<void()>> resetHandlers_;
    std::vector<std::function<void()>> closeFileHandlers_;
    ScreenRegistry screens_{*this};
    std::vector<QPointer<QWidget>> fileScreens_;
    QPointer<QWidget> frontScreen_;
    bool mainWindowEnabled_ = true;
    // Set while reset() and closeFile() close screens: no close box asks then.
    bool closingScreens_ = false;
    std::unique_ptr<SaveAsPlatform> saveAsPlatform_;
    // The input file's header and cell texts as the screens hold them.
    struct InputTexts
    {
        InputSpecifications specifications;
        std::vector<CellTexts> cells;
        bool operator==(const InputTexts&) const = default;
    };
    InputTexts inputTexts() const;
    // Those texts as read or last saved; none while no input file is open.
    std::optional<InputTexts> savedInput_;
};

} // namespace vexa
