// Whether two paths name one file: outputs replace their files without a question, so
// none may name an input or another output.
#pragma once

#include <filesystem>
#include <string>
#include <system_error>

namespace vexa::runner {

// Empty paths name nothing; a path that does not exist yet names only itself.
inline bool sameFile(const std::string& a, const std::string& b)
{
    if (a.empty() || b.empty())
        return false;
    std::error_code error;
    return a == b || std::filesystem::equivalent(a, b, error);
}

} // namespace vexa::runner
