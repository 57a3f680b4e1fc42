// A picture as the presenters send it: colour numbers 0..15, row by row.
#pragma once

#include <cstdint>
#include <vector>

struct TColourImage {
  int Width = 0;
  int Height = 0;
  std::vector<uint8_t> Pixels;
};
