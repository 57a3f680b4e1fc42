// The framebuffer as a PNG image: 640 x 480 with a palette of the 16
// colours (StandardPalette), 4 bits a pixel. Errors come back as text,
// never as exceptions.
#pragma once

#include <string>

#include "bgi/framebuffer.h"

// The PNG's bytes in `bytes`; false and the cause in `error` on failure.
bool EncodePng(const TFrameBuffer& frame, std::string& bytes, std::string& error);

// Writes the PNG to the file at `path`, replacing its content; false and
// the cause (the system's message for a file error) on failure. A caller
// that must keep the old file on failure encodes and saves the bytes itself.
bool WritePng(const TFrameBuffer& frame, const std::string& path, std::string& error);
