// The one pair of conversions between the paths the dialogs give and show (QString)
// and the paths the core opens and writes (bytes).
#pragma once

#include <QString>

#include <string>

namespace vexa {

// File contents are mapped to QString as Latin-1 both ways, so that every byte of a
// file survives an edit. A path is not content: it must be the file system's own bytes
// for the name the user chose (UTF-8 on Linux), or a name like "склон.dat" would open or
// write another file. So paths, and the captions and titles that show one, go through
// the file system's encoding, as QFile does.
std::string pathBytes(const QString& path);
QString pathText(const std::string& bytes);

} // namespace vexa
