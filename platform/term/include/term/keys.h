// PC key codes, as the keyboard BIOS reports them: the scan code in the high
// byte and the character in the low byte. Extended keys (function keys,
// cursor keys, Alt combinations) carry 0 as the character. Printable keys
// are their code page 437 byte with the key's scan code (0 for characters
// that have no key of their own on the US layout).
#pragma once

#include <cstdint>

using TKeyCode = uint16_t;

inline constexpr TKeyCode kbNoKey = 0x0000;

// Function keys.
inline constexpr TKeyCode kbF1 = 0x3B00, kbF2 = 0x3C00, kbF3 = 0x3D00, kbF4 = 0x3E00,
                          kbF5 = 0x3F00, kbF6 = 0x4000, kbF7 = 0x4100, kbF8 = 0x4200,
                          kbF9 = 0x4300, kbF10 = 0x4400, kbF11 = 0x8500, kbF12 = 0x8600;
inline constexpr TKeyCode kbShiftF1 = 0x5400, kbShiftF2 = 0x5500, kbShiftF3 = 0x5600,
                          kbShiftF4 = 0x5700, kbShiftF5 = 0x5800, kbShiftF6 = 0x5900,
                          kbShiftF7 = 0x5A00, kbShiftF8 = 0x5B00, kbShiftF9 = 0x5C00,
                          kbShiftF10 = 0x5D00, kbShiftF11 = 0x8700, kbShiftF12 = 0x8800;
inline constexpr TKeyCode kbCtrlF1 = 0x5E00, kbCtrlF2 = 0x5F00, kbCtrlF3 = 0x6000,
                          kbCtrlF4 = 0x6100, kbCtrlF5 = 0x6200, kbCtrlF6 = 0x6300,
                          kbCtrlF7 = 0x6400, kbCtrlF8 = 0x6500, kbCtrlF9 = 0x6600,
                          kbCtrlF10 = 0x6700, kbCtrlF11 = 0x8900, kbCtrlF12 = 0x8A00;
inline constexpr TKeyCode kbAltF1 = 0x6800, kbAltF2 = 0x6900, kbAltF3 = 0x6A00,
                          kbAltF4 = 0x6B00, kbAltF5 = 0x6C00, kbAltF6 = 0x6D00,
                          kbAltF7 = 0x6E00, kbAltF8 = 0x6F00, kbAltF9 = 0x7000,
                          kbAltF10 = 0x7100, kbAltF11 = 0x8B00, kbAltF12 = 0x8C00;

// Editing and cursor keys; Shift with a cursor key gives the plain code with
// a shift bit in the event's shift state.
inline constexpr TKeyCode kbEsc = 0x011B, kbEnter = 0x1C0D, kbTab = 0x0F09,
                          kbShiftTab = 0x0F00, kbBack = 0x0E08, kbSpace = 0x3920;
inline constexpr TKeyCode kbUp = 0x4800, kbDown = 0x5000, kbLeft = 0x4B00, kbRight = 0x4D00,
                          kbHome = 0x4700, kbEnd = 0x4F00, kbPgUp = 0x4900, kbPgDn = 0x5100,
                          kbIns = 0x5200, kbDel = 0x5300;
inline constexpr TKeyCode kbCtrlUp = 0x8D00, kbCtrlDown = 0x9100, kbCtrlLeft = 0x7300,
                          kbCtrlRight = 0x7400, kbCtrlHome = 0x7700, kbCtrlEnd = 0x7500,
                          kbCtrlPgUp = 0x8400, kbCtrlPgDn = 0x7600, kbCtrlIns = 0x0400,
                          kbCtrlDel = 0x0600, kbCtrlTab = 0x9400, kbCtrlEnter = 0x1C0A,
                          kbCtrlBack = 0x0E7F;
