/*
 * Plays the terminal's side for tests: bytes go in through Feed, and a grid of cells with
 * characters and attributes comes out. Unfinished escape sequences and UTF-8 characters wait in
 * Pending, so output may be split anywhere between Feed calls. Finished ones move the cursor,
 * change the pen that Put stamps on each cell, or clear the grid. Input outside the small accepted
 * set is recorded in Errors_ instead of stopping the run.
 */
#include "vt_screen.h"

#include <algorithm>
#include <charconv>

#include "codepage/cp437.h"

namespace {

// An empty field gives -1, so "5;;7" becomes 5, -1, 7. Empty params still give one element, which
// lets Sequence read n[0] unchecked.
std::vector<int> Numbers(std::string_view params) {
  std::vector<int> numbers;
  size_t start = 0;
  while (start <= params.size()) {
    const size_t end = std::min(params.find(';', start), params.size());
    int value = -1;
    std::from_chars(params.data() + start, params.data() + end, value);
    numbers.push_back(value);
    start = end + 1;
  }
  return numbers;
}

// The line-drawing set as xterm draws it, from 0x5F to 0x7E.
constexpr std::u32string_view DecGraphics = U" ◆▒␉␌␍␊°±␤␋┘┐┌└┼⎺⎻─⎼⎽├┤┴┬│≤≥π≠£·";
static_assert(DecGraphics.size() == 0x7F - 0x5F);

}  // namespace

TVtScreen::TVtScreen(int columns, int rows, TVtText text)
    : Columns(columns), Rows(rows), Text(text), Cells(static_cast<size_t>(columns) * rows) {}

void TVtScreen::ResetCounters() {
  Written = 0;
  Sgrs = 0;
}

std::string TVtScreen::Row(int y) const {
  std::string row;
  for (int x = 0; x < Columns; ++x) AppendUtf8(row, At(x, y).Char);
  return row;
}

void TVtScreen::Feed(std::string_view bytes) {
  for (char c : bytes) {
    const auto byte = static_cast<uint8_t>(c);
    // Pending is asked first, since a byte's meaning depends on what it continues: "[" after ESC
    // opens a sequence, but alone is a character.
    if (!Pending.empty() && Pending[0] == '\x1b') {
      Escape(c);
    } else if (!Pending.empty() || byte >= 0x80) {
      HighByte(c);
    } else if (byte == 0x1B) {
      Pending.push_back(c);
    } else if (byte == '\r') {
      X = 0;
    } else if (byte == '\n') {
      Y = std::min(Y + 1, Rows - 1);
    } else if (byte < 0x20 || byte == 0x7F) {
      Errors_.push_back("control byte " + std::to_string(byte));
    } else {
      Put(byte);
    }
  }
}

// The rest of an escape sequence: a CSI, or a G0 designation "ESC ( F".
void TVtScreen::Escape(char c) {
  Pending.push_back(c);
  const auto byte = static_cast<uint8_t>(c);
  if (Pending.size() == 2) {
    if (c != '[' && c != '(') {
      Errors_.push_back("not a CSI: " + Pending);
      Pending.clear();
    }
  } else if (Pending[1] == '(') {
    Designate(c);
    Pending.clear();
  } else if (byte >= 0x40 && byte <= 0x7E) {
    // Cuts off ESC, "[" and the final byte: of the 7 bytes of ESC "[12;5H", the 4 in "12;5" are
    // left.
    Sequence(std::string_view(Pending).substr(2, Pending.size() - 3), c);
    Pending.clear();
  }
}

void TVtScreen::Designate(char set) {
  if (set == '0') Graphics = true;
  else if (set == 'B') Graphics = false;
  else Errors_.push_back(std::string("G0 set ") + set);
}

// A byte from 0x80 up: part of a UTF-8 character, or a Latin-1 one. The
// line-drawing set holds none of them.
void TVtScreen::HighByte(char c) {
  const auto byte = static_cast<uint8_t>(c);
  if (Graphics) {
    Errors_.push_back("byte " + std::to_string(byte) + " in the line-drawing set");
  } else if (Text == TVtText::Latin1) {
    if (byte < 0xA0) Errors_.push_back("C1 control " + std::to_string(byte));
    else Put(byte);
  } else {
    Pending.push_back(c);
    const auto lead = static_cast<uint8_t>(Pending[0]);
    const size_t length = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : 2;
    if (Pending.size() < length) return;
    // The mask strips the length bits from the lead byte: for C3 A9 the length is 2, C3 & 1F gives
    // 3, and 3 << 6 | 29 is E9, "é".
    char32_t code = lead & (0x7F >> length);
    for (size_t i = 1; i < length; ++i) code = code << 6 | (Pending[i] & 0x3F);
    Put(code);
    Pending.clear();
  }
}

// Autowrap is off, as the real terminal sets it: at the last column the
// cursor stays and the next character overwrites it.
void TVtScreen::Put(char32_t code) {
  TVtCell& cell = Cells[Y * Columns + X];
  // Takes the pen's attributes first; the character must be set after this, or the copy would
  // overwrite it.
  cell = Pen;
  // In the line-drawing set "q", 0x71, is entry 18, "─".
  cell.Char = Graphics && code >= 0x5F && code < 0x7F ? DecGraphics[code - 0x5F] : code;
  ++Written;
  if (X < Columns - 1) ++X;
}

void TVtScreen::Sequence(std::string_view params, char final) {
  if (!params.empty() && params[0] == '?') {
    if (params == "?25" && (final == 'h' || final == 'l')) Visible = final == 'h';
    else if (params != "?2026" || (final != 'h' && final != 'l'))
      Errors_.push_back("private mode " + std::string(params) + final);
    return;
  }
  const std::vector<int> n = Numbers(params);
  // A missing number counts as 1, so a bare "H" goes to the top left corner. Positions count from
  // 1 in the sequence and from 0 in X and Y: "5;3H" gives Y 4, X 2.
  const int first = n[0] < 0 ? 1 : n[0];
  switch (final) {
    case 'H':
      Y = std::clamp(first, 1, Rows) - 1;
      X = std::clamp(n.size() > 1 && n[1] > 0 ? n[1] : 1, 1, Columns) - 1;
      break;
    case 'C': X = std::min(X + first, Columns - 1); break;
    case 'D': X = std::max(X - first, 0); break;
    case 'm': Sgr(params); break;
    case 'J':
      if (first != 2) Errors_.push_back("erase " + std::string(params));
      std::fill(Cells.begin(), Cells.end(), TVtCell{});
      break;
    default: Errors_.push_back("sequence " + std::string(params) + final);
  }
}

void TVtScreen::Sgr(std::string_view params) {
  ++Sgrs;
  for (int code : Numbers(params)) {
    // Covers the empty parameter too, which Numbers gives as -1: ESC "[m" resets the pen just as
    // ESC "[0m" does.
    if (code <= 0) Pen = TVtCell{};
    else if (code == 1) Pen.Bold = true;
    else if (code == 2) Pen.Faint = true;
    else if (code == 22) Pen.Bold = Pen.Faint = false;
    else if (code == 7) Pen.Reverse = true;
    else if (code == 27) Pen.Reverse = false;
    else if ((code >= 30 && code <= 37) || (code >= 90 && code <= 97) || code == 39) Pen.Fore = code;
    else if ((code >= 40 && code <= 47) || (code >= 100 && code <= 107) || code == 49) Pen.Back = code;
    else Errors_.push_back("SGR " + std::to_string(code));
  }
}
