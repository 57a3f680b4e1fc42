// The complete escape sequences of the input decoder: cursor, editing and
// function keys in their xterm, VT220, rxvt and Linux-console forms, the
// kitty keyboard protocol, mouse reports and the terminal's replies.
#include <algorithm>
#include <array>
#include <string_view>
#include <vector>

#include "codepage/cp437.h"
#include "key_map.h"
#include "term/input_decoder.h"

namespace {

// Parameters of a CSI sequence: an optional private marker, then numbers
// separated by ';', each with up to three ':'-separated parts.
struct TCsiParams {
  char Marker = 0;
  std::vector<std::array<int, 3>> Values;
  bool Intermediate = false;

  int Get(size_t index, size_t part = 0, int fallback = -1) const {
    if (index >= Values.size()) return fallback;
    const int value = Values[index][part];
    return value < 0 ? fallback : value;
  }
};

TCsiParams ParseParams(std::string_view text) {
  TCsiParams params;
  if (!text.empty() && (text[0] == '<' || text[0] == '=' || text[0] == '>' || text[0] == '?')) {
    params.Marker = text[0];
    text.remove_prefix(1);
  }
  params.Values.push_back({-1, -1, -1});
  size_t part = 0;
  for (char c : text) {
    auto& value = params.Values.back();
    if (c >= '0' && c <= '9') {
      if (part < 3) value[part] = std::min(std::max(value[part], 0) * 10 + (c - '0'), 1000000);
    } else if (c == ';') {
      params.Values.push_back({-1, -1, -1});
      part = 0;
    } else if (c == ':') {
      ++part;
    } else {
      params.Intermediate = true;
    }
  }
  return params;
}

TNamedKey Named(TNamedKey first, int offset) {
  return static_cast<TNamedKey>(static_cast<int>(first) + offset);
}

// The key of a letter that ends a CSI or SS3 sequence.
std::optional<TNamedKey> LetterKey(uint8_t final) {
  switch (final) {
    case 'A': return TNamedKey::Up;
    case 'B': return TNamedKey::Down;
    case 'C': return TNamedKey::Right;
    case 'D': return TNamedKey::Left;
    case 'H': return TNamedKey::Home;
    case 'F': return TNamedKey::End;
    case 'P': return TNamedKey::F1;
    case 'Q': return TNamedKey::F2;
    case 'R': return TNamedKey::F3;
    case 'S': return TNamedKey::F4;
    default: return std::nullopt;
  }
}

// rxvt's Shift+arrows (CSI a..d) and Ctrl+arrows (SS3 a..d).
std::optional<TNamedKey> RxvtArrow(uint8_t final) {
  switch (final) {
    case 'a': return TNamedKey::Up;
    case 'b': return TNamedKey::Down;
    case 'c': return TNamedKey::Right;
    case 'd': return TNamedKey::Left;
    default: return std::nullopt;
  }
}

struct TNumberedKey {
  TNamedKey Key;
  bool Shifted;  // rxvt and the Linux console send Shift+F3..F10 as F13..F20
};

// The keys of CSI n ~ (and of rxvt's CSI n ^, CSI n $, CSI n @).
std::optional<TNumberedKey> NumberKey(int number) {
  switch (number) {
    case 1: case 7: return TNumberedKey{TNamedKey::Home, false};
    case 2: return TNumberedKey{TNamedKey::Ins, false};
    case 3: return TNumberedKey{TNamedKey::Del, false};
    case 4: case 8: return TNumberedKey{TNamedKey::End, false};
    case 5: return TNumberedKey{TNamedKey::PgUp, false};
    case 6: return TNumberedKey{TNamedKey::PgDn, false};
    case 23: return TNumberedKey{TNamedKey::F11, false};
    case 24: return TNumberedKey{TNamedKey::F12, false};
    case 25: case 26: return TNumberedKey{Named(TNamedKey::F3, number - 25), true};
    case 28: case 29: return TNumberedKey{Named(TNamedKey::F5, number - 28), true};
    default: break;
  }
  if (number >= 11 && number <= 15) return TNumberedKey{Named(TNamedKey::F1, number - 11), false};
  if (number >= 17 && number <= 21) return TNumberedKey{Named(TNamedKey::F6, number - 17), false};
  if (number >= 31 && number <= 34) return TNumberedKey{Named(TNamedKey::F7, number - 31), true};
  return std::nullopt;
}

// The application keypad's characters, SS3 j..y and SS3 X.
std::optional<uint8_t> KeypadChar(uint8_t final) {
  static constexpr std::string_view Chars = "*+,-./0123456789";
  if (final >= 'j' && final <= 'y') return static_cast<uint8_t>(Chars[final - 'j']);
  if (final == 'X') return '=';
  return std::nullopt;
}

}  // namespace

