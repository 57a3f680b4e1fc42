// XOR drawing: whatever is drawn twice in XorPut leaves the screen as it
// was, and what is drawn once shows whole, corners and vertices included.
#include <gtest/gtest.h>

#include "bgi_test_support.h"

namespace {

class XorTest : public GraphicsTest {
 protected:
  void SetUp() override {
    GraphicsTest::SetUp();
    SetViewPort(175, 4, 635, 475, true);
    SetColor(White);
    SetWriteMode(XorPut);
  }
};

TEST_F(XorTest, ALineDrawnTwiceRestoresTheScreen) {
  PaintStripes();
  const std::vector<uint8_t> before = ScreenPixels();
  Line(-20, 3, 470, 300);  // clipped at both ends
  EXPECT_NE(ScreenPixels(), before);
  Line(470, 300, -20, 3);  // the other way round
  EXPECT_EQ(ScreenPixels(), before);
}

// The editor's cursor: two crossing diagonals, drawn and drawn again
// around each key.
TEST_F(XorTest, TheCrossCursorDrawnTwiceRestoresTheScreen) {
  PaintStripes();
  const std::vector<uint8_t> before = ScreenPixels();
  for (int round = 0; round < 2; ++round) {
    Line(230 - 5, 235 - 5, 230 + 5, 235 + 5);
    Line(230 - 5, 235 + 5, 230 + 5, 235 - 5);
  }
  EXPECT_EQ(ScreenPixels(), before);
}

TEST_F(XorTest, ARectangleDrawnOnceShowsWholeCornersIncluded) {
  Rectangle(10, 20, 14, 23);
  EXPECT_EQ(Picture({184, 23, 190, 28}),
            ".......\n"
            ".#####.\n"
            ".#...#.\n"
            ".#...#.\n"
            ".#####.\n"
            ".......\n");
}

TEST_F(XorTest, ARectangleDrawnTwiceRestoresTheScreen) {
  PaintStripes();
  const std::vector<uint8_t> before = ScreenPixels();
  Rectangle(100, 100, 300, 200);
  EXPECT_NE(ScreenPixels(), before);
  Rectangle(300, 200, 100, 100);  // corners given the other way round
  EXPECT_EQ(ScreenPixels(), before);
}

TEST_F(XorTest, ThinAndClippedRectanglesDrawnTwiceRestoreTheScreen) {
  PaintStripes();
  const std::vector<uint8_t> before = ScreenPixels();
  for (int round = 0; round < 2; ++round) {
    Rectangle(5, 5, 5, 5);        // a point
    Rectangle(10, 5, 30, 5);      // a row
    Rectangle(10, 8, 10, 30);     // a column
    Rectangle(40, 8, 41, 9);      // two by two
    Rectangle(-10, -10, 50, 500); // past the viewport
  }
  EXPECT_EQ(ScreenPixels(), before);
}

TEST_F(XorTest, ALineToChainShowsItsVerticesAndDrawnTwiceRestoresTheScreen) {
  const auto chain = [] {
    MoveTo(10, 10);
    LineTo(14, 10);
    LineTo(14, 13);
    LineTo(11, 13);
  };
  chain();
  EXPECT_EQ(Picture({184, 13, 190, 18}),
            ".......\n"
            ".#####.\n"
            ".....#.\n"
            ".....#.\n"
            "..####.\n"
            ".......\n");
  chain();
  EXPECT_TRUE(LitPixels().empty());
  PaintStripes();
  const std::vector<uint8_t> before = ScreenPixels();
  chain();
  chain();
  EXPECT_EQ(ScreenPixels(), before);
}

TEST_F(XorTest, AMoveToStartsANewChainWhoseFirstPixelIsDrawn) {
  MoveTo(10, 10);
  LineTo(12, 10);
  MoveTo(12, 10);
  LineTo(12, 12);
  EXPECT_EQ(Picture({185, 14, 187, 16}),
            "##.\n"
            "..#\n"
            "..#\n")
      << "the shared point is toggled by both lines";
}

TEST_F(XorTest, CopyPutSetsTheColourWhateverWasThere) {
  PaintStripes();
  SetWriteMode(CopyPut);
  SetColor(Magenta);
  Line(0, 0, 100, 0);
  Line(0, 0, 100, 0);
  for (int x = 175; x <= 275; ++x) EXPECT_EQ(GraphicsFrame().At(x, 4), Magenta) << x;
}

TEST_F(XorTest, XorPutCombinesTheColourWithThePixel) {
  GraphicsFrame().Fill({175, 4, 275, 4}, Cyan);
  SetColor(Red);
  Line(0, 0, 100, 0);
  EXPECT_EQ(GraphicsFrame().At(200, 4), Cyan ^ Red);
}

}  // namespace
