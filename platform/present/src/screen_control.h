// Text-screen sequences the presenters share.
#pragma once

#include <string>
#include <string_view>

// Default colours, every cell blank, and the text cursor hidden: a visible
// cursor wipes the image cell it stands on.
inline constexpr std::string_view BlankScreen = "\x1b[0m\x1b[2J\x1b[?25l";

// Moves the cursor to a cell, counted from 0.
inline void AppendCursorTo(std::string& out, int column, int row) {
  out += "\x1b[" + std::to_string(row + 1) + ";" + std::to_string(column + 1) + "H";
}
