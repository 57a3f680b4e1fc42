// A PNG read back by libpng, for tests of what the program writes: its
// pixels as RGB and what its header says of its form.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

struct TPngPicture {
  int Width = 0;
  int Height = 0;
  std::vector<uint8_t> Rgb;  // three bytes a pixel, row by row
  // From the header: 4-bit paletted is what the graphics screen writes.
  int BitDepth = 0;
  int ColourType = 0;  // 3: palette
  uint8_t At(int x, int y, int channel) const {
    return Rgb[(static_cast<size_t>(y) * static_cast<size_t>(Width) + static_cast<size_t>(x)) * 3 +
               static_cast<size_t>(channel)];
  }
};

// Nothing when libpng cannot read the bytes (the reason in `error`).
std::optional<TPngPicture> ReadPngPicture(const std::string& bytes, std::string* error = nullptr);
