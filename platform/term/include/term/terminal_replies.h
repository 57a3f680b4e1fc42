// What a terminal answers to the queries sent at start-up, kept apart from
// the user's input.
#pragma once

#include <map>
#include <optional>
#include <string>

#include "term/cell.h"

// A size in pixels, as a terminal reports it.
struct TPixelExtent {
  int Width = 0;
  int Height = 0;
  bool operator==(const TPixelExtent&) const = default;
};

struct TTerminalReplies {
  std::optional<int> KittyKeyboardFlags;  // reply to CSI ? u
  bool DeviceAttributes = false;          // reply to CSI c (primary device attributes)
  std::string DeviceAttributeParams;      // e.g. "?62;22"
  // Replies to DECRQM (CSI ? mode $ p): mode number to its state, 0 not
  // recognised, 1 set, 2 reset, 3 permanently set, 4 permanently reset.
  std::map<int, int> PrivateModes;
  // The text of a kitty graphics reply, ESC _ G text ESC \ (e.g. "i=31;OK").
  std::optional<std::string> KittyGraphics;
  std::optional<TPixelExtent> CellPixels;      // reply to CSI 16 t: one cell
  std::optional<TPixelExtent> TextAreaPixels;  // reply to CSI 14 t: the text area
  std::optional<TTermSize> TextAreaCells;      // reply to CSI 18 t
  // Reply to CSI ? 2 ; 1 ; 0 S: the largest sixel image the terminal draws.
  std::optional<TPixelExtent> LargestGraphic;
};
