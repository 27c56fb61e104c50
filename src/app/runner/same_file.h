// Whether two paths name one file: outputs replace their files without a question, so
// none may name an input or another output.
#pragma once

#include <string>

namespace vexa::runner {

// A file's identity whether or not it exists yet: an existing file by its device and
// inode; a new one by the identity of its folder (links and "." resolved) and its name;
// one whose folder is missing too by its normalised absolute path. So "a" and "./a", or
// a folder reached through a link, are caught before either file is written.
std::string fileIdentity(const std::string& path);

// Empty paths name nothing.
bool sameFile(const std::string& a, const std::string& b);

} // namespace vexa::runner
