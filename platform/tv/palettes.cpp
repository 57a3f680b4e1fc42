#include "tv/palettes.h"

#include <array>

#include "tv/globals.h"

namespace {

constexpr std::array<uint8_t, AppPaletteSize> ColorValues = {
    0x71,                                                // desktop
    0x70, 0x78, 0x74, 0x20, 0x28, 0x24,                  // menus
    0x17, 0x1F, 0x1A, 0x31, 0x31, 0x1E, 0x71, 0x17,      // blue window
    0x37, 0x3F, 0x3A, 0x13, 0x13, 0x3E, 0x21, 0x37,      // cyan window
    0x70, 0x7F, 0x7A, 0x13, 0x13, 0x70, 0x7F, 0x70,      // grey window
    // grey dialog
    0x70, 0x7F, 0x7A, 0x13, 0x13, 0x70, 0x70, 0x7F, 0x7E, 0x20, 0x2B, 0x2F, 0x78, 0x2E, 0x70,
    0x30, 0x3F, 0x3E, 0x1F, 0x2F, 0x1A, 0x20, 0x72, 0x31, 0x31, 0x30, 0x2F, 0x3E, 0x31, 0x13,
    0x38, 0x70,
    // blue dialog
    0x17, 0x1F, 0x1A, 0x71, 0x71, 0x1E, 0x17, 0x1F, 0x1E, 0x20, 0x2B, 0x2F, 0x78, 0x2E, 0x10,
    0x30, 0x3F, 0x3E, 0x70, 0x2F, 0x7A, 0x20, 0x12, 0x31, 0x31, 0x30, 0x2F, 0x3E, 0x31, 0x13,
    0x38, 0x17,
    // cyan dialog
    0x37, 0x3F, 0x3A, 0x13, 0x13, 0x3E, 0x30, 0x3F, 0x3E, 0x20, 0x2B, 0x2F, 0x78, 0x2E, 0x30,
    0x70, 0x7F, 0x7E, 0x1F, 0x2F, 0x1A, 0x20, 0x32, 0x31, 0x71, 0x70, 0x2F, 0x7E, 0x71, 0x13,
    0x78, 0x37,
};

// Black and white: light backgrounds become grey, dark ones black; bright
// foregrounds stay bright.
uint8_t ToBlackWhite(uint8_t attr) {
  int fg = attr & 0x0F;
  int bg = (attr >> 4) & 0x07;
  bool lightBack = bg != 0 && bg != 1;
  if (lightBack) return static_cast<uint8_t>(0x70 | ((fg & 0x08) ? 0x0F : 0x00));
  return static_cast<uint8_t>((fg & 0x08) ? 0x0F : 0x07);
}

// Monochrome: inverse for the light bars and boxes, normal video for the
// dark windows and for highlights (the coloured backgrounds of a selected
// entry or a button), so that a highlight stands out from its bar; bright
// for bright and red (shortcut) letters, dim for dark grey (disabled) ones.
uint8_t ToMonochrome(uint8_t attr) {
  const int fg = attr & 0x0F;
  const int bg = (attr >> 4) & 0x07;
  const bool lightBack = bg == 7 || bg == 3;
  const int base = lightBack ? 0x70 : 0x00;
  if (fg == 0x08) return static_cast<uint8_t>(base | 0x08);
  if (fg > 0x08 || fg == 0x04) return static_cast<uint8_t>(base | 0x0F);
  return static_cast<uint8_t>(base | (lightBack ? 0x00 : 0x07));
}

std::string Derive(uint8_t (*convert)(uint8_t)) {
  std::string out;
  for (uint8_t a : ColorValues) out.push_back(static_cast<char>(convert ? convert(a) : a));
  return out;
}

std::string DialogPalette(int first) {
  std::string out;
  for (int i = 0; i < 32; ++i) out.push_back(static_cast<char>(first + i));
  return out;
}

}  // namespace

std::string& StandardAppPalette(uint16_t kind) {
  static std::string color = Derive(nullptr);
  static std::string blackWhite = Derive(ToBlackWhite);
  static std::string monochrome = Derive(ToMonochrome);
  if (kind == apBlackWhite) return blackWhite;
  if (kind == apMonochrome) return monochrome;
  return color;
}

uint16_t AppPaletteFor(TColourMode mode) {
  return mode == TColourMode::Monochrome ? apMonochrome : apColor;
}

namespace Palettes {
const std::string GrayDialog = DialogPalette(32);
const std::string BlueDialog = DialogPalette(64);
const std::string CyanDialog = DialogPalette(96);
}  // namespace Palettes
