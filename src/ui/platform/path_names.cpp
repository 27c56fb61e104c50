// Paths in the file system's encoding.
#include "ui/platform/path_names.h"

#include <QFile>

namespace vexa {

std::string pathBytes(const QString& path)
{
    return QFile::encodeName(path).toStdString();
}

QString pathText(const std::string& bytes)
{
    return QFile::decodeName(QByteArray(bytes.data(), static_cast<qsizetype>(bytes.size())));
}

} // namespace vexa
