/*
 * Opens graphics mode before each test and closes it afterwards, and reads the framebuffer back in
 * forms a test can compare: points, text or raw pixels.
 */
#include "bgi_test_support.h"

void PrintTo(const TPixelPoint& point, std::ostream* os) {
  *os << "(" << point.X << "," << point.Y << ")";
}

void GraphicsTest::SetUp() {
  // Has to come before InitGraph, which would otherwise still meet a failure set earlier.
  SetInitGraphFailure(grOk);
  int driver = VGA, mode = VGAHi;
  InitGraph(driver, mode, "");
  ASSERT_EQ(driver, VGA);
  ASSERT_EQ(GraphResult(), grOk);
}

void GraphicsTest::TearDown() {
  CloseGraph();
  SetInitGraphFailure(grOk);
}

std::vector<TPixelPoint> LitPixels(TPixelRect area, TPixelPoint origin) {
  std::vector<TPixelPoint> lit;
  for (int y = area.Top; y <= area.Bottom; ++y) {
    for (int x = area.Left; x <= area.Right; ++x) {
      // Colour 0 counts as unlit, so anything drawn in black goes unseen here.
      if (GraphicsFrame().At(x, y) != 0) lit.push_back({x - origin.X, y - origin.Y});
    }
  }
  return lit;
}

std::string Picture(const TPixelRect& area) {
  std::string picture;
  for (int y = area.Top; y <= area.Bottom; ++y) {
    for (int x = area.Left; x <= area.Right; ++x) picture += GraphicsFrame().At(x, y) != 0 ? '#' : '.';
    picture += '\n';
  }
  return picture;
}

std::vector<uint8_t> ScreenPixels() {
  std::vector<uint8_t> pixels;
  for (int y = 0; y < ScreenHeight; ++y) {
    const uint8_t* row = GraphicsFrame().Row(y);
    pixels.insert(pixels.end(), row, row + ScreenWidth);
  }
  return pixels;
}

void PaintStripes() {
  TPixelBatch batch(GraphicsFrame(), TPixelBatch::TMode::Copy);
  for (int y = 0; y < ScreenHeight; ++y) {
    // The colour rises by one per pixel and by two per row, wrapping after 15: (1, 0) gets 1 and
    // (0, 1) gets 2.
    for (int x = 0; x < ScreenWidth; ++x) batch.Plot(x, y, static_cast<uint8_t>((x + 2 * y) % 16));
  }
}
