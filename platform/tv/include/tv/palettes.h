// The standard palettes. The application palette (127 entries) maps the
// colour indices of all views to text attributes; its layout:
//   1 desktop; 2-7 menus (normal, disabled, shortcut, selected, selected
//   disabled, shortcut selected); 8-15 blue, 16-23 cyan, 24-31 grey windows
//   (frame passive, frame active, frame icons, scroll bar page, scroll bar
//   icons, normal text, selected text, reserved); 32-63 grey, 64-95 blue,
//   96-127 cyan dialogs (frame passive, frame active, frame icons, scroll
//   bar page, scroll bar icons, static text, label normal, label selected,
//   label shortcut, button normal, default, selected, disabled, shortcut,
//   shadow, cluster normal, selected, shortcut, input normal, selected,
//   arrow, history button, sides, bar page, bar icons, list normal, focused,
//   selected, divider, information pane, cluster disabled, reserved).
#pragma once

#include <cstdint>
#include <string>

#include "term/screen_encoder.h"

constexpr size_t AppPaletteSize = 127;

// The application palette of a screen kind (apColor, apBlackWhite,
// apMonochrome); modifiable, so a colour dialog can change it for the run.
std::string& StandardAppPalette(uint16_t kind);

// The screen kind that suits a terminal's colour mode: monochrome for a
// terminal without colour (NO_COLOR, TERM=dumb), colour otherwise.
uint16_t AppPaletteFor(TColourMode mode);

// The palettes views use to map their indices into their owners'.
namespace Palettes {
inline constexpr const char* Menu = "\x02\x03\x04\x05\x06\x07";
inline constexpr const char* BlueWindow = "\x08\x09\x0A\x0B\x0C\x0D\x0E\x0F";
inline constexpr const char* CyanWindow = "\x10\x11\x12\x13\x14\x15\x16\x17";
inline constexpr const char* GrayWindow = "\x18\x19\x1A\x1B\x1C\x1D\x1E\x1F";
extern const std::string GrayDialog;
extern const std::string BlueDialog;
extern const std::string CyanDialog;
}  // namespace Palettes
