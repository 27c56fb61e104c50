// Running a study: the rows are read from the study file one at a time and handed to
// worker threads, which run the variants of this shard not done already (each its own
// project, random source and results) and write their results files, reports and
// tables; the calling thread writes each variant's PDF report as it completes (the report
// draws with the desktop toolkit, which wants one thread) and appends its row to the
// study's part at once; a whole study then writes its summary from the part.
#include "app/runner/catchment_columns.h"
#include "app/runner/design_table.h"
#include "app/runner/runner_messages.h"
#include "app/runner/runner_road.h"
#include "app/runner/runner_study.h"
#include "app/runner/study_file.h"
#include "app/runner/study_folder.h"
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
#include <cstdio>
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
    // Set by the worker for a replicated variant, or a row whose slope could not be
    // shaped (failure with its place).
    std::optional<StudySummaryRow> row;
    int failureStatus = ExitDone;
    std::string failure;
};

// Hands completions from many workers to one consumer, in the order they finish rather than the
// order of the study.
class CompletionQueue
{
  public:
    void push(Completion completion)
    {
        {
            std::lock_guard lock(mutex_);
            done_.push_back(std::move(completion));
        }
        // Notified after the lock is released, so the woken consumer does not at once block on the
        // mutex. One waiter is enough to wake because only the calling thread pops.
        ready_.notify_one();
    }
    Completion pop()
    {
        std::unique_lock lock(mutex_);
        // The predicate covers spurious wake-ups and a push that came before the wait began.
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
    // Trailing newlines go as well, since the text is set into a longer message that gets its own
    // line end.
    while (!text.empty() && text.back() == '\n')
        text.pop_back();
    return text;
}

// Turns each newline and the spaces that indent the next line into one space, so "a\n  b" becomes
// "a b" and fits a summary cell.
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
    // The first two characters of the option are dropped to get the column name. An option whose
    // name is not a column of this study file falls back to the input column.
    if (run && run->refusedOption.size() > 2 && plan.columnOf(run->refusedOption.substr(2)) > 0)
        name = run->refusedOption.substr(2);
    return studyPlace(variant.line, plan.columnOf(name), name);
}

