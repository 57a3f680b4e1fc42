#include "term/memory_terminal.h"

#include <utility>

#include "codepage/cp437.h"
#include "term/pixel_mouse_mode.h"

TMemoryTerminal::TMemoryTerminal(TTermSize size, TColourMode mode, TGlyphSet glyphs)
    : ScreenSize(size), Encoder(size, mode, std::move(glyphs)) {
  Screen.assign(static_cast<size_t>(std::max(size.Columns, 0)) * std::max(size.Rows, 0), TCell{});
}

void TMemoryTerminal::Present(const std::vector<TCell>& cells, int cursorX, int cursorY,
                              bool cursorVisible) {
  // The copy always fills the screen: missing cells become default ones and surplus cells are
  // ignored.
  for (size_t i = 0; i < Screen.size(); ++i) Screen[i] = i < cells.size() ? cells[i] : TCell{};
  CursorColumn = cursorX;
  CursorRow = cursorY;
  CursorShown = cursorVisible;
  LastFrame.clear();
  Encoder.Encode(cells, cursorX, cursorY, cursorVisible, LastFrame);
  SentBytes += LastFrame.size();
  // Counts calls, even when the encoder had nothing to send.
  ++Frames;
}

std::optional<TInputEvent> TMemoryTerminal::ReadInput(int /*timeoutMs*/) {
  if (Script.empty()) FlushDecoder();
  if (End && Script.empty()) {
    ++EndReads;
    throw TInputEnded(*End);
  }
  if (Script.empty()) return std::nullopt;
  TInputEvent event = std::move(Script.front());
  Script.pop_front();
  return event;
}

void TMemoryTerminal::Suspend() { IsSuspended = true; }

void TMemoryTerminal::Resume() {
  IsSuspended = false;
  // The encoder must forget what it sent before, so that the next frame is a full one.
  Encoder.Invalidate();
}

void TMemoryTerminal::WriteRaw(std::string_view bytes) {
  Raw.append(bytes);
  SentBytes += bytes.size();
}

void TMemoryTerminal::SetPixelMouse(bool on) {
  PixelMouse = on;
  Decoder.SetPixelMouse(on && PixelMouseModeOf(Decoder.Replies()).Exists);
}

// Every wait is over at once: a paste ends after its stall too.
void TMemoryTerminal::FlushDecoder() {
  // An open paste is still pending after the first Flush and ends with the second; other
  // unfinished input is settled by the first.
  for (int wait = 0; wait < 3 && Decoder.HasPending(); ++wait) Decoder.Flush();
  while (auto event = Decoder.Next()) Script.push_back(std::move(*event));
}

void TMemoryTerminal::FeedBytes(std::string_view bytes) {
  Decoder.Feed(bytes);
  while (auto event = Decoder.Next()) Script.push_back(std::move(*event));
}

void TMemoryTerminal::PushEvent(TInputEvent event) {
  FlushDecoder();  // bytes still pending in the decoder came first
  Script.push_back(std::move(event));
}

void TMemoryTerminal::PushKey(uint16_t keyCode, uint8_t shiftState) {
  TInputEvent event;
  event.Kind = TInputKind::Key;
  event.KeyCode = keyCode;
  event.ShiftState = shiftState;
  PushEvent(std::move(event));
}

void TMemoryTerminal::EndInput(TInputEnd how) { End = how; }

// Undecoded bytes count as input, though a sequence cut short may yield no event when flushed.
bool TMemoryTerminal::InputEmpty() const { return Script.empty() && !Decoder.HasPending(); }

void TMemoryTerminal::Resize(TTermSize size) {
  ScreenSize = {std::max(size.Columns, 0), std::max(size.Rows, 0)};
  // The old contents are not carried over: cells stay at their default until the next Present.
  Screen.assign(static_cast<size_t>(ScreenSize.Columns) * ScreenSize.Rows, TCell{});
  Encoder.Resize(ScreenSize);
  TInputEvent event;
  event.Kind = TInputKind::Resize;
  PushEvent(std::move(event));
}

TCell TMemoryTerminal::CellAt(int x, int y) const {
  if (x < 0 || y < 0 || x >= ScreenSize.Columns || y >= ScreenSize.Rows) return TCell{};
  // Cells lie row by row: with 80 columns, column 5 of row 2 is at 165.
  return Screen[static_cast<size_t>(y) * ScreenSize.Columns + x];
}

// One code page 437 byte per column, so offsets in the string are columns. In Line a character may
// take several bytes.
std::string TMemoryTerminal::RawLine(int y) const {
  std::string line;
  for (int x = 0; x < ScreenSize.Columns; ++x) line.push_back(static_cast<char>(CellAt(x, y).Char));
  return line;
}

std::string TMemoryTerminal::Line(int y) const {
  std::string line;
  for (int x = 0; x < ScreenSize.Columns; ++x) {
    const uint8_t ch = CellAt(x, y).Char;
    AppendUtf8(line, ch == 0 ? U' ' : Cp437ToUnicode(ch));
  }
  return line;
}

std::vector<std::string> TMemoryTerminal::Lines() const {
  std::vector<std::string> lines;
  for (int y = 0; y < ScreenSize.Rows; ++y) lines.push_back(Line(y));
  return lines;
}

std::string TMemoryTerminal::Text() const {
  std::string text;
  for (int y = 0; y < ScreenSize.Rows; ++y) text += Line(y) + '\n';
  return text;
}
