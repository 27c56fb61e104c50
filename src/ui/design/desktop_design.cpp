// The design file's road through the desktop: open, fill the set-up screens, save.
#include "ui/design/desktop_design.h"

#include "app/runner/runner_design.h"
#include "io/design_file_writer.h"
#include "io/open_dispatch.h"
#include "io/run_checks.h"
#include "io/run_setting_fields.h"
#include "ui/platform/latin_text.h"
#include "ui/platform/path_names.h"
#include "ui/shell/session.h"

#include <algorithm>
#include <filesystem>

namespace vexa {

namespace {

// The help topic of the design file.
constexpr int kDesignHelpTopic = 370;

struct TitleKey
{
    const char* key;
    std::string TitleBlock::*field;
};

constexpr TitleKey kTitleKeys[] = {
    {"project", &TitleBlock::project}, {"site", &TitleBlock::site},
    {"client", &TitleBlock::client},   {"engineer", &TitleBlock::engineer},
    {"checker", &TitleBlock::checker},
};

const DesignEntry* findEntry(const DesignFile& design, const std::string& table,
                             const std::string& key)
{
    const auto it =
        std::find_if(design.entries.begin(), design.entries.end(),
                     [&](const DesignEntry& e) { return e.table == table && e.key == key; });
    return it == design.entries.end() ? nullptr : &*it;
}

// Sets the entry's text, adding the entry when absent; an empty text removes it.
void setEntry(DesignFile& design, const std::string& table, const std::string& key,
              const std::string& text)
{
    auto it = std::find_if(design.entries.begin(), design.entries.end(),
                           [&](const DesignEntry& e) { return e.table == table && e.key == key; });
    if (text.empty()) {
        if (it != design.entries.end())
            design.entries.erase(it);
        return;
    }
    if (it != design.entries.end())
        it->text = text;
    else
        design.entries.push_back({table, key, text, 0});
}

std::string fileName(const std::string& path)
{
    return std::filesystem::path(path).filename().string();
}

DesignFile currentDesign(const Session& session, const std::string& inputPath)
{
    DesignFile design = session.design ? *session.design : DesignFile{};
    setEntry(design, "slope", "input", inputPath);
    const RunSettingTexts texts = session.setup.runTexts();
    for (const RunSettingField& field : kRunSettingFields)
        setEntry(design, "run", field.option, texts.*field.text);
    return design;
}

} // namespace

DesignVocabulary desktopDesignVocabulary()
{
    return runner::designVocabulary();
}

bool openDesignFile(Session& session, const QString& path)
{
    const DesignRead read = readDesignFile(pathBytes(path), desktopDesignVocabulary());
    if (!read.ok) {
        session.platform().error(latinText(read.error), kDesignHelpTopic);
        return false;
    }
    const std::string file = fileName(read.design.path);
    const DesignEntry* input = findEntry(read.design, "slope", "input");
    if (!input) {
        const bool imports = findEntry(read.design, "slope", "import") != nullptr;
        session.platform().error(
            latinText(imports ? file + ": this design imports its slope profile; run it with "
                                       "vexa-run, or give [slope] input = \"FILE.dat\""
                              : file + ": no slope; give [slope] input = \"FILE.dat\""),
            kDesignHelpTopic);
        return false;
    }
    const std::string extension = openExtension(input->text);
    if (isDesignFilePath(input->text) || extension == "BMP" || extension == "VXA") {
        session.platform().error(latinText(file + ", line " + std::to_string(input->line) +
                                           " (slope.input): name an input data file"),
                                 kDesignHelpTopic);
        return false;
    }
    session.design = read.design;
    if (!session.openPath(pathText(input->text))) {
        session.design.reset();
        return false;
    }
    return true;
}

void applyDesignRunTexts(const DesignFile& design, RunSettingTexts& texts)
{
    for (const RunSettingField& field : kRunSettingFields) {
        if (const DesignEntry* e = findEntry(design, "run", field.option))
            texts.*field.text = e->text;
    }
}

void applyDesignEndingCell(const DesignFile& design, RunSettingTexts& texts)
{
    if (const DesignEntry* e = findEntry(design, "run", "end-cell"))
        texts.endingCellNumber = e->text;
}

std::optional<TitleBlock> designTitleBlock(const DesignFile& design)
{
    TitleBlock block;
    bool any = false;
    for (const TitleKey& k : kTitleKeys) {
        if (const DesignEntry* e = findEntry(design, "title-block", k.key)) {
            block.*k.field = e->text;
            any = true;
        }
    }
    return any ? std::optional<TitleBlock>(block) : std::nullopt;
}

void setDesignTitleBlock(DesignFile& design, const TitleBlock& block)
{
    for (const TitleKey& k : kTitleKeys)
        setEntry(design, "title-block", k.key, block.*k.field);
}

void saveDesignFile(Session& session)
{
    // A save that replaced a file made it the current path: the design names the slope it
    // was opened with, else the input data file the session opened.
    const DesignEntry* opened =
        session.design ? findEntry(*session.design, "slope", "input") : nullptr;
    const std::string inputPath = opened ? opened->text : session.project.currentPath;
    const DesignFile design = currentDesign(session, inputPath);
    const std::optional<QString> path = session.saveAs(SaveFileKind::Design);
    if (!path)
        return;
    reportWriteFailure(writeDesignFile(pathBytes(*path), design, desktopDesignVocabulary()),
                       session.saveAsPlatform());
}

} // namespace vexa
