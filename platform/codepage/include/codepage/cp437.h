// Code page 437, the character set of the text screen and of report files.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// The Unicode character shown for a code page 437 byte. Bytes below 32 are
// the screen glyphs (smileys, arrows, ...), as on the PC text screen.
char32_t Cp437ToUnicode(uint8_t byte);

// The code page 437 byte of a Unicode character, when there is one.
std::optional<uint8_t> UnicodeToCp437(char32_t code);

// Appends the UTF-8 form of a code point.
void AppendUtf8(std::string& out, char32_t code);

// Converts text: control bytes CR, LF, TAB and FF stay as they are, every
// other byte becomes the UTF-8 form of its glyph.
std::string Cp437TextToUtf8(std::string_view text);

// Converts UTF-8 text (a file name, say) to code page 437 bytes for the
// screen: a character the code page lacks, or a byte that is not UTF-8,
// becomes `missing`.
std::string Utf8ToCp437(std::string_view text, uint8_t missing = '?');
