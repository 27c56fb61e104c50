// What the fuzz targets share: a failed expectation ends the run, and a scratch folder
// of the process's own for the files a target writes.
#pragma once

#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>
#include <unistd.h>

namespace vexa::fuzzing {

inline void require(bool condition)
{
    if (!condition)
        std::abort();
}

namespace detail {
// A plain buffer, so that the folder can still be removed at exit after the statics
// are gone.
inline char scratchFolder[4096];
inline void removeScratchFolder()
{
    std::error_code ignored;
    std::filesystem::remove_all(scratchFolder, ignored);
}
} // namespace detail

// A folder named after the target and the process, made on first use and removed at exit.
inline std::filesystem::path scratchFolder(const char* target)
{
    if (detail::scratchFolder[0] == '\0') {
        const auto path = std::filesystem::temp_directory_path() /
                          (std::string("vexa-fuzz-") + target + "-" + std::to_string(getpid()));
        std::filesystem::create_directories(path);
        path.string().copy(detail::scratchFolder, sizeof detail::scratchFolder - 1);
        std::atexit(detail::removeScratchFolder);
    }
    return detail::scratchFolder;
}

} // namespace vexa::fuzzing
