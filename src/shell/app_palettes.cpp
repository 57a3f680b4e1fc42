/*
 * Builds each palette once, at the first call, and returns references to the same three strings
 * from then on.
 */
#include "shell/app_palettes.h"

#include "tv/globals.h"
#include "tv/palettes.h"

namespace {

constexpr char ColorHelpEntries[] = "\x37\x3F\x3A\x13\x13\x30\x3E\x1E";
constexpr char PlainHelpEntries[] = "\x07\x0F\x07\x70\x70\x07\x0F\x70";

// The length 8 is explicit, so helpEntries must hold at least eight characters; it is not
// measured.
std::string WithHelpEntries(uint16_t kind, const char* helpEntries) {
  return StandardAppPalette(kind).substr(0, AppPaletteSize) + std::string(helpEntries, 8);
}

}  // namespace

std::string& GraphAppPalette(uint16_t kind) {
  static std::string color = WithHelpEntries(apColor, ColorHelpEntries);
  static std::string blackWhite = WithHelpEntries(apBlackWhite, PlainHelpEntries);
  static std::string monochrome = WithHelpEntries(apMonochrome, PlainHelpEntries);
  if (kind == apBlackWhite) return blackWhite;
  if (kind == apMonochrome) return monochrome;
  return color;
}
