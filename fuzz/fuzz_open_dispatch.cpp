// The open command's choice of reader on any file: the first byte of the input picks
// the extension (DAT or another), the rest is the file. The file lies in a private
// folder under /tmp (or $TMPDIR) and is rewritten on every input.
#include "fuzz_support.h"
#include "io/open_dispatch.h"

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>
#include <unistd.h>

using vexa::fuzzing::require;

using namespace vexa;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size == 0)
        return 0;
    static const char* const kNames[] = {"slope.dat", "SLOPE.DAT", "slope.txt", "slope"};
    const std::string path = (vexa::fuzzing::scratchFolder("open") / kNames[data[0] % 4]).string();
    const std::string_view bytes(reinterpret_cast<const char*>(data) + 1, size - 1);
    {
        // A plain write: the saving rule's flush to the disk would slow the fuzzer to a
        // crawl and is not what is tested here.
        std::ofstream file(path, std::ios::binary | std::ios::trunc);
        file.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        require(file.good());
    }

    SlopeProject project;
    const OpenResult result = openChosenFile(path, project);
    require(project.currentPath == path);
    const bool dat = data[0] % 4 < 2;
    if (!dat)
        require(result.target == OpenTarget::LegacyInput);
    else if (!bytes.empty() && bytes.front() == '"')
        require(result.target == OpenTarget::CurrentInput);
    else if (!bytes.empty())
        require(result.target == OpenTarget::LegacyInput);
    if (result.target == OpenTarget::LegacyInput)
        require(result.outcome.ok() ||
                result.outcome.condition == FileCondition::LegacyIncompatible);
    std::filesystem::remove(path);
    return 0;
}
