// Events as the views see them: keyboard, mouse (with positions in screen
// cells), pasted text, commands and broadcasts.
#pragma once

#include <cstdint>
#include <string>
#include <utility>

#include "tv/geometry.h"

enum : uint16_t {
  evNothing = 0x0000,
  evMouseDown = 0x0001,
  evMouseUp = 0x0002,
  evMouseMove = 0x0004,
  evMouseAuto = 0x0008,
  evKeyDown = 0x0010,
  evMouseWheel = 0x0020,
  // Text pasted into the terminal, whole. It goes the way of keys, but only
  // views that take text have it in their EventMask; everywhere else it is
  // dropped, so no letter of it is ever a hot letter, shortcut or Enter.
  evPaste = 0x0040,
  evCommand = 0x0100,
  evBroadcast = 0x0200,

  evMouse = 0x002F,
  evKeyboard = 0x0010,
  evMessage = 0xFF00,
};

enum : uint8_t {
  mbLeftButton = 0x01,
  mbRightButton = 0x02,
  mbMiddleButton = 0x04,
};

// Mouse event flags.
enum : uint8_t {
  meMouseMoved = 0x01,
  meDoubleClick = 0x02,
};

struct TMouseEvent {
  TPoint Where;             // screen cell
  uint8_t Buttons = 0;      // buttons held (after MouseReverse)
  uint8_t EventFlags = 0;   // meDoubleClick on the second press of a double click
  uint8_t ControlKeyState = 0;
  int WheelDelta = 0;       // -1 up, +1 down
};

struct TKeyEvent {
  uint16_t KeyCode = 0;     // scan code << 8 | character
  uint8_t ControlKeyState = 0;
  uint8_t CharCode() const { return static_cast<uint8_t>(KeyCode & 0xFF); }
  uint8_t ScanCode() const { return static_cast<uint8_t>(KeyCode >> 8); }
};

struct TMessageEvent {
  uint16_t Command = 0;
  void* InfoPtr = nullptr;
};

struct TEvent {
  uint16_t What = evNothing;
  TMouseEvent Mouse;
  TKeyEvent KeyDown;
  TMessageEvent Message;
  std::string PasteText;    // evPaste: code page 437, line ends and tabs kept

  static TEvent Key(uint16_t keyCode, uint8_t shiftState = 0) {
    TEvent e;
    e.What = evKeyDown;
    e.KeyDown = {keyCode, shiftState};
    return e;
  }
  static TEvent Paste(std::string text) {
    TEvent e;
    e.What = evPaste;
    e.PasteText = std::move(text);
    return e;
  }
  static TEvent Command(uint16_t what, uint16_t command, void* info = nullptr) {
    TEvent e;
    e.What = what;
    e.Message = {command, info};
    return e;
  }
};
