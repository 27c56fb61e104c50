// Extension rule and dispatch of the open command.
#include "io/open_dispatch.h"

#include "io/input_file_reader.h"
#include "io/safe_write.h"

namespace vexa {

std::string openExtension(std::string_view path)
{
    const size_t dot = path.find('.');
    if (dot == std::string_view::npos)
        return {};
    const size_t after = path.size() - dot - 1;
    const size_t take = (after == 1 || after == 2) ? after : (path.size() < 3 ? path.size() : 3);
    std::string extension(path.substr(path.size() - take));
    for (char& c : extension)
        if (c >= 'a' && c <= 'z')
            c = static_cast<char>(c - 'a' + 'A');
    return extension;
}

OpenResult openChosenFile(const std::string& path, SlopeProject& project)
{
    if (path.empty())
        return {};
    project.currentPath = path;

    const std::string extension = openExtension(path);
    OpenResult result;
    if (extension == "BMP")
        result.target = OpenTarget::Bitmap;
    else if (extension == "VXA")
        result.target = OpenTarget::ResultsFile;
    else if (extension == "DAT")
        result.target = OpenTarget::CurrentInput;
    else
        result.target = OpenTarget::LegacyInput;

    result.outcome = probeReadable(path);
    if (!result.outcome.ok() || result.target == OpenTarget::Bitmap ||
        result.target == OpenTarget::ResultsFile)
        return result;

    std::string bytes;
    result.outcome = readWholeFile(path, bytes);
    if (!result.outcome.ok())
        return result;
    if (result.target == OpenTarget::CurrentInput) {
        // The first line of a DAT file decides; an empty file has none to read.
        if (bytes.empty()) {
            result.outcome = {FileCondition::ReadPastEnd, 0};
            return result;
        }
        if (bytes.front() != '"')
            result.target = OpenTarget::LegacyInput;
    }
    result.outcome = result.target == OpenTarget::CurrentInput
                         ? readCurrentInputFile(bytes, project)
                         : readLegacyInputFile(bytes, project);
    return result;
}

} // namespace vexa
