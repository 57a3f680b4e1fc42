// Text taken from an input file, made safe to print on a terminal.
#pragma once

#include <string>
#include <string_view>

// `text` with each control character (C0 and DEL) written as \xNN: a name or
// a field of a hostile or binary file must not move the cursor, clear the
// screen or retitle the window of whoever reads the message.
std::string PrintableText(std::string_view text);
