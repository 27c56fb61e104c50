// File contents as the desktop shows them: every byte one Latin-1 character, so that any
// byte of a file survives being shown and edited (paths are not contents: path_names.h).
#pragma once

#include <QString>

#include <string>

namespace vexa {

inline QString latinText(const std::string& bytes)
{
    return QString::fromLatin1(bytes.data(), static_cast<qsizetype>(bytes.size()));
}

} // namespace vexa