RunnerOptions variantOutputs(const StudyVariant& variant, const fs::path& folder,
                             const std::string& name, bool pdf, bool summaryOnly)
{
    RunnerOptions options = variant.options;
    options.quiet = true;
    if (summaryOnly)
        return options;
    options.resultsPath = (folder / (name + ".vxa")).string();
    options.reportPath = (folder / (name + ".doc")).string();
    if (pdf)
        options.pdfPath = (folder / (name + ".pdf")).string();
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

// The rows handed to the workers in the order of the file, read as they are taken: the
// rows of other shards and those done before are read and passed over.
class StudyFeed
{
  public:
    StudyFeed(StudyReader& reader, std::function<bool(int number)> runs)
        : reader_(reader), runs_(std::move(runs))
    {
    }

    // The next row to run; false when there are no more (or the study ends).
    bool take(StudyVariant& variant, const std::function<bool()>& ended)
    {
        std::lock_guard lock(mutex_);
        while (!ended() && reader_.next(variant)) {
            ++read_;
            if (runs_(variant.number))
                return true;
        }
        return false;
    }
    // The rows read so far, run or not.
    int read() const
    {
        std::lock_guard lock(mutex_);
        return read_;
    }

  private:
    StudyReader& reader_;
    const std::function<bool(int)> runs_;
    mutable std::mutex mutex_;
    int read_ = 0;
};

class Study
{
  public:
    Study(const StudyPlan& plan, StudyReader& reader, const RunnerOptions& options,
          std::ostream& err, const RunnerEnvironment& environment, StudyPartWriter& part,
          std::function<bool(int)> runs, int count, int jobs)
        : plan_(plan), options_(options), err_(err), environment_(environment),
          folder_(options.outFolder), part_(part), feed_(reader, std::move(runs)), count_(count),
          jobs_(jobs), replicated_(replicatedStudy(plan.columns, options.replicates)),
          holdsRunsForDesign_(options.pdfPerVariant && options.shardCount == 0 &&
                              studyHasDesignAnswer(plan.columns))
    {
    }

    int run()
    {
        StudyProgress progress(environment_.progress ? &err_ : nullptr, count_);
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
            progress.show(++done);
        }
        for (std::thread& worker : workers)
            worker.join();
        progress.finish();
        interrupted_ = interrupted_ || (feed_.read() < plan_.variantCount && userEnded());
        return firstFailure_;
    }

    // The PDF reports of the variants this run did, written again with the study's design
    // page once the design is known (each was written at once without it, so that an
    // ended study keeps them). Returns the exit status; a failure is reported on err.
    int addDesignPage(const StudyDesignPage& page)
    {
        for (Held& held : held_) {
            held.run->pdf->setStudyDesign(page);
            std::ostringstream messages;
            if (const int status =
                    writeRunOutputs(pdfOnly(outputsOf(held.variant)), *held.run, messages);
                status != ExitDone) {
                err_ << messages.str();
                return status;
            }
            held.run.reset();
        }
        return ExitDone;
    }

    int failed() const { return failed_; }
    int partFailure() const { return partFailure_; }
    bool interrupted() const { return interrupted_; }
    // The rows of the file read to its end, run or passed over.
    int rowsRead() const { return feed_.read(); }

  private:
    std::string nameOf(const StudyVariant& variant) const
    {
        return variantName(variant.number, plan_.variantCount);
    }
    RunnerOptions outputsOf(const StudyVariant& variant, const std::string& suffix = {}) const
    {
        RunnerOptions outputs = variantOutputs(variant, folder_, nameOf(variant) + suffix,
                                               options_.pdfPerVariant, options_.summaryOnly);
        outputs.allowLongPdf = options_.allowLongPdf;
        return outputs;
    }

    // A null flag means that the study cannot be interrupted. Relaxed order is enough because the
    // flag carries no other data with it.
    bool userEnded() const
    {
        return environment_.interrupted &&
               environment_.interrupted->load(std::memory_order_relaxed);
    }

    // A row with catchment or cell columns runs the slope they shape, written beside its
    // results as variant-NN.dat (unless --summary-only).
    bool shapeSlope(const StudyVariant& variant, RunnerOptions& outputs, Completion& completion)
    {
        if (!variantReshapesSlope(plan_, variant))
            return true;
        if (variant.options.importProfile) {
            completion.failureStatus = ExitRefused;
            completion.failure =
                studyPlace(variant.line, plan_.columnOf("input"), "input") + ": " +
                fs::path(variant.options.designPath).filename().string() +
                " imports its slope; the catchment and cell columns reshape an input data "
                "file (write the import with --write-input and name that file as the design's "
                "input)";
            return false;
        }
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
            if (const int status = writeRunOutputs(outputs, run, written); status != ExitDone) {
                if (status == ExitInterrupted)
                    return;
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

    void work()
    {
        RunnerEnvironment quiet = environment_;
        quiet.progress = false; // the bar is the study's
        Completion completion;
        while (feed_.take(completion.variant, [this] { return userEnded(); })) {
            const StudyVariant& variant = completion.variant;
            RunnerOptions outputs = outputsOf(variant);
            if (variant.error.empty() && shapeSlope(variant, outputs, completion)) {
                if (replicated_) {
                    runReplicates(variant, outputs, quiet, completion);
                } else {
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
        record(variant, summaryRowOfFailure(plan_, variant, oneLine(message)));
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
        if (!completion.failure.empty())
            return fail(variant, completion.failureStatus, completion.failure);
        if (completion.row)
            return record(variant, *completion.row);
        if (!completion.run || completion.run->status == ExitInterrupted ||
            completion.writeStatus == ExitInterrupted) {
            interrupted_ = true; // a replicated row or a run the end stopped
            return;
        }
        RunnerRun& run = *completion.run;
        if (run.status != ExitDone)
            return fail(variant, run.status,
                        placeOfFailure(plan_, variant, &run) + ": " +
                            withoutPrefix(completion.messages));
        const RunnerOptions outputs = outputsOf(variant);
        std::ostringstream messages;
        int status = completion.writeStatus;
        if (status == ExitDone && !outputs.pdfPath.empty())
            status = writeRunOutputs(pdfOnly(outputs), run, messages);
        if (status == ExitInterrupted) {
            interrupted_ = true;
            return;
        }
        if (status != ExitDone)
            return fail(variant, status,
                        studyPlace(variant.line, plan_.columnOf("input"), "input") + ": " +
                            withoutPrefix(completion.writeMessages + messages.str()));
        record(variant, summaryRowOfRun(plan_, variant, run,
                                        fs::path(outputs.resultsPath).filename().string(),
                                        fs::path(outputs.reportPath).filename().string()));
        // A variant's results are not kept once written, unless its report awaits the
        // design page.
        if (holdsRunsForDesign_ && run.pdf)
            held_.push_back({variant, std::move(completion.run)});
        completion.run.reset();
    }

    // The row goes into the study's part at once, so that --resume finds it.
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
    StudyPartWriter& part_;
    StudyFeed feed_;
    const int count_; // the rows this run does
    const int jobs_;
    const bool replicated_;
    const bool holdsRunsForDesign_;
    struct Held
    {
        StudyVariant variant;
        std::unique_ptr<RunnerRun> run;
    };
    std::vector<Held> held_;
    CompletionQueue queue_;
    int partFailure_ = 0;
    int failed_ = 0;
    int firstFailure_ = ExitDone;
    int firstFailureRow_ = 0;
    bool interrupted_ = false;
};

// Makes the output folder and takes it for this study: its lock (a shard shares it with
// the other shards of its study), then the check of what it holds. ExitDone, or the
// status of a refusal reported on err.
int takeOutputFolder(const RunnerOptions& options, const StudyFolderUse& use, FolderLock& lock,
                     std::ostream& err)
{
    std::error_code made;
    fs::create_directories(options.outFolder, made);
    if (made || !fs::is_directory(options.outFolder, made))
        return fileError(err, FileErrorTable::Writer,
                         FileOutcome::fromErrno(made ? made.value() : ENOTDIR), options.outFolder);
    if (const FileOutcome locked = lock.lock(options.outFolder, use.shard); !locked.ok()) {
        if (locked.error == EWOULDBLOCK) {
            err << "vexa-run: " << options.outFolder
                << ": another study is writing into this folder; wait for it to end or choose "
                   "another --out folder\n";
            return ExitFileError;
        }
        return fileError(err, FileErrorTable::Writer, locked, options.outFolder);
    }
    if (const std::optional<std::string> refusal = prepareStudyFolder(options.outFolder, use)) {
        err << "vexa-run: " << *refusal << "\n";
        return ExitRefused;
    }
    return ExitDone;
}

// The rows of the whole study that this run does: those of its shard not done before.
int rowsToRun(const StudyPlan& plan, int shard, int shards, const std::vector<bool>& done)
{
    int count = 0;
    for (int number = 1; number <= plan.variantCount; ++number) {
        if (rowInShard(static_cast<size_t>(number - 1), shard, shards) &&
            !done[static_cast<size_t>(number)])
            ++count;
    }
    return count;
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
    const int status =
        readStudyFile(options.studyPath, reader, plan, error, [&read](const StudyVariant& v) {
            read.add(v.options.input);
            if (!v.options.designPath.empty())
                read.add(v.options.designPath);
        });
    if (status != ExitDone) {
        err << "vexa-run: " << error << "\n";
        return status;
    }
    if (options.pdfPerVariant && replicatedStudy(plan.columns, options.replicates)) {
        err << "vexa-run: --pdf is for a study without replicates\n";
        return ExitRefused;
    }
    const StudyIdentity identity{plan.sha256,  programVersion(),   plan.variantCount,
                                 plan.columns, options.replicates, plan.barrierCount};
    const int shard = options.shardCount > 0 ? options.shardIndex : 1;
    const int shards = options.shardCount > 0 ? options.shardCount : 1;
    FolderLock lock;
    const StudyFolderUse use{read, identity, options.shardCount > 0, options.replace,
                             options.resume};
    if (const int taken = takeOutputFolder(options, use, lock, err); taken != ExitDone)
        return taken;

    const std::string partPath =
        (fs::path(options.outFolder) / shardSummaryName(shard, shards)).string();
    StudyPartWriter partWriter;
    std::vector<bool> done;
    int doneBefore = 0;
    if (!partWriter.open(partPath, identity, shard, shards, options.resume, done, doneBefore,
                         error)) {
        err << "vexa-run: " << error << "\n";
        return ExitRefused;
    }
    const int count = rowsToRun(plan, shard, shards, done);
    int jobs = options.jobs > 0
                   ? options.jobs
                   : static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
    jobs = std::max(1, std::min(jobs, count));
    const auto runs = [&](int number) {
        return rowInShard(static_cast<size_t>(number - 1), shard, shards) &&
               !done[static_cast<size_t>(number)];
    };

    DeferredSync deferred; // the variants' files reach the disk together, below
    deferred.add(partPath);
    Study study(plan, reader, options, err, environment, partWriter, runs, count, jobs);
    const int outcome = study.run();
    if (const FileOutcome synced = deferred.finish(); !synced.ok())
        return fileError(err, FileErrorTable::Writer, synced, options.outFolder);
    if (reader.status() != ExitDone) {
        err << "vexa-run: " << reader.error() << "\n";
        return reader.status();
    }
    if (study.interrupted()) {
        err << "vexa-run: the study was ended; the variants written so far are in "
            << options.outFolder << " and in " << partPath
            << " (--resume goes on from there), and no summary was written\n";
        return ExitInterrupted;
    }
    if (study.rowsRead() != plan.variantCount || reader.sha256() != plan.sha256) {
        err << "vexa-run: " << options.studyPath
            << ": the study file changed while the study ran; no summary was written\n";
        return ExitFileError;
    }
    if (study.partFailure() != 0)
        return fileError(err, FileErrorTable::Writer, FileOutcome::fromErrno(study.partFailure()),
                         partPath);
    if (options.shardCount > 0) {
        if (!options.quiet)
            out << "Study " << options.studyPath << ", shard " << shard << " of " << shards << ": "
                << doneBefore << " rows done before, " << study.failed() << " failed; rows in "
                << partPath << "\n";
        return outcome;
    }

    StudyRowIndex index;
    if (!indexStudyParts({partPath}, index, error)) {
        err << "vexa-run: " << error << "\n";
        return ExitFileError;
    }
    std::optional<StudyDesignPage> designPage;
    if (const int written = writeStudyAnswer(index, options.outFolder, err, &designPage);
        written != ExitDone)
        return written;
    if (designPage) {
        if (const int written = study.addDesignPage(*designPage); written != ExitDone)
            return written;
    }
    // The summary holds every row now: the part of a whole study has done its work.
    std::error_code removed;
    fs::remove(partPath, removed);
    const std::string summaryPath = (fs::path(options.outFolder) / "summary.csv").string();
    if (!options.quiet) {
        out << "Study " << options.studyPath << ": " << plan.variantCount << " variants, "
            << plan.variantCount - study.failed() << " done, " << study.failed() << " failed\n"
            << "Summary: " << summaryPath << "\n";
    }
    return outcome;
}

} // namespace vexa::runner
