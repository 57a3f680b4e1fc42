// What the terminal's input decodes into: keys, mouse, paste and the
// terminal's own reports of a new size or a lost screen.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "term/cell.h"

enum class TInputKind : uint8_t {
  Key,         // KeyCode and ShiftState
  MouseDown,   // Buttons, X, Y
  MouseUp,     // Buttons still held after the release (0 when none)
  MouseMove,   // Buttons held while moving
  MouseWheel,  // WheelDelta: -1 up, +1 down
  Paste,       // Text, already in code page 437
  Resize,      // the terminal has a new size: ask Size()
  Redraw,      // the screen was lost (resumed after suspend): send a full frame
};

// Shift-state bits of a key event, as the PC keyboard reports them.
enum : uint8_t {
  ShiftRight = 0x01,
  ShiftLeft = 0x02,
  ShiftCtrl = 0x04,
  ShiftAlt = 0x08,
};

// Mouse button bits.
enum : uint8_t {
  MouseButtonLeft = 0x01,
  MouseButtonRight = 0x02,
  MouseButtonMiddle = 0x04,
};

// A pixel of the terminal's text area (its grid of cells, inside any border
// or padding of the window), from its top-left corner: the terminal's own
// pixels, not those of the graphics screen's picture.
struct TTermPixel {
  int X = 0;
  int Y = 0;
  bool operator==(const TTermPixel&) const = default;
};

struct TInputEvent {
  TInputKind Kind = TInputKind::Key;
  uint16_t KeyCode = 0;    // PC key code: scan code << 8 | character (see term/keys.h)
  uint8_t ShiftState = 0;
  uint8_t Buttons = 0;
  // The one button the report is about: pressed, released, or held while
  // moving (a MouseButton bit); 0 for the wheel, for motion with no button
  // held, and for a release that does not say which.
  uint8_t Button = 0;
  TCellPoint Cell;         // the mouse's cell
  // The mouse's pixel in the terminal's text area, when the terminal reports
  // pixels (SGR pixel mode); Cell is then not known and stays (0, 0).
  std::optional<TTermPixel> Pixel;
  int WheelDelta = 0;
  std::string Text;        // pasted text
};
