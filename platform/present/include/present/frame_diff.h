// What really changed since the last frame. The framebuffer's rectangles
// say where drawing happened, and the editor clears and redraws its whole
// drawing area after every key, though only a node or two differ: so the
// drawn rectangles are compared with the pixels last presented, and only
// the parts that differ are kept, as a few tight rectangles.
#pragma once

#include <span>
#include <vector>

#include "bgi/framebuffer.h"

class TFrameDiff {
 public:
  TFrameDiff();

  // The rectangles, within drawn, that hold every pixel of frame that
  // differs from the last frame; the frame becomes the last one.
  std::vector<TPixelRect> Changes(const TFrameBuffer& frame, std::span<const TPixelRect> drawn);
  // The frame, all of it, becomes the last one (it was sent whole).
  void Rebase(const TFrameBuffer& frame);

 private:
  void CompareRow(const TFrameBuffer& frame, int y, int left, int right);
  std::vector<TPixelRect> DirtyRuns() const;

  std::vector<uint8_t> Last;
  std::vector<TPixelRect> Tiles;  // per tile, its differing pixels' bounds
};
