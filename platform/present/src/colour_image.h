// A picture as the presenters send it: colour numbers 0..15 in rows Stride
// apart, kept elsewhere (in the framebuffer or a composed picture), so
// that sending it copies nothing.
#pragma once

#include <cstddef>
#include <cstdint>

struct TColourImage {
  int Width = 0;
  int Height = 0;
  const uint8_t* Pixels = nullptr;
  size_t Stride = 0;
  const uint8_t* Row(int y) const { return Pixels + static_cast<size_t>(y) * Stride; }
};
