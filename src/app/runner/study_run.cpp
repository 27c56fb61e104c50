// Running a study: worker threads run the variants (each its own project, random
// source and results) and write their results files, reports and tables; the calling
// thread writes each variant's PDF report as it completes (the report draws with the
// desktop toolkit, which wants one thread), and then the summary.
#include "app/runner/runner_messages.h"
#include "app/runner/runner_road.h"
#include "app/runner/runner_study.h"
#include "app/runner/study_file.h"
#include "app/runner/study_folder.h"
#include "app/runner/study_progress.h"
#include "app/runner/study_summary.h"
#include "app/runner/study_summary_file.h"

#include "io/data_export.h"
#include "io/file_errors.h"
#include "io/safe_write.h"

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <condition_variable>
#include <deque>
#include <filesystem>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <ostream>
#include <sstream>
#include <thread>

namespace vexa::runner {

namespace {

namespace fs = std::filesystem;

struct Completion
{
    bool workerDone = false; // the worker took its last row
    StudyVariant variant;
    std::unique_ptr<RunnerRun> run; // null when the row could not be read
    std::string messages;           // what the run said on its error stream
    int writeStatus = ExitDone;     // how writing the files of a done run went
    std::string writeMessages;
};

class CompletionQueue
{
  public:
    void push(Completion completion)
    {
        {
            std::lock_guard lock(mutex_);
            done_.push_back(std::move(completion));
        }
        ready_.notify_one();
    }
    Completion pop()
    {
        std::unique_lock lock(mutex_);
        ready_.wait(lock, [this] { return !done_.empty(); });
        Completion completion = std::move(done_.front());
        done_.pop_front();
        return completion;
    }

  private:
    std::mutex mutex_;
    std::condition_variable ready_;
    std::deque<Completion> done_;
};

std::string variantName(int number, int variants)
{
    const std::string digits = std::to_string(number);
    const size_t width = std::max<size_t>(2, std::to_string(variants).size());
    return "variant-" + std::string(width - std::min(width, digits.size()), '0') + digits;
}

// The run's own message without the program's prefix, on one line for the summary.
std::string withoutPrefix(std::string text)
{
    const std::string prefix = "vexa-run: ";
    if (text.compare(0, prefix.size(), prefix) == 0)
        text.erase(0, prefix.size());
    while (!text.empty() && text.back() == '\n')
        text.pop_back();
    return text;
}

std::string oneLine(std::string text)
{
    std::string line;
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '\n') {
            line += text[i];
            continue;
        }
        line += ' ';
        while (i + 1 < text.size() && text[i + 1] == ' ')
            ++i;
    }
    return line;
}

// Where in the study a failed variant went wrong: the column of the refused setting,
// otherwise the input column (the file and its slope).
std::string placeOfFailure(const StudyPlan& plan, const StudyVariant& variant, const RunnerRun* run)
{
    std::string name = "input";
    if (run && run->refusedOption.size() > 2 && plan.columnOf(run->refusedOption.substr(2)) > 0)
        name = run->refusedOption.substr(2);
    return studyPlace(variant.line, plan.columnOf(name), name);
}

RunnerOptions variantOutputs(const StudyVariant& variant, const fs::path& folder,
                             const std::string& name, bool pdf)
{
    RunnerOptions options = variant.options;
    options.resultsPath = (folder / (name + ".vxa")).string();
    options.reportPath = (folder / (name + ".doc")).string();
    if (pdf)
        options.pdfPath = (folder / (name + ".pdf")).string();
    options.quiet = true;
    return options;
}

// The outputs of options that a worker thread writes, and the one the calling thread
// writes.
RunnerOptions withoutPdf(RunnerOptions options)
{
    options.pdfPath.clear();
    return options;
}

RunnerOptions pdfOnly(const RunnerOptions& options)
{
    RunnerOptions pdf;
    pdf.input = options.input;
    pdf.pdfPath = options.pdfPath;
    pdf.allowLongPdf = options.allowLongPdf;
    return pdf;
}

// The rows handed to the workers in order, at most a window ahead of the first row not
// yet done, so that the rows held while earlier ones still run stay few.
class StudyFeed
{
  public:
    StudyFeed(StudyReader& reader, int window) : reader_(reader), window_(window) {}

