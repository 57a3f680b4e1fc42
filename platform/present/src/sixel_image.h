// One sixel image from colour numbers: the used colours of the standard
// palette, then bands of six rows, each painted first in its most frequent
// colour across its whole width and then colour by colour in runs (!N).
// Every pixel is painted, so the image is opaque wherever it lies.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

struct TColourImage {
  int Width = 0;
  int Height = 0;
  std::vector<uint8_t> Pixels;  // row by row, colour numbers 0..15
};

void AppendSixel(const TColourImage& image, std::string& out);
