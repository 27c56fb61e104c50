// File identities for the outputs' clash checks.
#include "app/runner/same_file.h"

#include <sys/stat.h>

#include <filesystem>
#include <system_error>

namespace vexa::runner {

namespace {

std::string identityOf(const struct stat& info)
{
    return std::to_string(info.st_dev) + ":" + std::to_string(info.st_ino);
}

} // namespace

std::string fileIdentity(const std::string& path)
{
    struct stat info;
    if (::stat(path.c_str(), &info) == 0)
        return "file " + identityOf(info);
    std::error_code ignored;
    const std::filesystem::path normal =
        std::filesystem::absolute(path, ignored).lexically_normal();
    const std::filesystem::path name = normal.filename();
    if (!name.empty() && ::stat(normal.parent_path().c_str(), &info) == 0)
        return "in " + identityOf(info) + " " + name.string();
    return "path " + normal.string();
}

bool sameFile(const std::string& a, const std::string& b)
{
    return !a.empty() && !b.empty() && (a == b || fileIdentity(a) == fileIdentity(b));
}

} // namespace vexa::runner
