/*
 * Builds key events from what a terminal sends: a PC key code, with the scan code in the high byte
 * and the character in the low one, beside the shift state. Named keys are looked up in a table,
 * while characters go through the US scan codes and the Alt or Ctrl rules. Control bytes are first
 * turned back into a named key or a character and then take one of those two paths. Nothing here
 * keeps state between calls.
 */
#include "key_map.h"

#include <array>
#include <string_view>

#include "term/keys.h"

namespace {

// One row per TNamedKey. The enum value indexes the table unchecked, so a key added to one must be
// added at the same place in the other.
struct TNamedCodes {
  TKeyCode Plain, Shift, Ctrl, Alt;
};

// Indexed by TNamedKey.
constexpr std::array<TNamedCodes, 26> NamedCodes = {{
    {kbUp, kbUp, kbCtrlUp, kbAltUp},
    {kbDown, kbDown, kbCtrlDown, kbAltDown},
    {kbRight, kbRight, kbCtrlRight, kbAltRight},
    {kbLeft, kbLeft, kbCtrlLeft, kbAltLeft},
    {kbHome, kbHome, kbCtrlHome, kbAltHome},
    {kbEnd, kbEnd, kbCtrlEnd, kbAltEnd},
    {kbPgUp, kbPgUp, kbCtrlPgUp, kbAltPgUp},
    {kbPgDn, kbPgDn, kbCtrlPgDn, kbAltPgDn},
    {kbIns, kbShiftIns, kbCtrlIns, kbAltIns},
    {kbDel, kbShiftDel, kbCtrlDel, kbAltDel},
    {kbF1, kbShiftF1, kbCtrlF1, kbAltF1},
    {kbF2, kbShiftF2, kbCtrlF2, kbAltF2},
    {kbF3, kbShiftF3, kbCtrlF3, kbAltF3},
    {kbF4, kbShiftF4, kbCtrlF4, kbAltF4},
    {kbF5, kbShiftF5, kbCtrlF5, kbAltF5},
    {kbF6, kbShiftF6, kbCtrlF6, kbAltF6},
    {kbF7, kbShiftF7, kbCtrlF7, kbAltF7},
    {kbF8, kbShiftF8, kbCtrlF8, kbAltF8},
    {kbF9, kbShiftF9, kbCtrlF9, kbAltF9},
    {kbF10, kbShiftF10, kbCtrlF10, kbAltF10},
    {kbF11, kbShiftF11, kbCtrlF11, kbAltF11},
    {kbF12, kbShiftF12, kbCtrlF12, kbAltF12},
    {kbEsc, kbEsc, kbEsc, kbAltEsc},
    {kbEnter, kbEnter, kbCtrlEnter, kbAltEnter},
    {kbTab, kbShiftTab, kbCtrlTab, kbAltTab},
    {kbBack, kbBack, kbCtrlBack, kbAltBack},
}};

// Scan codes of the US keyboard for the ASCII characters 0x20..0x7E.
constexpr std::array<uint8_t, 95> AsciiScanCodes = {
    0x39, 0x02, 0x28, 0x04, 0x05, 0x06, 0x08, 0x28,  //  !"#$%&'
    0x0A, 0x0B, 0x09, 0x0D, 0x33, 0x0C, 0x34, 0x35,  // ()*+,-./
    0x0B, 0x02, 0x03, 0x04, 0x05, 0x06, 0x07, 0x08,  // 01234567
    0x09, 0x0A, 0x27, 0x27, 0x33, 0x0D, 0x34, 0x35,  // 89:;<=>?
    0x03, 0x1E, 0x30, 0x2E, 0x20, 0x12, 0x21, 0x22,  // @ABCDEFG
    0x23, 0x17, 0x24, 0x25, 0x26, 0x32, 0x31, 0x18,  // HIJKLMNO
    0x19, 0x10, 0x13, 0x1F, 0x14, 0x16, 0x2F, 0x11,  // PQRSTUVW
    0x2D, 0x15, 0x2C, 0x1A, 0x2B, 0x1B, 0x07, 0x0C,  // XYZ[\]^_
    0x29, 0x1E, 0x30, 0x2E, 0x20, 0x12, 0x21, 0x22,  // `abcdefg
    0x23, 0x17, 0x24, 0x25, 0x26, 0x32, 0x31, 0x18,  // hijklmno
    0x19, 0x10, 0x13, 0x1F, 0x14, 0x16, 0x2F, 0x11,  // pqrstuvw
    0x2D, 0x15, 0x2C, 0x1A, 0x2B, 0x1B, 0x29,        // xyz{|}~
};

// Gives 0 for characters outside 0x20..0x7E, which have no entry in the table.
uint8_t ScanCodeOf(uint8_t ch) {
  return ch >= 0x20 && ch <= 0x7E ? AsciiScanCodes[ch - 0x20] : 0;
}

TInputEvent KeyEvent(TKeyCode code, uint8_t shift) {
  TInputEvent event;
  event.Kind = TInputKind::Key;
  event.KeyCode = code;
  event.ShiftState = shift;
  return event;
}

bool IsLetter(uint8_t ch) { return (ch >= 'a' && ch <= 'z') || (ch >= 'A' && ch <= 'Z'); }

// The digit under a shifted symbol of the digit row ("!" is on 1, ")" on 0).
uint8_t DigitRowKey(uint8_t ch) {
  constexpr std::string_view Shifted = ")!@#$%^&*(";
  const size_t at = Shifted.find(static_cast<char>(ch));
  return at == std::string_view::npos ? ch : static_cast<uint8_t>('0' + at);
}

TKeyCode AltCharCode(uint8_t ch) {
  // Alt gives the same code with or without Shift, as on the PC; the scan
  // codes of the digit row would otherwise read as editing keys
  // (Alt+"$" as Shift+Ins).
  if (ch == '_') ch = '-';
  if (ch == '+') ch = '=';
  ch = DigitRowKey(ch);
  // The codes of Alt+1 to Alt+9 are one scan code apart, so "3" adds 0x0200 to kbAlt1.
  if (ch >= '1' && ch <= '9') return static_cast<TKeyCode>(kbAlt1 + ((ch - '1') << 8));
  if (ch == '0') return kbAlt0;
  if (ch == '-') return kbAltMinus;
  if (ch == '=') return kbAltEqual;
  if (ch == ' ') return kbAltSpace;
  const uint8_t scan = ScanCodeOf(ch);
  // Both cases of a letter share a scan code, so a and A give 0x1E00. A character without a scan
  // code is kept in the low byte, or its code would be 0.
  return scan ? MakeKeyCode(scan, 0) : MakeKeyCode(0, ch);
}

TKeyCode CtrlCharCode(uint8_t ch) {
  // The low five bits of either case are the control character: a and A both give 0x1E01.
  if (IsLetter(ch)) return MakeKeyCode(ScanCodeOf(ch), static_cast<uint8_t>(ch & 0x1F));
  switch (ch) {
    case ' ': return kbSpace;
    case '@': case '2': return 0x0300;
    case '[': return 0x1A1B;
    case '\\': return 0x2B1C;
    case ']': return 0x1B1D;
    case '^': case '6': return 0x071E;
    case '_': case '-': return 0x0C1F;
    // The character stays as typed, so Ctrl+5 is 0x0635 and only the shift state tells it from a
    // plain 5.
    default: return MakeKeyCode(ScanCodeOf(ch), ch);
  }
}

}  // namespace

