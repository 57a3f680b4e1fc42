// Reading back the presenters' PNG files in the tests: 4-bit indexed
// images, every chunk's CRC checked.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "bgi/framebuffer.h"

struct TRgbImage {
  int Width = 0;
  int Height = 0;
  std::vector<TRgb> Pixels;  // row by row
  TRgb At(int x, int y) const { return Pixels[static_cast<size_t>(y) * Width + x]; }
};

// The image, or nothing with the reason in error.
std::optional<TRgbImage> ReadIndexedPng(std::string_view png, std::string& error);
