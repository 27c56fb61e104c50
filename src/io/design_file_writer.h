// Writing a design file that readDesignFile reads back as it was: the plain tables'
// entries, then every barrier and sampling line in order.
#pragma once

#include "io/design_file.h"
#include "io/file_errors.h"

#include <string>

namespace vexa {

// The file's text for a design saved at path: entries whose key names a file (the
// vocabulary's path keys) are written relative to path's folder.
std::string designFileText(const DesignFile& design, const DesignVocabulary& vocabulary,
                           const std::string& path);

// Writes the text through a temporary file renamed over path when complete.
FileOutcome writeDesignFile(const std::string& path, const DesignFile& design,
                            const DesignVocabulary& vocabulary);

} // namespace vexa