TKeyCode AltKeyCode(uint8_t ch) {
  const bool digit = ch >= '0' && ch <= '9';
  return IsLetter(ch) || digit ? AltCharCode(ch) : kbNoKey;
}

// Inverse of AltKeyCode, found by trying each letter and digit. Letters come back as capitals, and
// 0 means the code belongs to none of them.
uint8_t AltKeyChar(TKeyCode code) {
  if (code == kbNoKey || KeyCharCode(code) != 0) return 0;
  for (uint8_t ch : std::string_view("ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789"))
    if (AltCharCode(ch) == code) return ch;
  return 0;
}

// The parameter is one more than its bits: 6 leaves 5, which is Shift and Ctrl. It does not tell
// the two Shift keys apart, so the left one is reported.
uint8_t ShiftStateOfModifier(int modifier) {
  if (modifier < 1) return 0;
  const int bits = modifier - 1;
  uint8_t shift = 0;
  if (bits & 1) shift |= ShiftLeft;
  if (bits & 2) shift |= ShiftAlt;
  if (bits & 4) shift |= ShiftCtrl;
  return shift;
}

TInputEvent NamedKeyEvent(TNamedKey key, uint8_t shift) {
  const TNamedCodes& codes = NamedCodes[static_cast<size_t>(key)];
  TKeyCode code = codes.Plain;
  // One code is chosen, Ctrl before Alt before Shift, but the event keeps the whole shift state:
  // Ctrl+Shift+F1 is kbCtrlF1 with both bits set.
  if (shift & ShiftCtrl)
    code = codes.Ctrl;
  else if (shift & ShiftAlt)
    code = codes.Alt;
  else if (shift & (ShiftLeft | ShiftRight))
    code = codes.Shift;
  return KeyEvent(code, shift);
}

TInputEvent CharKeyEvent(uint8_t ch, uint8_t shift) {
  // Alt goes before Ctrl here, unlike for named keys, so Ctrl+Alt+a has the code of Alt+a and
  // shows Ctrl only in the shift state.
  if (shift & ShiftAlt) return KeyEvent(AltCharCode(ch), shift);
  if (shift & ShiftCtrl) return KeyEvent(CtrlCharCode(ch), shift);
  return KeyEvent(MakeKeyCode(ScanCodeOf(ch), ch), shift);
}

TInputEvent ControlByteEvent(uint8_t byte, bool alt) {
  const uint8_t altBit = alt ? ShiftAlt : 0;
  switch (byte) {
    case 0x0D: return NamedKeyEvent(TNamedKey::Enter, altBit);
    case 0x09: return NamedKeyEvent(TNamedKey::Tab, altBit);
    case 0x08: case 0x7F: return NamedKeyEvent(TNamedKey::Back, altBit);
    case 0x0A: return NamedKeyEvent(TNamedKey::Enter, static_cast<uint8_t>(altBit | ShiftCtrl));
    default: break;
  }
  // Ctrl+@ and Ctrl+A..Ctrl+_ : the character the control byte is made from.
  const auto base = static_cast<uint8_t>(byte == 0 ? '@' : (byte < 0x1B ? byte + 0x60 : byte + 0x40));
  // Byte 0x1C has become a backslash by now, and CtrlCharCode makes 0x2B1C of it.
  return CharKeyEvent(base, static_cast<uint8_t>(ShiftCtrl | altBit));
}
