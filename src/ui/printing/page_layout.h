// The openings every printed text page shares: three empty lines, the 14 point title
// with the file path, two empty lines.
#pragma once

#include <QString>

namespace vexa {

class TextPrinter;

// Title centred on the whole page width; the page margins are applied after it.
void openPageCentred(TextPrinter& printer, const QString& title);
// Page margins first; the title starts at (scale width - text width + left) / 2, left
// being the (negative) left of the margin coordinates.
void openPageInMargins(TextPrinter& printer, const QString& title);

} // namespace vexa
