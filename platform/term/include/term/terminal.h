// The terminal as the text desktop sees it: a grid of code page 437 cells to
// show, and decoded input events to read. A real implementation drives a
// Linux terminal; an in-memory one serves the tests.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// One character cell: a code page 437 byte and a PC text attribute
// (low nibble foreground 0..15, bits 4..6 background 0..7, bit 7 blink).
struct TCell {
  uint8_t Char = ' ';
  uint8_t Attr = 0x07;
  bool operator==(const TCell&) const = default;
};

struct TTermSize {
  int Columns = 80;
  int Rows = 25;
  bool operator==(const TTermSize&) const = default;
};

// A size in pixels, as a terminal reports it.
struct TPixelExtent {
  int Width = 0;
  int Height = 0;
  bool operator==(const TPixelExtent&) const = default;
};

// Answers of the terminal to queries, kept apart from the user's input.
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
};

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

struct TInputEvent {
  TInputKind Kind = TInputKind::Key;
  uint16_t KeyCode = 0;    // PC key code: scan code << 8 | character (see term/keys.h)
  uint8_t ShiftState = 0;
  uint8_t Buttons = 0;
  int X = 0;               // mouse cell, 0-based from the left
  int Y = 0;               // mouse cell, 0-based from the top
  int WheelDelta = 0;
  std::string Text;        // pasted text
};

class TTerminal {
 public:
  virtual ~TTerminal() = default;

  virtual TTermSize Size() const = 0;

  // Shows a frame of Size().Columns x Size().Rows cells, row by row; only
  // what differs from the last frame is sent. The cursor is shown at
  // (cursorX, cursorY) when cursorVisible.
  virtual void Present(const std::vector<TCell>& cells, int cursorX, int cursorY,
                       bool cursorVisible) = 0;

  // The next input event, waiting at most timeoutMs milliseconds (a negative
  // value waits without limit). Nothing when the time ran out.
  virtual std::optional<TInputEvent> ReadInput(int timeoutMs) = 0;

  // Hands the screen back to the shell (the shell's own terminal state),
  // and takes it again; used around running a command shell or graphics.
  virtual void Suspend() = 0;
  virtual void Resume() = 0;

  // Sends bytes as they are (graphics protocols use this).
  virtual void WriteRaw(std::string_view bytes) = 0;

  // File descriptors that become readable when input may be waiting, for a
  // caller that waits on them together with other work; after one becomes
  // readable, ReadInput(0) returns what arrived. None in memory.
  virtual std::vector<int> InputFds() const { return {}; }

  // Bytes sent before the terminal is handed back to the shell (on exit, on
  // a signal, after a crash, on suspend), e.g. to delete images a graphics
  // protocol left on the screen.
  virtual void SetRestoreExtra(std::string_view /*bytes*/) {}

  // What the terminal answered to the queries sent at start-up.
  virtual const TTerminalReplies& Replies() const {
    static const TTerminalReplies None;
    return None;
  }
  // The window's size in pixels as the kernel's window size holds it, where
  // the terminal fills it in; less reliable than a reply (some include a border).
  virtual std::optional<TPixelExtent> WindowPixels() const { return std::nullopt; }
};
