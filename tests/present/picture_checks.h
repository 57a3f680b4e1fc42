// Comparing what a terminal model shows with the framebuffer.
#pragma once

#include <gtest/gtest.h>

#include <set>
#include <utility>

#include "bgi/framebuffer.h"
#include "graphics_terminal.h"
#include "png_reader.h"
#include "present/frame_encoder.h"

// The kitty image holds exactly the framebuffer's pixels.
testing::AssertionResult ImageShows(const std::optional<TRgbImage>& image, const TFrameBuffer& frame);

// The sixel canvas shows the framebuffer's pixels unscaled from pixel
// (left, top) on.
testing::AssertionResult CanvasShows(const TGraphicsTerminal& terminal, int left, int top,
                                     const TFrameBuffer& frame);

// Two terminals' canvases are the same everywhere.
testing::AssertionResult SameCanvas(const TGraphicsTerminal& a, const TGraphicsTerminal& b,
                                    const TTerminalGeometry& geometry);

// The points (pixels or cells) form one piece, each touching another at a
// side or a corner: a line drawn through them has no gap.
bool EightConnected(const std::set<std::pair<int, int>>& points);

// The frame's changes, taken.
std::vector<TPixelRect> Changes(TFrameBuffer& frame);

// A fresh encoder's first frame of the frame (its changes taken), shown on
// a fresh terminal of the geometry.
TGraphicsTerminal ShownByFresh(TFrameEncoder&& encoder, TFrameBuffer& frame,
                               const TTerminalGeometry& geometry);
