// The options of a study's parts: --shard K/N, --resume, --summary-only, --replicates N,
// and the merge of the parts, --merge DIR... --out DIR.
#include "app/runner/runner_options.h"

#include "app/runner/study_numbers.h"

namespace vexa::runner {

bool parseShard(const std::string& text, RunnerOptions& options, std::string& error)
{
    const size_t slash = text.find('/');
    int k = 0;
    int n = 0;
    if (slash == std::string::npos ||
        !plainWholeNumber(std::string_view(text).substr(0, slash), k) ||
        !plainWholeNumber(std::string_view(text).substr(slash + 1), n) || n < 1 || k < 1 || k > n) {
        error = "--shard needs K/N, shard K of N with 1 <= K <= N, not '" + text + "'";
        return false;
    }
    options.shardIndex = k;
    options.shardCount = n;
    return true;
}

bool parseReplicates(const std::string& text, int& replicates, std::string& error)
{
    if (!plainWholeNumber(text, replicates) || replicates < 1 || replicates > 100000) {
        error = "--replicates needs a whole number from 1 to 100000, not '" + text + "'";
        return false;
    }
    return true;
}

bool checkStudyPartOptions(RunnerOptions& options, bool haveInput, std::string& error)
{
    const bool partOption =
        options.shardCount > 0 || options.resume || options.summaryOnly || options.replicates > 0;
    if (options.merge && haveInput && !options.outFolder.empty() && !options.importProfile) {
        options.mergeFolders.insert(options.mergeFolders.begin(), options.input);
        options.input.clear();
        if (!options.studyPath.empty() || partOption || options.jobs != 0) {
            error = "--merge DIR... --out DIR takes the summaries of finished parts; give no "
                    "--study, --shard, --resume, --summary-only, --replicates or --jobs";
            return false;
        }
        return true;
    }
    if (options.merge && !options.mergeFolders.empty() && !options.importProfile &&
        options.outFolder.empty()) {
        error = "--merge DIR... needs --out DIR, the folder of the merged summary";
        return false;
    }
    if (!options.mergeFolders.empty()) {
        error = "more than one input file: '" + options.mergeFolders.front() + "'";
        return false;
    }
    if (partOption && options.studyPath.empty()) {
        error = "--shard, --resume, --summary-only and --replicates are for a study "
                "(--study FILE)";
        return false;
    }
    if (options.summaryOnly && options.pdfPerVariant) {
        error = "--summary-only writes no variant's files, so no --pdf";
        return false;
    }
    return true;
}

} // namespace vexa::runner
