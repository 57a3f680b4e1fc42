// What the graphics tests share: a fresh graphics screen per test, and the
// framebuffer read back as lit pixels or as a picture of '#' and '.'.
#pragma once

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "bgi/framebuffer.h"
#include "bgi/graphics.h"

void PrintTo(const TPixelPoint& point, std::ostream* os);

// Names the tests of a table of cases after the cases' Name fields.
struct TCaseName {
  template <class TCase>
  std::string operator()(const testing::TestParamInfo<TCase>& info) const {
    return info.param.Name;
  }
};

// Every test starts in graphics mode on a black screen with the settings
// InitGraph gives, and leaves InitGraph able to succeed.
class GraphicsTest : public testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;
};

// The pixels not black inside `area`, row by row, relative to `origin`.
std::vector<TPixelPoint> LitPixels(TPixelRect area = {0, 0, ScreenWidth - 1, ScreenHeight - 1},
                                   TPixelPoint origin = {0, 0});

// The area as rows of '#' (not black) and '.' (black), each row ended by a
// line feed.
std::string Picture(const TPixelRect& area);

// Every pixel of the screen, row by row.
std::vector<uint8_t> ScreenPixels();

// Paints the screen in slanted stripes of all 16 colours, so that XOR drawing has
// something to change.
void PaintStripes();
