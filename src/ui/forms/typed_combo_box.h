// Editable list boxes whose text is exactly what the user typed.
#pragma once

#include <QComboBox>

namespace vexa {

// An editable combo box completes from its list without regard to case, and on leaving
// it puts the listed spelling in place of the typed one; the screens' checks must see
// the typed text (and refuse "spherical"), so the box gets no completer.
inline void takeTypedTextOnly(QComboBox* box)
{
    box->setCompleter(nullptr);
}

} // namespace vexa
