// A PNG of 16-colour pixels: 4 bits per pixel with a 16-entry palette, the
// smallest standard form of the graphics screen (kitty's f=100).
#pragma once

#include <string>

#include "colour_image.h"

// The image as a PNG file's bytes.
std::string IndexedPng(const TColourImage& image);
