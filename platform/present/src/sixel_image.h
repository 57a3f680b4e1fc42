// One sixel image from colour numbers: the used colours of the standard
// palette, then bands of six rows, each painted first in its most frequent
// colour across its whole width and then colour by colour in runs (!N).
// Every pixel is painted, so the image is opaque wherever it lies.
#pragma once

#include <string>

#include "colour_image.h"

void AppendSixel(const TColourImage& image, std::string& out);
