// Reading the design options.
#include "app/runner/design_options.h"

#include "app/runner/runner.h"
#include "app/runner/runner_messages.h"
#include "io/title_block_file.h"

#include <charconv>
#include <cmath>
#include <ostream>

namespace vexa::runner {

namespace {

struct DesignOption
{
    const char* name;
    std::optional<std::string> RunnerOptions::*field;
};

constexpr DesignOption kDesignOptions[] = {
    {"rocks-csv", &RunnerOptions::rocksCsvPath},
    {"stop-speed", &RunnerOptions::stopSpeed},
    {"runout-step", &RunnerOptions::runoutStep},
    {"reference-x", &RunnerOptions::referenceX},
    {"title-block", &RunnerOptions::titleBlockPath},
    {"project", &RunnerOptions::project},
    {"site", &RunnerOptions::site},
    {"client", &RunnerOptions::client},
    {"engineer", &RunnerOptions::engineer},
    {"checker", &RunnerOptions::checker},
};

// The whole text one finite number, as "2.5", "-10" or "1e3".
bool wholeNumber(const std::string& text, double& value)
{
    const char* end = text.data() + text.size();
    const auto [ptr, ec] = std::from_chars(text.data(), end, value);
    return ec == std::errc() && ptr == end && !text.empty() && std::isfinite(value);
}

bool readNumber(const std::optional<std::string>& text, const char* option, bool positive,
                double& value, std::ostream& err)
{
    if (!text)
        return true;
    if (wholeNumber(*text, value) && (!positive || value > 0))
        return true;
    err << "vexa-run: " << option << " needs "
        << (positive ? "a number greater than 0" : "a number") << ", not '" << *text << "'\n";
    return false;
}

} // namespace

std::optional<std::string> RunnerOptions::*designOption(const std::string& name)
{
    for (const DesignOption& option : kDesignOptions) {
        if (name == option.name)
            return option.field;
    }
    return nullptr;
}

int readDesignChoices(const RunnerOptions& o, DesignChoices& choices, std::ostream& err)
{
    double referenceX = 0;
    if (!readNumber(o.stopSpeed, "--stop-speed", true, choices.stopSpeed, err) ||
        !readNumber(o.runoutStep, "--runout-step", true, choices.retention.step, err) ||
        !readNumber(o.referenceX, "--reference-x", false, referenceX, err))
        return ExitRefused;
    if (o.referenceX)
        choices.retention.referenceX = referenceX;
    choices.stepGiven = o.runoutStep.has_value();
    if (o.titleBlockPath) {
        const TitleBlockRead read = readTitleBlockFile(*o.titleBlockPath, choices.titleBlock);
        if (!read.outcome.ok())
            return fileError(err, FileErrorTable::Open, read.outcome, *o.titleBlockPath);
        if (!read.parse.ok) {
            err << "vexa-run: " << *o.titleBlockPath << ", line " << read.parse.line << ": "
                << read.parse.error << "\n";
            return ExitRefused;
        }
    }
    const std::pair<const std::optional<std::string>*, std::string*> fields[] = {
        {&o.project, &choices.titleBlock.project},
        {&o.site, &choices.titleBlock.site},
        {&o.client, &choices.titleBlock.client},
        {&o.engineer, &choices.titleBlock.engineer},
        {&o.checker, &choices.titleBlock.checker}};
    for (const auto& [option, field] : fields) {
        if (*option)
            *field = **option;
    }
    choices.seed = o.seed;
    choices.recordsRocks = o.rocksCsvPath || !o.csvFolder.empty() || !o.jsonPath.empty();
    return ExitDone;
}

int fitRetentionStep(DesignChoices& choices, double lastEndX, std::ostream& err)
{
    const auto fits = [&] {
        return analysis::retentionPointCount(lastEndX, choices.retention.step) <=
               analysis::kMaxRetentionPoints;
    };
    if (fits())
        return ExitDone;
    if (!choices.stepGiven) {
        while (!fits() && std::isfinite(choices.retention.step))
            choices.retention.step *= 10;
        return ExitDone;
    }
    err << "vexa-run: --runout-step " << choices.retention.step
        << " gives more than 1000000 points on this slope; choose a larger step\n";
    return ExitRefused;
}

} // namespace vexa::runner
