// The title block the desktop asked for last, kept between sessions in the user's
// settings, so that the next report proposes it again.
#pragma once

#include "model/title_block.h"

namespace vexa {

TitleBlock rememberedTitleBlock();
void rememberTitleBlock(const TitleBlock& block);

} // namespace vexa
