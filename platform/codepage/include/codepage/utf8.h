// UTF-8 read strictly, as a terminal reads it.
#pragma once

#include <cstddef>
#include <string_view>

struct TUtf8Char {
  char32_t Code = 0;
  size_t Length = 0;  // bytes; 0 when what stands there is not UTF-8
};

// The character that starts at text[at]. Overlong forms, surrogates, code
// points past U+10FFFF and cut sequences are not UTF-8, so no byte is read
// as a character that a different reading would not see too.
TUtf8Char DecodeUtf8(std::string_view text, size_t at);
