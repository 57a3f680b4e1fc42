// Text made safe to write on a terminal: a file name, or a name or field
// of a hostile or binary file, must not move the cursor, clear the screen
// or retitle the window of whoever reads the message.
#pragma once

#include <string>
#include <string_view>

// `text` with each byte of a control character written as \xNN: C0 (a tab
// and a line end inside the text among them), DEL and C1, whether C1 stands
// as a raw byte (0x9B) or as UTF-8 (C2 9B). A byte that is not part of
// strict UTF-8 is written \xNN too, so the result is always valid UTF-8 and
// names the byte the terminal would show as a replacement mark. Any other
// UTF-8 character (accented letters, blanks, quotes, backslashes) stays as
// it is. The rule is the same in every locale.
std::string PrintableText(std::string_view text);
