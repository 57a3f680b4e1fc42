// The graphics screen at the size it is shown: the framebuffer itself, or
// shrunk for a terminal smaller than 640 x 480 pixels, each shown pixel
// standing for a block of the screen's and keeping every lit one (see
// max_pool.h), so one-pixel lines stay continuous at any size.
#pragma once

#include <cstdint>
#include <vector>

#include "bgi/framebuffer.h"
#include "max_pool.h"

// Colour numbers 0..15, row by row.
struct TColourImage {
  int Width = 0;
  int Height = 0;
  std::vector<uint8_t> Pixels;
};

struct TScaledPicture {
  const TFrameBuffer& Frame;
  TPoolAxis Across;
  TPoolAxis Down;

  TScaledPicture(const TFrameBuffer& frame, int width, int height)
      : Frame(frame), Across{ScreenWidth, width}, Down{ScreenHeight, height} {}

  int Width() const { return Across.Dest; }
  int Height() const { return Down.Dest; }
  TPixelRect Whole() const { return {0, 0, Width() - 1, Height() - 1}; }
  bool Unscaled() const { return Across.Dest == ScreenWidth && Down.Dest == ScreenHeight; }

  // The picture's pixels in rect (picture coordinates).
  TColourImage Region(const TPixelRect& rect) const;
  // The picture pixels a changed screen rectangle reaches.
  TPixelRect Reach(const TPixelRect& change) const;
};