    // The next row; false when there are no more (or the study ends).
    bool take(StudyVariant& variant, const std::function<bool()>& ended)
    {
        std::unique_lock lock(mutex_);
        room_.wait(lock, [&] { return taken_ < settled_ + window_ || ended(); });
        if (ended() || !reader_.next(variant))
            return false;
        ++taken_;
        return true;
    }
    void settle(int settled)
    {
        {
            std::lock_guard lock(mutex_);
            settled_ = settled;
        }
        room_.notify_all();
    }

  private:
    StudyReader& reader_;
    const int window_;
    std::mutex mutex_;
    std::condition_variable room_;
    int taken_ = 0;
    int settled_ = 0;
};

class Study
{
  public:
    Study(const StudyPlan& plan, StudyReader& reader, const RunnerOptions& options,
          std::ostream& err, const RunnerEnvironment& environment, StudySummaryFile& summary,
          int jobs)
        : plan_(plan), options_(options), err_(err), environment_(environment),
          folder_(options.outFolder), summary_(summary), jobs_(jobs),
          feed_(reader, std::max(64, 16 * jobs))
    {
    }

    int run()
    {
        const int count = plan_.variantCount;
        StudyProgress progress(environment_.progress ? &err_ : nullptr, count);
        std::vector<std::thread> workers;
        for (int j = 0; j < jobs_; ++j)
            workers.emplace_back([this] { work(); });
        // Every row taken is completed exactly once; then each worker says it is done.
        int done = 0;
        for (int finished = 0; finished < jobs_;) {
            Completion completion = queue_.pop();
            if (completion.workerDone) {
                ++finished;
                continue;
            }
            finishVariant(completion);
            feed_.settle(summary_.settled());
            progress.show(++done);
        }
        for (std::thread& worker : workers)
            worker.join();
        progress.finish();
        done_ = done;
        interrupted_ = interrupted_ || (done < count && userEnded());
        return firstFailure_;
    }

    int failed() const { return failed_; }
    int done() const { return done_; }
    bool interrupted() const { return interrupted_; }

  private:
    RunnerOptions outputsOf(const StudyVariant& variant) const
    {
        RunnerOptions outputs =
            variantOutputs(variant, folder_, variantName(variant.number, plan_.variantCount),
                           options_.pdfPerVariant);
        outputs.allowLongPdf = options_.allowLongPdf;
        return outputs;
    }

    bool userEnded() const
    {
        return environment_.interrupted &&
               environment_.interrupted->load(std::memory_order_relaxed);
    }

    void work()
    {
        RunnerEnvironment quiet = environment_;
        quiet.progress = false; // the bar is the study's
        Completion completion;
        while (feed_.take(completion.variant, [this] { return userEnded(); })) {
            const StudyVariant& variant = completion.variant;
            if (variant.error.empty()) {
                const RunnerOptions outputs = outputsOf(variant);
                std::ostringstream messages;
                completion.run = std::make_unique<RunnerRun>();
                openCheckAndRun(outputs, messages, quiet, *completion.run);
                completion.messages = messages.str();
                if (completion.run->status == ExitDone) {
                    std::ostringstream written;
                    completion.writeStatus =
                        writeRunOutputs(withoutPdf(outputs), *completion.run, written);
                    completion.writeMessages = written.str();
                }
            }
            queue_.push(std::move(completion));
            completion = Completion{};
        }
        completion.workerDone = true;
        queue_.push(std::move(completion));
    }

    void fail(const StudyVariant& variant, int status, const std::string& message)
    {
        err_ << "vexa-run: " << options_.studyPath << ", " << message << "\n";
        summary_.add(variant.number, summaryRowOfFailure(plan_, variant, oneLine(message)));
        ++failed_;
        if (firstFailure_ == ExitDone || variant.number < firstFailureRow_) {
            firstFailure_ = status;
            firstFailureRow_ = variant.number;
        }
    }

    void finishVariant(Completion& completion)
    {
        const StudyVariant& variant = completion.variant;
        if (!variant.error.empty())
            return fail(variant, ExitRefused, variant.error);
        RunnerRun& run = *completion.run;
        if (run.status == ExitInterrupted || completion.writeStatus == ExitInterrupted) {
            interrupted_ = true;
            return;
        }
        if (run.status != ExitDone)
            return fail(variant, run.status,
                        placeOfFailure(plan_, variant, &run) + ": " +
                            withoutPrefix(completion.messages));
        const RunnerOptions outputs = outputsOf(variant);
        std::ostringstream messages;
        int status = completion.writeStatus;
        if (status == ExitDone && !outputs.pdfPath.empty())
            status = writeRunOutputs(pdfOnly(outputs), run, messages);
        if (status != ExitDone)
            return fail(variant, status,
                        studyPlace(variant.line, plan_.columnOf("input"), "input") + ": " +
                            withoutPrefix(completion.writeMessages + messages.str()));
        summary_.add(variant.number,
                     summaryRowOfRun(plan_, variant, run,
                                     fs::path(outputs.resultsPath).filename().string(),
                                     fs::path(outputs.reportPath).filename().string()));
        completion.run.reset(); // a variant's results are not kept once written
    }

