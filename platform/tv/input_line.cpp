/*
 * Edits one line of text in place, scrolling it sideways when it is wider than the view. Key,
 * mouse and paste events arrive in HandleEvent; the edits change Data and CurPos, then call
 * KeepCursorVisible before DrawView, because drawing relies on CurPos and FirstPos already being
 * in range. The selection is the half-open range SelStart to SelEnd, and is empty when the two are
 * equal.
 */
#include "tv/input_line.h"

#include <algorithm>
#include <cstring>

#include "term/keys.h"
#include "tv/draw_buffer.h"
#include "tv/stream.h"

namespace {
constexpr uint8_t LeftMark = 0x11, RightMark = 0x10;
// GetData stores the length in a single byte, so a longer text could not be represented in the
// record.
constexpr int MaxInputLength = 255;
}  // namespace

TInputLine::TInputLine(const TRect& bounds, int maxLen)
    : TView(bounds), MaxLen(std::clamp(maxLen, 0, MaxInputLength)) {
  Init();
}

TInputLine::TInputLine(TInStream& in) : TView(in) {
  MaxLen = std::min<int>(in.ReadU16(), MaxInputLength);
  Data = in.ReadString();
  if (static_cast<int>(Data.size()) > MaxLen) Data.resize(static_cast<size_t>(MaxLen));
  Init();
}

void TInputLine::Init() {
  State |= sfCursorVis;
  Options |= ofSelectable | ofFirstClick;
  EventMask |= evPaste;
}

void TInputLine::Write(TOutStream& out) const {
  TView::Write(out);
  out.WriteU16(static_cast<uint16_t>(MaxLen));
  out.WriteString(Data);
}

void TInputLine::Draw() {
  uint8_t color = MapColor((State & sfFocused) ? 2 : 1);
  uint8_t selColor = MapColor(3);
  uint8_t arrowColor = MapColor(4);
  TDrawBuffer b;
  b.MoveChar(0, ' ', color, Size.X);
  // The first and last cells are kept for the scroll marks, so text starts in column 1.
  int shown = std::max(0, Size.X - 2);
  std::string part = Data.substr(std::min<size_t>(static_cast<size_t>(FirstPos), Data.size()),
                                 static_cast<size_t>(shown));
  b.MoveStr(1, part, color);
  if ((State & sfFocused) && SelStart < SelEnd) {
    for (int i = std::max(SelStart, FirstPos); i < std::min(SelEnd, FirstPos + shown); ++i)
      b.PutAttribute(1 + i - FirstPos, selColor);
  }
  if (FirstPos > 0) b.MoveChar(0, LeftMark, arrowColor, 1);
  // With Size.X 12, ten characters show: 15 characters scrolled to FirstPos 5 fit exactly and get
  // no mark, while at FirstPos 4 one is hidden and the mark appears.
  if (static_cast<int>(Data.size()) - FirstPos > shown) b.MoveChar(Size.X - 1, RightMark, arrowColor, 1);
  WriteLine(0, 0, Size.X, Size.Y, b);
  Cursor = {1 + CurPos - FirstPos, 0};
}

// The cursor goes to the end of the selection, so a long text ends up scrolled to its tail.
void TInputLine::SelectAll(bool enable) {
  SelStart = 0;
  SelEnd = enable ? static_cast<int>(Data.size()) : 0;
  CurPos = SelEnd;
  FirstPos = 0;
  KeepCursorVisible();
  DrawView();
}

void TInputLine::SetState(uint16_t state, bool enable) {
  TView::SetState(state, enable);
  if ((state & sfSelected) || ((state & sfActive) && (State & sfSelected))) SelectAll(enable);
}

// The record is a length byte followed by the text, zero-filled to DataSize() bytes, all of which
// the caller must provide.
void TInputLine::GetData(void* record) {
  auto* bytes = static_cast<uint8_t*>(record);
  std::memset(bytes, 0, DataSize());
  bytes[0] = static_cast<uint8_t>(Data.size());
  std::memcpy(bytes + 1, Data.data(), Data.size());
}

