// The fonts the screens and pages name, mapped to their free equivalents.
#pragma once

namespace vexa {

// "Times New Roman", "Arial" and "Abadi MT Condensed Light" to the Liberation fonts.
// Call once the application object exists.
void installDesignFontSubstitutes();

} // namespace vexa
