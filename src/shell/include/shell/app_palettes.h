// The application's three palettes, one per screen kind (apColor,
// apBlackWhite, apMonochrome): the framework's standard application palette
// of that kind followed by the eight entries of the help window. They are
// modifiable, so the colour dialog can change the one in use for the run.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

constexpr size_t GraphAppPaletteSize = 135;

std::string& GraphAppPalette(uint16_t kind);