void TInputLine::SetData(const void* record) {
  const auto* bytes = static_cast<const uint8_t*>(record);
  size_t len = std::min<size_t>(bytes[0], static_cast<size_t>(MaxLen));
  Data.assign(reinterpret_cast<const char*>(bytes + 1), len);
  SelectAll(true);
}

void TInputLine::KeepCursorVisible() {
  int shown = std::max(1, Size.X - 2);
  CurPos = std::clamp(CurPos, 0, static_cast<int>(Data.size()));
  if (CurPos < FirstPos) FirstPos = CurPos;
  // With ten visible characters and FirstPos 0, CurPos 10 gives FirstPos 1, which puts the cursor
  // in the last text column.
  if (CurPos >= FirstPos + shown) FirstPos = CurPos - shown + 1;
}

// Leaves the cursor where the removed text began; scrolling and redrawing are up to the caller.
void TInputLine::DeleteSelection() {
  if (SelStart >= SelEnd) return;
  Data.erase(static_cast<size_t>(SelStart), static_cast<size_t>(SelEnd - SelStart));
  CurPos = SelStart;
  SelStart = SelEnd = 0;
}

// As a one-line field on the web does, a paste loses its line ends (a line
// copied with its end fits the field whole); a tab is a blank. What does
// not fit into MaxLen is cut off.
void TInputLine::InsertPaste(const std::string& text) {
  DeleteSelection();
  std::string typed;
  for (char c : text) {
    if (c == '\r' || c == '\n') continue;
    typed += c == '\t' ? ' ' : c;
  }
  // Measured after the selection is gone, so the replaced text's space can be used again.
  const size_t room = static_cast<size_t>(std::max(0, MaxLen - static_cast<int>(Data.size())));
  typed.resize(std::min(typed.size(), room));
  Data.insert(static_cast<size_t>(CurPos), typed);
  CurPos += static_cast<int>(typed.size());
  KeepCursorVisible();
  DrawView();
}

bool TInputLine::HandleKey(uint16_t key, uint8_t charCode) {
  bool hadSelection = SelStart < SelEnd;
  switch (key) {
    case kbLeft: CurPos--; break;
    case kbRight: CurPos++; break;
    case kbHome: CurPos = 0; break;
    case kbEnd: CurPos = static_cast<int>(Data.size()); break;
    case kbBack:
      if (hadSelection) DeleteSelection();
      else if (CurPos > 0) Data.erase(static_cast<size_t>(--CurPos), 1);
      break;
    case kbDel:
      if (hadSelection) DeleteSelection();
      else if (CurPos < static_cast<int>(Data.size())) Data.erase(static_cast<size_t>(CurPos), 1);
      break;
    default:
      // Refused before anything changes, so the event stays uncleared and the selection survives.
      if (charCode < 0x20 || (key & 0xFF) == 0) return false;
      // Deleting before the length test lets a character replace a selection even when the field
      // is full.
      DeleteSelection();
      if (static_cast<int>(Data.size()) < MaxLen) {
        Data.insert(static_cast<size_t>(CurPos), 1, static_cast<char>(charCode));
        CurPos++;
      }
      break;
  }
  // The arrow cases may step CurPos one past either end; KeepCursorVisible clamps it.
  SelStart = SelEnd = 0;
  KeepCursorVisible();
  DrawView();
  return true;
}

void TInputLine::HandleEvent(TEvent& event) {
  TView::HandleEvent(event);
  if (!(State & sfSelected)) return;
  if (event.What == evMouseDown) {
    // Column 4 with FirstPos 5 is character 8; a click past the text is clamped to its end.
    CurPos = MakeLocal(event.Mouse.Where).X - 1 + FirstPos;
    SelStart = SelEnd = 0;
    KeepCursorVisible();
    DrawView();
    ClearEvent(event);
  } else if (event.What == evKeyDown) {
    if (HandleKey(event.KeyDown.KeyCode, event.KeyDown.CharCode())) ClearEvent(event);
  } else if (event.What == evPaste) {
    InsertPaste(event.PasteText);
    ClearEvent(event);
  }
}
