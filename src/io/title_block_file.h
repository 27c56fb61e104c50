// A title block file: one "field: value" line per field (project, site, client,
// engineer, checker; any case), blank lines and lines starting with # ignored.
#pragma once

#include "io/file_errors.h"
#include "model/title_block.h"

#include <string>
#include <string_view>

namespace vexa {

struct TitleBlockParse
{
    bool ok = true;
    int line = 0;      // of the first refused line, from 1
    std::string error; // why it was refused
};

TitleBlockParse parseTitleBlock(std::string_view text, TitleBlock& block);

// The file read and parsed; a refused line is reported in parse, a read failure in outcome.
struct TitleBlockRead
{
    FileOutcome outcome;
    TitleBlockParse parse;
};
TitleBlockRead readTitleBlockFile(const std::string& path, TitleBlock& block);

} // namespace vexa
