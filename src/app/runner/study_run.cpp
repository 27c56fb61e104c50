// Running a study: worker threads run the variants (each its own project, random
// source and results) and write their results files, reports and tables; the calling
// thread writes each variant's PDF report as it completes (the report draws with the
// desktop toolkit, which wants one thread), and then the summary.
#include "app/runner/runner_messages.h"
#include "app/runner/runner_road.h"
#include "app/runner/runner_study.h"
#include "app/runner/study_file.h"
#include "app/runner/study_progress.h"
#include "app/runner/study_summary.h"

#include "io/data_export.h"
#include "io/file_errors.h"
#include "io/safe_write.h"

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <condition_variable>
#include <deque>
#include <filesystem>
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
    size_t index = 0;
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

std::string variantName(int number, size_t variants)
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
    return pdf;
}

class Study
{
  public:
    Study(const StudyPlan& plan, const RunnerOptions& options, std::ostream& err,
          const RunnerEnvironment& environment)
        : plan_(plan), options_(options), err_(err), environment_(environment),
          folder_(options.outFolder), rows_(plan.variants.size())
    {
    }

    int run()
    {
        const size_t count = plan_.variants.size();
        size_t jobs = options_.jobs > 0 ? static_cast<size_t>(options_.jobs)
                                        : std::max(1u, std::thread::hardware_concurrency());
        jobs = std::min(jobs, count);
        StudyProgress progress(environment_.progress ? &err_ : nullptr, static_cast<int>(count));
        std::vector<std::thread> workers;
        for (size_t j = 0; j < jobs; ++j)
            workers.emplace_back([this] { work(); });
        // Every index is taken by a worker and completed exactly once.
        for (size_t done = 0; done < count; ++done) {
            Completion completion = queue_.pop();
            finishVariant(completion);
            progress.show(static_cast<int>(done + 1));
        }
        for (std::thread& worker : workers)
            worker.join();
        progress.finish();
        return firstFailure_;
    }

    std::vector<StudySummaryRow> summaryRows() const
    {
        std::vector<StudySummaryRow> rows;
        for (const std::optional<StudySummaryRow>& row : rows_) {
            if (row)
                rows.push_back(*row);
        }
        return rows;
    }
    int failed() const { return failed_; }
    bool interrupted() const { return interrupted_; }

  private:
    RunnerOptions outputsOf(const StudyVariant& variant) const
    {
        return variantOutputs(variant, folder_, variantName(variant.number, plan_.variants.size()),
                              options_.pdfPerVariant);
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
        for (;;) {
            const size_t index = next_.fetch_add(1);
            if (index >= plan_.variants.size())
                return;
            Completion completion;
            completion.index = index;
            const StudyVariant& variant = plan_.variants[index];
            if (variant.error.empty() && !userEnded()) {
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
        }
    }

    void fail(const StudyVariant& variant, int status, const std::string& message)
    {
        err_ << "vexa-run: " << options_.studyPath << ", " << message << "\n";
        rows_[static_cast<size_t>(variant.number - 1)] =
            summaryRowOfFailure(plan_, variant, oneLine(message));
        ++failed_;
        if (firstFailure_ == ExitDone || variant.number < firstFailureRow_) {
            firstFailure_ = status;
            firstFailureRow_ = variant.number;
        }
    }

    void finishVariant(Completion& completion)
    {
        const StudyVariant& variant = plan_.variants[completion.index];
        if (!variant.error.empty())
            return fail(variant, ExitRefused, variant.error);
        if (!completion.run) {
            interrupted_ = true;
            return;
        }
        RunnerRun& run = *completion.run;
        if (run.status == ExitInterrupted) {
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
        rows_[completion.index] =
            summaryRowOfRun(plan_, variant, run, fs::path(outputs.resultsPath).filename().string(),
                            fs::path(outputs.reportPath).filename().string());
        completion.run.reset(); // a variant's results are not kept once written
    }

    const StudyPlan& plan_;
    const RunnerOptions& options_;
    std::ostream& err_;
    const RunnerEnvironment& environment_;
    fs::path folder_;
    std::atomic<size_t> next_{0};
    CompletionQueue queue_;
    std::vector<std::optional<StudySummaryRow>> rows_;
    int failed_ = 0;
    int firstFailure_ = ExitDone;
    int firstFailureRow_ = 0;
    bool interrupted_ = false;
};

bool sameExistingFile(const std::string& a, const std::string& b)
{
    std::error_code error;
    return fs::equivalent(a, b, error);
}

// Outputs replace their files without a question, so none may be the study file or an
// input of its rows.
std::optional<std::string> outputClash(const StudyPlan& plan, const RunnerOptions& options)
{
    std::vector<std::string> kept = {options.studyPath};
    for (const StudyVariant& variant : plan.variants)
        kept.push_back(variant.options.input);
    std::vector<std::string> outputs = {(fs::path(options.outFolder) / "summary.csv").string()};
    for (const StudyVariant& variant : plan.variants) {
        const RunnerOptions o = variantOutputs(variant, options.outFolder,
                                               variantName(variant.number, plan.variants.size()),
                                               options.pdfPerVariant);
        outputs.push_back(o.resultsPath);
        outputs.push_back(o.reportPath);
        if (!o.pdfPath.empty())
            outputs.push_back(o.pdfPath);
    }
    for (const std::string& output : outputs) {
        for (const std::string& file : kept) {
            if (sameExistingFile(output, file))
                return output + " would replace " + file + "; choose another --out folder";
        }
    }
    return std::nullopt;
}

} // namespace

int runStudy(const RunnerOptions& options, std::ostream& out, std::ostream& err,
             const RunnerEnvironment& environment)
{
    StudyPlan plan;
    std::string error;
    if (const int status = readStudyFile(options.studyPath, plan, error); status != ExitDone) {
        err << "vexa-run: " << error << "\n";
        return status;
    }
    if (const std::optional<std::string> clash = outputClash(plan, options)) {
        err << "vexa-run: " << *clash << "\n";
        return ExitRefused;
    }
    std::error_code made;
    fs::create_directories(options.outFolder, made);
    if (made || !fs::is_directory(options.outFolder, made))
        return fileError(err, FileErrorTable::Writer,
                         FileOutcome::fromErrno(made ? made.value() : ENOTDIR), options.outFolder);

    Study study(plan, options, err, environment);
    const int status = study.run();
    if (study.interrupted()) {
        err << "vexa-run: the study was ended; the variants written so far are in "
            << options.outFolder << ", and no summary was written\n";
        return ExitInterrupted;
    }

    const std::string summaryPath = (fs::path(options.outFolder) / "summary.csv").string();
    const FileOutcome written =
        writeFileAtomically(summaryPath, csvTableBytes(studySummaryTable(study.summaryRows(), plan.columns)));
    if (!written.ok())
        return fileError(err, FileErrorTable::Writer, written, summaryPath);
    if (!options.quiet) {
        out << "Study " << options.studyPath << ": " << plan.variants.size() << " variants, "
            << plan.variants.size() - static_cast<size_t>(study.failed()) << " done, "
            << study.failed() << " failed\n"
            << "Summary: " << summaryPath << "\n";
    }
    return status;
}

} // namespace vexa::runner
