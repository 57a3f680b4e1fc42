// The framebuffer as a PNG image: 640 x 480 (or a part of it, larger on
// request) with a palette of the 16 colours (StandardPalette), 4 bits a pixel. Errors come back as text,
// never as exceptions.
#pragma once

#include <string>

#include "bgi/framebuffer.h"

// The PNG's bytes in `bytes`; false and the cause in `error` on failure.
bool EncodePng(const TFrameBuffer& frame, std::string& bytes, std::string& error);

// What of the screen a PNG shows: a part of it (on the screen, not empty),
// each pixel as Scale x Scale pixels (1..4), so that the 8 x 8 texts are a
// whole multiple of their font.
struct TPngArea {
  TPixelRect Part{0, 0, ScreenWidth - 1, ScreenHeight - 1};
  int Scale = 1;
};
inline constexpr int MaxPngScale = 4;
// The same for that area; a part off the screen or a scale out of range is
// refused with the cause.
bool EncodePng(const TFrameBuffer& frame, const TPngArea& area, std::string& bytes, std::string& error);

// Writes the PNG to the file at `path`, replacing its content; false and
// the cause (the system's message for a file error) on failure. A caller
// that must keep the old file on failure encodes and saves the bytes itself.
bool WritePng(const TFrameBuffer& frame, const std::string& path, std::string& error);
