// The number box: a weight typed on the graphics screen.
#pragma once

#include <cstdint>
#include <string>

// Shows the box from (285, 214) to (525, 264) with the prompt (code page
// 437) and the number, and edits it by keys: a digit is appended while the
// number has at most three digits, "-" changes the sign, Backspace drops the
// last digit, Enter keeps the number in `value`, Esc leaves `value` as it
// was. Other keys are ignored. Afterwards the viewport is the drawing area
// again, and the text justification and fill style are as before.
void ReadNumber(int16_t& value, const std::string& prompt);
