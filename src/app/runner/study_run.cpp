// Running a study: worker threads run the variants (each its own project, random
// source and results) and write their results files, reports and tables; the calling
// thread writes each variant's PDF report as it completes (the report draws with the
// desktop toolkit, which wants one thread), and then the summary.
#include "app/runner/catchment_columns.h"
#include "app/runner/runner_messages.h"
#include "app/runner/runner_road.h"
#include "app/runner/runner_study.h"
#include "app/runner/sha256.h"
#include "app/runner/study_file.h"
#include "app/runner/study_merge.h"
#include "app/runner/study_progress.h"
#include "app/runner/study_replicates.h"
#include "app/runner/study_shards.h"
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
    // Set by the worker for a replicated variant, or a row whose slope could not be
    // shaped (failure with its place).
    std::optional<StudySummaryRow> row;
    int failureStatus = ExitDone;
    std::string failure;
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
                             const std::string& name, bool pdf, bool summaryOnly = false)
{
    RunnerOptions options = variant.options;
    options.quiet = true;
    if (summaryOnly)
        return options;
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
          const RunnerEnvironment& environment, std::vector<size_t> todo, StudyPartWriter& part)
        : plan_(plan), options_(options), err_(err), environment_(environment),
          folder_(options.outFolder), todo_(std::move(todo)),
          part_(part), replicated_(replicatedStudy(plan.columns, options.replicates))
    {
    }

    int run()
    {
        const size_t count = todo_.size();
        if (count == 0)
            return ExitDone;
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

    int failed() const { return failed_; }
    int partFailure() const { return partFailure_; }
    bool interrupted() const { return interrupted_; }

  private:
    std::string nameOf(const StudyVariant& variant) const
    {
        return variantName(variant.number, plan_.variants.size());
    }
    RunnerOptions outputsOf(const StudyVariant& variant, const std::string& suffix = {}) const
    {
        return variantOutputs(variant, folder_, nameOf(variant) + suffix, options_.pdfPerVariant,
                              options_.summaryOnly);
    }

    // A row with catchment or cell columns runs the slope they shape, written beside its
    // results as variant-NN.dat (unless --summary-only).
    bool shapeSlope(const StudyVariant& variant, RunnerOptions& outputs, Completion& completion)
    {
        if (!variantReshapesSlope(plan_, variant))
            return true;
        ShapedSlope shaped = shapeVariantSlope(plan_, variant);
        if (shaped.status != ExitDone) {
            completion.failureStatus = shaped.status;
            completion.failure = shaped.message;
            return false;
        }
        outputs.input = (folder_ / (nameOf(variant) + ".dat")).string();
        if (!options_.summaryOnly) {
            if (const FileOutcome written = writeFileAtomically(outputs.input, shaped.bytes);
                !written.ok()) {
                std::ostringstream message;
                fileError(message, FileErrorTable::Writer, written, outputs.input);
                completion.failureStatus = ExitFileError;
                completion.failure = studyPlace(variant.line, plan_.columnOf("input"), "input") +
                                     ": " + withoutPrefix(message.str());
                return false;
            }
        }
        outputs.inputBytes = std::move(shaped.bytes);
        return true;
    }

    // Each replicate on its own stream (or, alone, on the program's generator), its
    // files named -rNN; the row gives the means and bands.
    void runReplicates(const StudyVariant& variant, const RunnerOptions& shaped,
                       const RunnerEnvironment& quiet, Completion& completion)
    {
        const int count = replicatesOf(variant, options_.replicates);
        std::vector<StudySummaryRow> rows;
        for (int r = 1; r <= count; ++r) {
            char suffix[16];
            std::snprintf(suffix, sizeof suffix, "-r%02d", r);
            RunnerOptions outputs = outputsOf(variant, suffix);
            outputs.input = shaped.input;
            outputs.inputBytes = shaped.inputBytes;
            if (count > 1) {
                outputs.generator = RandomGenerator::Xoshiro;
                outputs.stream = {variant.options.seed, static_cast<std::uint64_t>(variant.number),
                                  static_cast<std::uint64_t>(r)};
            }
            RunnerRun run;
            std::ostringstream messages;
            openCheckAndRun(outputs, messages, quiet, run);
            if (run.status == ExitInterrupted || userEnded())
                return; // no row: the study was ended
            if (run.status != ExitDone) {
                completion.failureStatus = run.status;
                completion.failure = placeOfFailure(plan_, variant, &run) + ", replicate " +
                                     std::to_string(r) + ": " + withoutPrefix(messages.str());
                return;
            }
            std::ostringstream written;
            if (writeRunOutputs(outputs, run, written) != ExitDone) {
                completion.failureStatus = ExitFileError;
                completion.failure = studyPlace(variant.line, plan_.columnOf("input"), "input") +
                                     ": " + withoutPrefix(written.str());
                return;
            }
            rows.push_back(summaryRowOfRun(plan_, variant, run,
                                           fs::path(outputs.resultsPath).filename().string(),
                                           fs::path(outputs.reportPath).filename().string()));
        }
        completion.row = combineReplicates(rows, variant, plan_.columns);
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
            const size_t next = next_.fetch_add(1);
            if (next >= todo_.size())
                return;
            const size_t index = todo_[next];
            Completion completion;
            completion.index = index;
            const StudyVariant& variant = plan_.variants[index];
            RunnerOptions outputs = outputsOf(variant);
            if (variant.error.empty() && !userEnded() && shapeSlope(variant, outputs, completion) &&
                replicated_) {
                runReplicates(variant, outputs, quiet, completion);
            } else if (variant.error.empty() && !userEnded() && completion.failure.empty()) {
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
        record(variant, summaryRowOfFailure(plan_, variant, oneLine(message)));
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
        if (!completion.failure.empty())
            return fail(variant, completion.failureStatus, completion.failure);
        if (completion.row)
            return record(variant, *completion.row);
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
        record(variant, summaryRowOfRun(plan_, variant, run,
                                        fs::path(outputs.resultsPath).filename().string(),
                                        fs::path(outputs.reportPath).filename().string()));
        completion.run.reset(); // a variant's results are not kept once written
    }

    // The row goes into the study's part at once, so that --resume finds it; the
    // summary is made from the part, so no row is kept here.
    void record(const StudyVariant& variant, const StudySummaryRow& row)
    {
        if (!part_.append(variant.number, row) && partFailure_ == 0) {
            partFailure_ = part_.failure();
            if (firstFailure_ == ExitDone)
                firstFailure_ = ExitFileError;
        }
    }

    const StudyPlan& plan_;
    const RunnerOptions& options_;
    std::ostream& err_;
    const RunnerEnvironment& environment_;
    fs::path folder_;
    std::atomic<size_t> next_{0};
    CompletionQueue queue_;
    std::vector<size_t> todo_; // the indices this run does
    StudyPartWriter& part_;
    bool replicated_;
    int partFailure_ = 0;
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
    for (const char* name : {"design.csv", "design.png"})
        outputs.push_back((fs::path(options.outFolder) / name).string());
    for (const StudyVariant& variant : plan.variants) {
        outputs.push_back((fs::path(options.outFolder) /
                           (variantName(variant.number, plan.variants.size()) + ".dat"))
                              .string());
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

    if (options.pdfPerVariant && replicatedStudy(plan.columns, options.replicates)) {
        err << "vexa-run: --pdf is for a study without replicates\n";
        return ExitRefused;
    }

    const std::optional<std::string> sha256 = sha256OfFile(options.studyPath);
    if (!sha256)
        return fileError(err, FileErrorTable::Open, FileOutcome::fromErrno(EIO), options.studyPath);
    const StudyIdentity identity{*sha256, programVersion(), static_cast<int>(plan.variants.size()),
                                 plan.columns, options.replicates};
    const int shard = options.shardCount > 0 ? options.shardIndex : 1;
    const int shards = options.shardCount > 0 ? options.shardCount : 1;
    const std::string partPath =
        (fs::path(options.outFolder) / shardSummaryName(shard, shards)).string();
    StudyPartWriter partWriter;
    StudyPart done;
    if (!partWriter.open(partPath, identity, shard, shards, options.resume, done, error)) {
        err << "vexa-run: " << error << "\n";
        return ExitRefused;
    }
    std::vector<bool> isDone(plan.variants.size() + 1, false);
    for (const int number : done.variantNumbers)
        isDone[static_cast<size_t>(number)] = true;
    std::vector<size_t> todo;
    for (size_t i = 0; i < plan.variants.size(); ++i) {
        if (rowInShard(i, shard, shards) && !isDone[i + 1])
            todo.push_back(i);
    }

    DeferredSync deferred; // the variants' files reach the disk together, below
    deferred.add(partPath);
    Study study(plan, options, err, environment, std::move(todo), partWriter);
    const int status = study.run();
    if (const FileOutcome synced = deferred.finish(); !synced.ok())
        return fileError(err, FileErrorTable::Writer, synced, options.outFolder);
    if (study.interrupted()) {
        err << "vexa-run: the study was ended; the variants written so far are in "
            << options.outFolder << " and in " << partPath
            << " (--resume goes on from there), and no summary was written\n";
        return ExitInterrupted;
    }
    if (study.partFailure() != 0)
        return fileError(err, FileErrorTable::Writer, FileOutcome::fromErrno(study.partFailure()),
                         partPath);
    if (options.shardCount > 0) {
        if (!options.quiet)
            out << "Study " << options.studyPath << ", shard " << shard << " of " << shards << ": "
                << done.rows.size() << " rows done before, " << study.failed()
                << " failed; rows in " << partPath << "\n";
        return status;
    }

    std::vector<std::pair<std::string, StudyPart>> parts(1);
    std::vector<StudySummaryRow> rows;
    parts[0].first = partPath;
    if (!readStudyPart(partPath, false, parts[0].second, error) ||
        !joinStudyParts(parts, rows, error)) {
        err << "vexa-run: " << error << "\n";
        return ExitFileError;
    }
    if (const int written = writeStudyAnswer(identity, rows, options.outFolder, err);
        written != ExitDone)
        return written;
    const std::string summaryPath = (fs::path(options.outFolder) / "summary.csv").string();
    if (!options.quiet) {
        out << "Study " << options.studyPath << ": " << plan.variants.size() << " variants, "
            << plan.variants.size() - static_cast<size_t>(study.failed()) << " done, "
            << study.failed() << " failed\n"
            << "Summary: " << summaryPath << "\n";
    }
    return status;
}

} // namespace vexa::runner
