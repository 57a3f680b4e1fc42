// From the keys a terminal names to the PC key codes the desktop expects.
#pragma once

#include <cstdint>

#include "term/terminal.h"

enum class TNamedKey : uint8_t {
  Up, Down, Right, Left, Home, End, PgUp, PgDn, Ins, Del,
  F1, F2, F3, F4, F5, F6, F7, F8, F9, F10, F11, F12,
  Esc, Enter, Tab, Back,
};

// The shift-state bits of a terminal's modifier parameter (1 + Shift 1 +
// Alt 2 + Ctrl 4; the lock and other bits are ignored).
uint8_t ShiftStateOfModifier(int modifier);

// A named key pressed with the given shift state.
TInputEvent NamedKeyEvent(TNamedKey key, uint8_t shift);

// A character key (code page 437) pressed with the given shift state:
// Alt and Ctrl turn it into the PC's Alt and Ctrl codes.
TInputEvent CharKeyEvent(uint8_t ch, uint8_t shift);

// A control byte (0x00..0x1F, 0x7F) as a key, Alt held or not. Esc is not
// handled here: it starts a sequence.
TInputEvent ControlByteEvent(uint8_t byte, bool alt);
