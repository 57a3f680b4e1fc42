// The case of the letters in a UTF-8 name: ASCII and the Latin letters up
// to U+017F (the accented letters of Hungarian among them). An extension
// added to a name follows it: lower case only when the name has small
// letters and no capitals.
#pragma once

#include <cstddef>
#include <string_view>

bool HasLowerLetters(std::string_view text);
bool HasUpperLetters(std::string_view text);
inline bool HasLetters(std::string_view text) { return HasLowerLetters(text) || HasUpperLetters(text); }
inline bool WantsLowerExtension(std::string_view name) {
  return HasLowerLetters(name) && !HasUpperLetters(name);
}

// Where the extension of a base name starts: its last dot, unless that dot
// belongs to the leading dots of a hidden name. npos when there is none.
size_t ExtensionStart(std::string_view base);
