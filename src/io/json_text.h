// The pieces of a JSON document: escaped strings.
#pragma once

#include <string>
#include <string_view>

namespace vexa {

// A quoted JSON string. Control characters are escaped; the 8-bit texts of the input
// files are not UTF-8, so every byte from 0x80 on is written as the \u escape of the
// Latin-1 character it stands for, which keeps the document valid.
std::string jsonString(std::string_view text);

} // namespace vexa