void TInputDecoder::FinishCsi(uint8_t final) {
  const TCsiParams params = ParseParams(Sequence);
  if (params.Marker == '<') {
    if ((final == 'M' || final == 'm') && params.Values.size() >= 3 && !params.Intermediate)
      Mouse(params.Get(0), params.Get(1), params.Get(2), final == 'm');
    return;
  }
  if (params.Marker == '?') {
    if (final == 'u') Answers.KittyKeyboardFlags = params.Get(0, 0, 0);
    if (final == 'y' && params.Intermediate) RecordPrivateMode(params.Get(0), params.Get(1, 0, 0));
    if (final == 'c') {
      Answers.DeviceAttributes = true;
      Answers.DeviceAttributeParams = Sequence;
    }
    // The graphics geometry: item 2, status 0 (success), width ; height.
    if (final == 'S' && params.Get(0) == 2 && params.Get(1) == 0 && params.Get(2) > 0 && params.Get(3) > 0)
      Answers.LargestGraphic = TPixelExtent{params.Get(2), params.Get(3)};
    return;
  }
  if (params.Marker != 0 || params.Intermediate) return;
  if (final == 't') {
    RecordWindowReport(params.Get(0), params.Get(1), params.Get(2));
    return;
  }
  // Kitty reports the release of arrows and function keys too (event type
  // 3 after the modifier): nothing is typed then.
  if (final != 'u' && params.Get(1, 1, 1) == 3) return;
  const uint8_t altBit = EscAlt ? ShiftAlt : 0;
  const auto shift = static_cast<uint8_t>(ShiftStateOfModifier(params.Get(1)) | altBit);
  if (auto key = LetterKey(final)) {
    Push(NamedKeyEvent(*key, shift));
  } else if (final == 'Z') {
    Push(NamedKeyEvent(TNamedKey::Tab, static_cast<uint8_t>(shift | ShiftLeft)));
  } else if (auto arrow = RxvtArrow(final); arrow && Sequence.empty()) {
    Push(NamedKeyEvent(*arrow, static_cast<uint8_t>(ShiftLeft | altBit)));
  } else if (final == 'u') {
    KittyKey(params.Get(0), params.Get(1, 0, 1), params.Get(1, 1, 1));
  } else if (final == '~' && params.Get(0) == 200) {
    StartPaste();
  } else if (final == '~' && params.Get(0) == 27 && params.Values.size() >= 3) {
    KittyKey(params.Get(2), params.Get(1, 0, 1), 1);  // xterm's modifyOtherKeys form
  } else if (final == '~') {
    NumberedKey(params.Get(0), shift);
  } else if (final == '^' || final == '$' || final == '@') {
    const uint8_t rxvt = final == '^' ? ShiftCtrl : final == '$' ? ShiftLeft : ShiftCtrl | ShiftLeft;
    NumberedKey(params.Get(0), static_cast<uint8_t>(rxvt | altBit));
  }
}

// A terminal answers only the modes it was asked about; anything beyond a
// handful is noise that must not grow without bound.
void TInputDecoder::RecordPrivateMode(int mode, int state) {
  constexpr size_t MaxModes = 16;
  if (mode < 0 || (Answers.PrivateModes.size() >= MaxModes && !Answers.PrivateModes.contains(mode)))
    return;
  Answers.PrivateModes[mode] = state;
}

// Window reports, CSI kind ; height ; width t: 6 one cell in pixels, 4 the
// text area in pixels, 8 the text area in cells (rows ; columns).
void TInputDecoder::RecordWindowReport(int kind, int height, int width) {
  if (height <= 0 || width <= 0) return;
  if (kind == 6) Answers.CellPixels = TPixelExtent{width, height};
  if (kind == 4) Answers.TextAreaPixels = TPixelExtent{width, height};
  if (kind == 8) Answers.TextAreaCells = TTermSize{width, height};
}

void TInputDecoder::FinishSs3(uint8_t final) {
  const TCsiParams params = ParseParams(Sequence);
  const uint8_t altBit = EscAlt ? ShiftAlt : 0;
  // Old terminals put the modifier alone between SS3 and the letter.
  const int modifier = params.Values.size() >= 2 ? params.Get(1) : params.Get(0);
  const auto shift = static_cast<uint8_t>(ShiftStateOfModifier(modifier) | altBit);
  if (auto key = LetterKey(final)) {
    Push(NamedKeyEvent(*key, shift));
  } else if (auto arrow = RxvtArrow(final)) {
    Push(NamedKeyEvent(*arrow, static_cast<uint8_t>(ShiftCtrl | altBit)));
  } else if (final == 'M') {
    Push(NamedKeyEvent(TNamedKey::Enter, shift));
  } else if (auto ch = KeypadChar(final)) {
    Push(CharKeyEvent(*ch, shift));
  }
}

