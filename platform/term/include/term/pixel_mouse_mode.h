// Mouse reports in the terminal's own pixels: SGR-Pixels, DEC private mode
// 1016, the SGR reports with pixels of the window's text area instead of
// cells. Only a terminal that says it has the mode (a DECRQM reply of 1,
// set, or 2, reset) is asked for it, and only while the graphics screen is
// shown; the desktop reads cells, and on leaving the terminal gets its own
// setting back.
#pragma once

#include <string>
#include <string_view>

#include "term/terminal_replies.h"

// Asks how the mode stands; sent with the start-up queries, before the
// device-attributes request that every terminal answers.
inline constexpr std::string_view PixelMouseQuery = "\x1b[?1016$p";

struct TPixelMouseMode {
  bool Exists = false;  // the terminal has the mode
  bool WasSet = false;  // and had it on before the program came
  bool On = false;      // asked for now

  // Turns it on or off as it must be now (nothing where it does not exist).
  std::string Setup() const;
  // Gives the terminal its own setting back.
  std::string Restore() const;
};

// The mode as the terminal's reply to the query tells it, off.
TPixelMouseMode PixelMouseModeOf(const TTerminalReplies& replies);
