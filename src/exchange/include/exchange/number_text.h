// Whole numbers as the other tools write them.
#pragma once

#include <cstdint>
#include <string_view>

// Digits with an optional sign, or a decimal whose fraction is all zeros
// ("3.0", as NetworkX writes weights it read as floats). False for anything
// else and for a value outside low..high.
bool ParseInteger(std::string_view text, int low, int high, int& value);

// A coordinate in pixels: digits with an optional sign and fraction ("143.48",
// ".5", as Graphviz's layouts and NetworkX write them), rounded to the
// nearest whole number, halves away from zero. False for anything else and
// for a value outside -32768..32767.
bool ParseCoordinate(std::string_view text, int& value);

// A weight: an integer in -32768..32767.
bool ParseWeight(std::string_view text, int16_t& weight);

// `text` without the spaces and tabs around it.
std::string_view TrimBlanks(std::string_view text);

// `text` without a UTF-8 byte-order mark at its start.
std::string_view WithoutByteOrderMark(std::string_view text);
