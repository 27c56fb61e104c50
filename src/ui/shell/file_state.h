// The open file's state as the screens' shared rules read it: how the input came to
// its screens, why the file closes without the close question, and which Back roads
// were taken. It changes only through the events below, which the Session's named
// methods pass on; everything starts as at program start.
#pragma once

namespace vexa {

class FileState
{
  public:
    // Why the file closes, or closed, without asking "Do you wish to close this file?"
    // (nor the main window's close box "Do you wish to exit VEXA?").
    enum class CloseReason {
        None,
        // Yes to the close question from a close box, or to the exit question.
        CloseBox,
        // Yes to the close question from Esc.
        Escape,
        // A result page's close button, or Esc on the slope view before the results are
        // ready (its close box then closes without a question).
        Button,
        // The file of a failed run; unlike the others, a cancelled save keeps it.
        RunFailed,
    };
    // How the input came to its screens.
    enum class Stage {
        // Read from a file or made by the wizard.
        FirstPass,
        // The final options screen is resetting and showing the input preview.
        ReturningToPreview,
        // Shown again from the results: the reset keeps the cell texts, part A's
        // Continue rebuilds part B, part B's Continue keeps the velocities and density,
        // the rock specifications' Continue keeps the ending cell.
        ReturnedFromResults,
    };

    CloseReason closeReason() const { return closeReason_; }
    Stage stage() const { return stage_; }
    bool returnedFromResults() const { return stage_ != Stage::FirstPass; }
    // While true, no close box or Esc asks the close question (the result pages' Esc
    // asks regardless).
    bool closingWithoutQuestion() const
    {
        return closeReason_ != CloseReason::None || stage_ == Stage::ReturningToPreview;
    }
    // The wizard's "Back to prior cell" or profile import, or part B's Back, was taken:
    // the wizard's Next fills each cell from what is stored for it, and part A keeps its
    // opening number of cells when shown.
    bool navigatedBack() const { return navigatedBack_; }
    // The program is closing preview part B: its close box does not ask.
    bool previewBClosing() const { return previewBClosing_; }
    // The rock screen was left by its Back: part B's Continue no longer puts the default
    // velocities and density in.
    bool rockScreenLeftBack() const { return rockScreenLeftBack_; }
    // The dimensions screen was left by its Back: the rock screen's next accepted
    // Continue leaves the ending cell as it is.
    bool dimensionsLeftBack() const { return dimensionsLeftBack_; }

    // --- Events ---
    // A file's first screen came up (preview part A for a read file, the wizard's first
    // screen, the first result page of a results file): a close of the last file no
    // longer spares the question.
    void firstScreenShown() { closeReason_ = CloseReason::None; }
    void beginClose(CloseReason reason) { closeReason_ = reason; }
    // The save on close was cancelled or failed, or the user declined to end the run:
    // the file stays open and its close asks again (a failed run's file excepted).
    void closeCancelled()
    {
        if (closeReason_ != CloseReason::RunFailed)
            closeReason_ = CloseReason::None;
    }
    void returnToPreview() { stage_ = Stage::ReturningToPreview; }
    void previewReturned()
    {
        if (stage_ == Stage::ReturningToPreview)
            stage_ = Stage::ReturnedFromResults;
    }
    void navigateBack() { navigatedBack_ = true; }
    void inputReset() { navigatedBack_ = false; }
    void wizardFinished() { navigatedBack_ = false; }
    void previewBUnloading() { previewBClosing_ = true; }
    void previewBMade() { previewBClosing_ = false; }
    void rockScreenBack() { rockScreenLeftBack_ = true; }
    void dimensionsBack() { dimensionsLeftBack_ = true; }
    void rockScreenAccepted() { dimensionsLeftBack_ = false; }
    // The close command: the next file starts at its first pass with no Back road taken
    // (the close reason stays until that file's first screen, part B's closing until a
    // part B is made).
    void fileClosed()
    {
        stage_ = Stage::FirstPass;
        navigatedBack_ = rockScreenLeftBack_ = dimensionsLeftBack_ = false;
    }

    bool operator==(const FileState&) const = default;

  private:
    CloseReason closeReason_ = CloseReason::None;
    Stage stage_ = Stage::FirstPass;
    bool navigatedBack_ = false;
    bool previewBClosing_ = false;
    bool rockScreenLeftBack_ = false;
    bool dimensionsLeftBack_ = false;
};

} // namespace vexa
