// What every presenter's encoder does: turns the framebuffer and what
// changed in it into the bytes that bring a terminal's picture up to date.
// Pure: it never touches a terminal, so tests read its bytes back.
#pragma once

#include <span>
#include <string>

#include "bgi/framebuffer.h"
#include "present/geometry.h"
#include "present/picture_place.h"

class TFrameEncoder {
 public:
  virtual ~TFrameEncoder() = default;

  // Appends the bytes for one frame: the whole picture the first time, after
  // Reset and when the geometry differs from the last frame's (a resize);
  // else only what lies in the changed rectangles. Nothing when nothing changed.
  virtual void Encode(const TFrameBuffer& frame, std::span<const TPixelRect> changes,
                      const TTerminalGeometry& geometry, std::string& out) = 0;
  // The terminal's picture is lost (its screen was redrawn): the next frame is whole.
  virtual void Reset() = 0;
  // Appends the bytes that remove the picture and leave a blank text screen;
  // the next frame is whole.
  virtual void Leave(std::string& out) = 0;
  // Where the picture stands on a terminal of this geometry.
  virtual TPicturePlace PicturePlace(const TTerminalGeometry& geometry) const = 0;
  // What the terminal must be sent should the program end while the picture
  // shows, beyond leaving the alternate screen (images that outlive it).
  virtual std::string RestoreBytes() const { return {}; }
};
