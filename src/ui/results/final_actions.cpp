// FinalOptionsPage's three saves: the results file, the text report and the PDF report.
#include "analysis/distributions.h"
#include "io/results_file.h"
#include "io/save_as.h"
#include "io/text_report.h"
#include "ui/design/desktop_design.h"
#include "ui/platform/path_names.h"
#include "ui/report/pdf_report.h"
#include "ui/report/remembered_title_block.h"
#include "ui/report/run_path_density.h"
#include "ui/results/result_presenter.h"
#include "ui/shell/session.h"
#include "ui/shell/session_report_texts.h"
#include "ui/slopeview/slope_profile_view.h"

namespace vexa {

namespace {

// The desktop's run: the screens' settings, the generator's state when it started, the
// retention curve at one length unit.
ReportFront desktopReportFront(const TitleBlock& titleBlock, const ReportTexts& texts,
                               const RunResults& results)
{
    ReportFront front;
    front.titleBlock = titleBlock;
    front.run.seed = results.randomStartState;
    front.run.settings = runSettingsFrom(texts.settings);
    front.run.settings.stopSpeed = results.stopSpeed;
    return front;
}

} // namespace

bool ResultPresenter::saveResults()
{
    RunResults& r = pagedResults();
    // The file holds every chart the paging builds; one passed over by Back is built now.
    analysis::buildMissingDistributions(r);
    const SaveAsWrite written = writeResultsFile(r, session_.project.currentPath,
                                                 session_.resultPagesModel.remarks,
                                                 session_.saveAsPlatform());
    if (written.replacedCurrentPath)
        session_.announceReplacedCurrentPath();
    if (written)
        session_.resultsUnsaved = false;
    return written.written;
}

void ResultPresenter::saveReport()
{
    const ReportTexts texts = sessionReportTexts(session_);
    if (writeTextReport(texts, results(), session_.project.currentPath, session_.saveAsPlatform())
            .replacedCurrentPath)
        session_.announceReplacedCurrentPath();
}

void ResultPresenter::savePdfReport()
{
    // The title block first: Cancel there saves nothing. Results read from a results file
    // keep none of the rocks' own values, so their report is the printed pages alone.
    std::optional<TitleBlock> titleBlock;
    if (results().samples.kept) {
        // A design's own title block comes first.
        std::optional<TitleBlock> proposed;
        if (session_.design)
            proposed = designTitleBlock(*session_.design);
        titleBlock = session_.platform().titleBlockDialog(
            {proposed.value_or(rememberedTitleBlock()), nullptr});
        if (!titleBlock)
            return;
        rememberTitleBlock(*titleBlock);
        if (session_.design)
            setDesignTitleBlock(*session_.design, *titleBlock);
    }
    // Replacing a file makes it the current path; the report still names the input.
    const std::string inputPath = session_.project.currentPath;
    const SaveAsAnswer answer =
        saveAs(saveValuesFor(SaveFileKind::PdfReport), session_.project.currentPath,
               session_.saveAsPlatform());
    if (answer.replacedCurrentPath)
        session_.announceReplacedCurrentPath();
    if (!answer.savePath)
        return;

    PdfReportContent content;
    content.texts = sessionReportTexts(session_);
    content.texts.currentPath = inputPath;
    content.results = results();
    content.inputKnown = !nav.resultsFromFile;
    if (titleBlock) {
        content.front = desktopReportFront(*titleBlock, content.texts, content.results);
        content.density = session_.pathDensity ? session_.pathDensity->density() : nullptr;
    }
    // The slope view's own picture of the run gives the paths.
    if (auto* view = session_.screens().existing<SlopeProfileView>();
        view && view->viewWindow().firstCell >= 1) {
        PrintedProfileInput profile = view->printedInputWithPaths();
        profile.filePath = pathText(inputPath);
        content.profile = profile;
    }
    // A report of thousands of pages comes from a slope of absurd length: ask first.
    if (pdfReportPages(content, kLongReportPages) > kLongReportPages &&
        !session_.platform().ask("Warning",
                                 QString("The report has more than %1 pages.\nDo you wish to "
                                         "save it?")
                                     .arg(kLongReportPages),
                                 0, MessageIcon::Exclamation))
        return;
    reportWriteFailure(writePdfReport(*answer.savePath, content), session_.saveAsPlatform());
}

} // namespace vexa
