// Extension rule and dispatch of the open command.
#include "io/open_dispatch.h"

#include "io/input_file_reader.h"
#include "io/line_reader.h"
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

    // Only a regular file is probed or read: a FIFO or a device could block the
    // program or never end.
    result.outcome = requireRegularFile(path);
    if (result.outcome.ok())
        result.outcome = probeReadable(path);
    if (!result.outcome.ok() || result.target == OpenTarget::Bitmap ||
        result.target == OpenTarget::ResultsFile)
        return result;

    if (result.target == OpenTarget::CurrentInput) {
        // The first line of a DAT file decides; an empty file has none to read.
        LineReader first;
        std::string_view line;
        result.outcome = first.open(path);
        if (!result.outcome.ok())
            return result;
        switch (first.next(line)) {
        case LineReader::Read::Line:
            if (line.empty() || line.front() != '"')
                result.target = OpenTarget::LegacyInput;
            break;
        case LineReader::Read::End:
            result.outcome = {FileCondition::ReadPastEnd, 0};
            return result;
        case LineReader::Read::TooLong:
            result.outcome = {FileCondition::BadFormat, 0};
            return result;
        case LineReader::Read::Failed:
            result.outcome = first.failure();
            return result;
        }
    }
    // The chosen reader starts afresh at line 1.
    LineReader in;
    result.outcome = in.open(path);
    if (!result.outcome.ok())
        return result;
    result.outcome = result.target == OpenTarget::CurrentInput
                         ? readCurrentInputFile(in, project, &result.stop)
                         : readLegacyInputFile(in, project, &result.stop);
    return result;
}

} // namespace vexa
