// The framework's few settings and well-known objects, kept in one place.
#pragma once

#include <cstdint>

class TProgram;
class TDeskTop;
class TMenuBar;
class TStatusLine;
class TView;

// Longest time between two presses that still counts as a double click, in
// timer ticks of 55 ms.
extern uint16_t DoubleDelay;
// Ticks a button is held before auto-repeat events start.
extern uint16_t RepeatDelay;
// Swap the left and right mouse buttons when reading the mouse.
extern bool MouseReverse;

// Which standard palette the application uses.
enum : uint16_t { apColor = 0, apBlackWhite = 1, apMonochrome = 2 };
extern uint16_t AppPalette;

// Milliseconds per timer tick.
constexpr int TickMs = 55;

extern TProgram* Application;
extern TDeskTop* DeskTop;
extern TMenuBar* MenuBar;
extern TStatusLine* StatusLine;

// The modal view that is running, or null while none is.
extern TView* TheTopView;
