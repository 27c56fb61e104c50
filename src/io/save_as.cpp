// The save-as routine: propose, ask, replace or not, and its error table.
#include "io/save_as.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <system_error>

namespace vexa {

namespace {

struct SaveKindValues
{
    SaveFileKind kind;
    const char* defaultExt;
    const char* filter;
};
constexpr SaveKindValues kSaveKinds[] = {
    {SaveFileKind::InputData, "dat", "Data File (*.dat)|*.dat"},
    {SaveFileKind::Results, "vxa", "VEXA File (*.vxa)|*.vxa"},
    {SaveFileKind::Report, "doc", "Text File (*.doc)|*.doc"},
    {SaveFileKind::Image, "bmp", "Bitmap (*.bmp)|*.bmp"},
    {SaveFileKind::PdfReport, "pdf", "PDF Report (*.pdf)|*.pdf"},
    {SaveFileKind::Design, "toml", "Design File (*.toml)|*.toml"},
};

} // namespace

SaveValues saveValuesFor(SaveFileKind kind)
{
    SaveValues v;
    for (const SaveKindValues& values : kSaveKinds) {
        if (values.kind == kind) {
            v.saveDefaultExt = values.defaultExt;
            v.saveFilter = values.filter;
        }
    }
    return v;
}

bool SaveAsPlatform::fileExists(const std::string& path, FileCondition& failure)
{
    std::error_code error;
    const auto status = std::filesystem::status(path, error);
    if (error && error != std::errc::no_such_file_or_directory) {
        failure = conditionFromErrno(error.value());
        return false;
    }
    failure = FileCondition::None;
    return std::filesystem::exists(status);
}

std::string replaceQuestionText(const std::string& path)
{
    return path + "\nThis file already exists.\nDo you wish to replace it?";
}

std::string proposedSaveName(const std::string& currentPath, const std::string& defaultExt)
{
    if (currentPath.empty())
        return {};
    const size_t nameStart = currentPath.find_last_of("/\\") + 1; // 0 without a folder
    const size_t dot = currentPath.find_last_of('.');
    // A name that starts with its only dot has no extension.
    const bool hasExtension = dot != std::string::npos && dot > nameStart;
    const std::string stem = hasExtension ? currentPath.substr(0, dot) : currentPath;
    if (hasExtension) {
        const std::string ext = currentPath.substr(dot + 1);
        const bool same =
            ext.size() == defaultExt.size() &&
            std::equal(ext.begin(), ext.end(), defaultExt.begin(), [](char a, char b) {
                return std::tolower(static_cast<unsigned char>(a)) ==
                       std::tolower(static_cast<unsigned char>(b));
            });
        if (same)
            return currentPath;
    }
    return stem + "." + defaultExt;
}

SaveAsAnswer saveAs(const SaveValues& values, std::string& currentPath, SaveAsPlatform& platform)
{
    const auto fail = [&](FileCondition condition) {
        if (auto message = fileErrorMessage(FileErrorTable::SaveAs, condition))
            platform.showFileError(*message);
        return SaveAsAnswer{};
    };
    for (;;) {
        SaveDialogRequest request;
        request.filter = values.saveFilter;
        request.defaultExt = values.saveDefaultExt;
        request.proposedName = values.proposedName
                                   ? *values.proposedName
                                   : proposedSaveName(currentPath, values.saveDefaultExt);
        const SaveDialogAnswer answer = platform.showSaveDialog(request);
        if (answer.condition != FileCondition::None)
            return fail(answer.condition);
        // A dialog that reports no cancellation but no name either has nothing to save to.
        if (answer.path.empty())
            return fail(FileCondition::Cancelled);

        FileCondition existsFailure = FileCondition::None;
        const bool exists = platform.fileExists(answer.path, existsFailure);
        if (existsFailure != FileCondition::None)
            return fail(existsFailure);
        if (!exists)
            return SaveAsAnswer{answer.path, false};
        if (!platform.askReplace(replaceQuestionText(answer.path), kReplaceQuestionTitle))
            continue;
        currentPath = answer.path;
        return SaveAsAnswer{answer.path, true};
    }
}

void reportWriteFailure(const FileOutcome& outcome, SaveAsPlatform& platform)
{
    if (auto message = fileErrorMessage(FileErrorTable::Writer, outcome.condition))
        platform.showFileError(*message);
}

} // namespace vexa