    const StudyPlan& plan_;
    const RunnerOptions& options_;
    std::ostream& err_;
    const RunnerEnvironment& environment_;
    fs::path folder_;
    StudySummaryFile& summary_;
    const int jobs_;
    StudyFeed feed_;
    CompletionQueue queue_;
    int failed_ = 0;
    int done_ = 0;
    int firstFailure_ = ExitDone;
    int firstFailureRow_ = 0;
    bool interrupted_ = false;
};

// Makes the output folder and takes it for this study: its lock, then the check of what
// it holds. ExitDone, or the status of a refusal reported on err.
int takeOutputFolder(const RunnerOptions& options, const StudyReadFiles& read, FolderLock& lock,
                     std::ostream& err)
{
    std::error_code made;
    fs::create_directories(options.outFolder, made);
    if (made || !fs::is_directory(options.outFolder, made))
        return fileError(err, FileErrorTable::Writer,
                         FileOutcome::fromErrno(made ? made.value() : ENOTDIR), options.outFolder);
    if (const FileOutcome locked = lock.lock(options.outFolder); !locked.ok()) {
        if (locked.error == EWOULDBLOCK) {
            err << "vexa-run: " << options.outFolder
                << ": another study is writing into this folder; wait for it to end or choose "
                   "another --out folder\n";
            return ExitFileError;
        }
        return fileError(err, FileErrorTable::Writer, locked, options.outFolder);
    }
    if (const std::optional<std::string> refusal =
            prepareStudyFolder(options.outFolder, read, options.replace)) {
        err << "vexa-run: " << *refusal << "\n";
        return ExitRefused;
    }
    return ExitDone;
}

} // namespace

int runStudy(const RunnerOptions& options, std::ostream& out, std::ostream& err,
             const RunnerEnvironment& environment)
{
    StudyPlan plan;
    StudyReader reader;
    StudyReadFiles read;
    read.add(options.studyPath);
    std::string error;
    const int status = readStudyFile(options.studyPath, reader, plan, error,
                                     [&read](const StudyVariant& v) { read.add(v.options.input); });
    if (status != ExitDone) {
        err << "vexa-run: " << error << "\n";
        return status;
    }
    FolderLock lock;
    if (const int taken = takeOutputFolder(options, read, lock, err); taken != ExitDone)
        return taken;
    StudySummaryFile summary;
    if (const FileOutcome opened = summary.open(options.outFolder); !opened.ok())
        return fileError(err, FileErrorTable::Writer, opened, options.outFolder);

    int jobs = options.jobs > 0
                   ? options.jobs
                   : static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
    jobs = std::min(jobs, plan.variantCount);
    Study study(plan, reader, options, err, environment, summary, jobs);
    const int outcome = study.run();
    if (reader.status() != ExitDone) {
        err << "vexa-run: " << reader.error() << "\n";
        return reader.status();
    }
    if (!study.interrupted() && study.done() != plan.variantCount) {
        err << "vexa-run: " << options.studyPath
            << ": the study file changed while the study ran; no summary was written\n";
        return ExitFileError;
    }
    if (study.interrupted()) {
        err << "vexa-run: the study was ended; the variants written so far are in "
            << options.outFolder << ", and no summary was written\n";
        return ExitInterrupted;
    }

    const std::string summaryPath = (fs::path(options.outFolder) / "summary.csv").string();
    if (const FileOutcome written = summary.write(summaryPath); !written.ok())
        return fileError(err, FileErrorTable::Writer, written, summaryPath);
    if (!options.quiet) {
        out << "Study " << options.studyPath << ": " << plan.variantCount << " variants, "
            << plan.variantCount - study.failed() << " done, " << study.failed() << " failed\n"
            << "Summary: " << summaryPath << "\n";
    }
    return outcome;
}

} // namespace vexa::runner
