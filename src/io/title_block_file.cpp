// Reading the title block file.
#include "io/title_block_file.h"

#include "io/safe_write.h"

#include <algorithm>
#include <cctype>

namespace vexa {

namespace {

std::string_view trimmed(std::string_view s)
{
    while (!s.empty() && std::isspace(static_cast<unsigned char>(s.front())))
        s.remove_prefix(1);
    while (!s.empty() && std::isspace(static_cast<unsigned char>(s.back())))
        s.remove_suffix(1);
    return s;
}

std::string lowered(std::string_view s)
{
    std::string out(s);
    std::transform(out.begin(), out.end(), out.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return out;
}

std::string* fieldNamed(const std::string& name, TitleBlock& block)
{
    if (name == "project")
        return &block.project;
    if (name == "site" || name == "station")
        return &block.site;
    if (name == "client")
        return &block.client;
    if (name == "engineer")
        return &block.engineer;
    if (name == "checker")
        return &block.checker;
    return nullptr;
}

} // namespace

TitleBlockParse parseTitleBlock(std::string_view text, TitleBlock& block)
{
    TitleBlockParse parse;
    int number = 0;
    while (!text.empty()) {
        const size_t end = text.find('\n');
        std::string_view line = text.substr(0, end);
        text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
        ++number;
        line = trimmed(line);
        if (line.empty() || line.front() == '#')
            continue;
        const size_t colon = line.find(':');
        std::string* field = colon == std::string_view::npos
                                 ? nullptr
                                 : fieldNamed(lowered(trimmed(line.substr(0, colon))), block);
        if (!field) {
            parse = {false, number,
                     colon == std::string_view::npos
                         ? "a line needs the form \"field: value\""
                         : "unknown field '" + std::string(trimmed(line.substr(0, colon))) +
                               "' (project, site, client, engineer, checker)"};
            return parse;
        }
        *field = std::string(trimmed(line.substr(colon + 1)));
    }
    return parse;
}

TitleBlockRead readTitleBlockFile(const std::string& path, TitleBlock& block)
{
    TitleBlockRead read;
    std::string bytes;
    read.outcome = readWholeFile(path, bytes);
    if (read.outcome.ok())
        read.parse = parseTitleBlock(bytes, block);
    return read;
}

} // namespace vexa