void TInputDecoder::NumberedKey(int number, uint8_t shift) {
  if (auto key = NumberKey(number))
    Push(NamedKeyEvent(key->Key, static_cast<uint8_t>(shift | (key->Shifted ? ShiftLeft : 0))));
}

// CSI code ; modifier : event u. Lock bits in the modifier are ignored and
// key releases are dropped.
void TInputDecoder::KittyKey(int code, int modifier, int eventType) {
  if (eventType == 3 || code < 0) return;
  auto shift = static_cast<uint8_t>(ShiftStateOfModifier(modifier) | (EscAlt ? ShiftAlt : 0));
  switch (code) {
    case 27: Push(NamedKeyEvent(TNamedKey::Esc, shift)); return;
    case 13: case 57414: Push(NamedKeyEvent(TNamedKey::Enter, shift)); return;
    case 9: Push(NamedKeyEvent(TNamedKey::Tab, shift)); return;
    case 8: case 127: Push(NamedKeyEvent(TNamedKey::Back, shift)); return;
    default: break;
  }
  // The keypad has codes of its own: its digits and signs type their
  // characters, its movement keys are the usual ones.
  constexpr int KeypadFirst = 57399, KeypadMoveFirst = 57417;
  constexpr std::string_view KeypadChars = "0123456789./*-+\r=,";
  static constexpr std::array<TNamedKey, 10> KeypadMoves = {
      TNamedKey::Left, TNamedKey::Right, TNamedKey::Up,  TNamedKey::Down, TNamedKey::PgUp,
      TNamedKey::PgDn, TNamedKey::Home,  TNamedKey::End, TNamedKey::Ins,  TNamedKey::Del};
  if (code >= KeypadMoveFirst && code < KeypadMoveFirst + static_cast<int>(KeypadMoves.size())) {
    Push(NamedKeyEvent(KeypadMoves[static_cast<size_t>(code - KeypadMoveFirst)], shift));
    return;
  }
  if (code >= KeypadFirst && code < KeypadFirst + static_cast<int>(KeypadChars.size()))
    code = KeypadChars[static_cast<size_t>(code - KeypadFirst)];
  if (code < 0x20 || (code >= 0x7F && code < 0xA0) || code >= 57344) return;
  if ((shift & ShiftLeft) && code >= 'a' && code <= 'z') code -= 0x20;
  const auto ch = UnicodeToCp437(static_cast<char32_t>(code));
  if (ch && *ch >= 0x20) Push(CharKeyEvent(*ch, shift));
}

// SGR mouse: button bits 0-1 (left, middle, right), 4 Shift, 8 Alt, 16 Ctrl,
// 32 motion, 64 wheel; 1-based cells, or in pixel mode 0-based pixels of the
// text area (so xterm and kitty report them; the border around it is
// negative and left out).
void TInputDecoder::Mouse(int button, int x, int y, bool release) {
  if (button < 0 || x < 0 || y < 0 || (button & 128)) return;
  TInputEvent event;
  if (PixelMouse)
    event.Pixel = TTermPixel{x, y};
  else
    event.Cell = {std::max(x - 1, 0), std::max(y - 1, 0)};
  event.ShiftState = static_cast<uint8_t>(((button & 4) ? ShiftLeft : 0) |
                                          ((button & 8) ? ShiftAlt : 0) |
                                          ((button & 16) ? ShiftCtrl : 0));
  static constexpr std::array<uint8_t, 4> Bits = {MouseButtonLeft, MouseButtonMiddle,
                                                  MouseButtonRight, 0};
  const uint8_t bit = Bits[button & 3];
  event.Button = bit;
  if (button & 64) {
    if ((button & 3) > 1 || release) return;  // sideways wheel
    event.Kind = TInputKind::MouseWheel;
    event.Button = 0;
    event.WheelDelta = (button & 3) == 0 ? -1 : 1;
  } else if (button & 32) {
    event.Kind = TInputKind::MouseMove;
    event.Buttons = static_cast<uint8_t>(MouseHeld | bit);
  } else if (release || bit == 0) {
    // The old encoding does not say which button went up: all of them. A
    // release of a button never pressed here (pressed in another window, or
    // before the program started) is noise.
    if (bit && !(MouseHeld & bit)) return;
    event.Kind = TInputKind::MouseUp;
    MouseHeld = bit ? static_cast<uint8_t>(MouseHeld & ~bit) : 0;
    event.Buttons = MouseHeld;
  } else {
    MouseHeld |= bit;
    event.Kind = TInputKind::MouseDown;
    event.Buttons = MouseHeld;
  }
  Push(std::move(event));
}

// CSI M followed by three bytes, each 32 + value, from terminals without SGR.
void TInputDecoder::FinishLegacyMouse() {
  State = TState::Ground;
  const auto value = [this](size_t i) { return static_cast<uint8_t>(Sequence[i]) - 32; };
  Mouse(std::max(value(0), 0), value(1), value(2), false);
  Sequence.clear();
}
