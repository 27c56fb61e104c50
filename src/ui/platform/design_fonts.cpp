// Font substitutes of the desktop program and of the runner's PDF report.
#include "ui/platform/design_fonts.h"

#include <QFont>

namespace vexa {

void installDesignFontSubstitutes()
{
    QFont::insertSubstitution("Times New Roman", "Liberation Serif");
    QFont::insertSubstitution("Arial", "Liberation Sans");
    QFont::insertSubstitution("Abadi MT Condensed Light", "Liberation Sans Narrow");
}

} // namespace vexa