inline constexpr TKeyCode kbShiftIns = 0x0500, kbShiftDel = 0x0700;
inline constexpr TKeyCode kbAltUp = 0x9800, kbAltDown = 0xA000, kbAltLeft = 0x9B00,
                          kbAltRight = 0x9D00, kbAltHome = 0x9700, kbAltEnd = 0x9F00,
                          kbAltPgUp = 0x9900, kbAltPgDn = 0xA100, kbAltIns = 0xA200,
                          kbAltDel = 0xA300, kbAltTab = 0xA500, kbAltEnter = 0x1C00,
                          kbAltBack = 0x0E00, kbAltEsc = 0x0100, kbAltSpace = 0x0200;

// Alt with a letter: the letter key's scan code, no character.
inline constexpr TKeyCode kbAltA = 0x1E00, kbAltB = 0x3000, kbAltC = 0x2E00, kbAltD = 0x2000,
                          kbAltE = 0x1200, kbAltF = 0x2100, kbAltG = 0x2200, kbAltH = 0x2300,
                          kbAltI = 0x1700, kbAltJ = 0x2400, kbAltK = 0x2500, kbAltL = 0x2600,
                          kbAltM = 0x3200, kbAltN = 0x3100, kbAltO = 0x1800, kbAltP = 0x1900,
                          kbAltQ = 0x1000, kbAltR = 0x1300, kbAltS = 0x1F00, kbAltT = 0x1400,
                          kbAltU = 0x1600, kbAltV = 0x2F00, kbAltW = 0x1100, kbAltX = 0x2D00,
                          kbAltY = 0x1500, kbAltZ = 0x2C00;

// Alt with a digit or the two keys right of it.
inline constexpr TKeyCode kbAlt1 = 0x7800, kbAlt2 = 0x7900, kbAlt3 = 0x7A00, kbAlt4 = 0x7B00,
                          kbAlt5 = 0x7C00, kbAlt6 = 0x7D00, kbAlt7 = 0x7E00, kbAlt8 = 0x7F00,
                          kbAlt9 = 0x8000, kbAlt0 = 0x8100, kbAltMinus = 0x8200,
                          kbAltEqual = 0x8300;

// Ctrl with a letter: the control character with the letter key's scan code.
inline constexpr TKeyCode kbCtrlA = 0x1E01, kbCtrlB = 0x3002, kbCtrlC = 0x2E03, kbCtrlD = 0x2004,
                          kbCtrlE = 0x1205, kbCtrlF = 0x2106, kbCtrlG = 0x2207, kbCtrlH = 0x2308,
                          kbCtrlI = 0x1709, kbCtrlJ = 0x240A, kbCtrlK = 0x250B, kbCtrlL = 0x260C,
                          kbCtrlM = 0x320D, kbCtrlN = 0x310E, kbCtrlO = 0x180F, kbCtrlP = 0x1910,
                          kbCtrlQ = 0x1011, kbCtrlR = 0x1312, kbCtrlS = 0x1F13, kbCtrlT = 0x1414,
                          kbCtrlU = 0x1615, kbCtrlV = 0x2F16, kbCtrlW = 0x1117, kbCtrlX = 0x2D18,
                          kbCtrlY = 0x1519, kbCtrlZ = 0x2C1A;

// The parts of a key code.
constexpr uint8_t KeyScanCode(TKeyCode code) { return static_cast<uint8_t>(code >> 8); }
constexpr uint8_t KeyCharCode(TKeyCode code) { return static_cast<uint8_t>(code & 0xFF); }
constexpr TKeyCode MakeKeyCode(uint8_t scanCode, uint8_t charCode) {
  return static_cast<TKeyCode>(scanCode << 8 | charCode);
}

// Alt with a letter or a digit, as menus and hot keys name them: the PC's
// code for it (0 for any other character), and back from such a code to the
// upper-case letter or the digit (0 for any other code).
TKeyCode AltKeyCode(uint8_t ch);
uint8_t AltKeyChar(TKeyCode code);
