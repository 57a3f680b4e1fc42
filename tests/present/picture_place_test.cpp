// Mouse reports land on the framebuffer pixel under them, for the place
// each presenter gives its picture.
#include "present/picture_place.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>

#include "present/blocks_encoder.h"
#include "present/kitty_encoder.h"
#include "present/sixel_encoder.h"

namespace {

// xterm's default 80 x 24 window (6 x 13 cells), a larger sixel window
// with room to enlarge the screen, and tmux's 80 x 25.
constexpr TTerminalGeometry SmallXterm{80, 24, 6, 13};
constexpr TTerminalGeometry LargeXterm{120, 40, 6, 13};
constexpr TTerminalGeometry Tmux{80, 25, 8, 16};

TEST(PicturePlace, KittyStretchesTheScreenOverItsCentredCells) {
  // 480 x 312 pixels hold 416 x 312 of the 4:3 shape: 69 columns of 24
  // rows, from column 5.
  const TPicturePlace place = TKittyEncoder().PicturePlace(SmallXterm);
  EXPECT_EQ(place.Cells, (TCellRect{5, 0, 69, 24}));
  EXPECT_EQ(place.Origin, (TTermPixel{30, 0}));
  EXPECT_EQ(place.Pixels, (TPixelExtent{414, 312}));
}

TEST(PicturePlace, SixelShowsTheScreenOverItsRoomFromItsFirstCell) {
  // Above the last row 720 x 507 pixels, of which 676 x 507 keep the
  // screen's shape: 113 x 39 cells (the last column part empty), from
  // column 3.
  const TPicturePlace place = TSixelEncoder().PicturePlace(LargeXterm);
  EXPECT_EQ(place.Cells, (TCellRect{3, 0, 113, 39}));
  EXPECT_EQ(place.Origin, (TTermPixel{18, 0}));
  EXPECT_EQ(place.Pixels, (TPixelExtent{676, 507}));
}

TEST(PicturePlace, BlocksCoverTheWholeScreenOfEightByFive) {
  const TPicturePlace place = TBlocksEncoder().PicturePlace(Tmux);
  EXPECT_EQ(place.Cells, (TCellRect{0, 0, 80, 25}));
  EXPECT_EQ(place.Origin, (TTermPixel{0, 0}));
  EXPECT_EQ(place.Pixels, (TPixelExtent{640, 400}));
}

TEST(PicturePlace, TerminalPixelsMapToTheScreenPixelUnderThem) {
  const TPicturePlace place{{6, 1, 107, 37}, {36, 13}, {640, 480}};
  EXPECT_EQ(ScreenPixelAt(place, TTermPixel{36, 13}), (TPixelPoint{0, 0}));
  EXPECT_EQ(ScreenPixelAt(place, TTermPixel{136, 63}), (TPixelPoint{100, 50}));
  EXPECT_EQ(ScreenPixelAt(place, TTermPixel{675, 492}), (TPixelPoint{639, 479}));
  EXPECT_EQ(ScreenPixelAt(place, TTermPixel{35, 13}), std::nullopt);
  EXPECT_EQ(ScreenPixelAt(place, TTermPixel{676, 100}), std::nullopt);
  EXPECT_EQ(ScreenPixelAt(place, TTermPixel{100, 493}), std::nullopt);
}

TEST(PicturePlace, ShrunkOrStretchedPicturesScaleThePixel) {
  // Half size: terminal pixel 10 shows screen pixels 20 and 21.
  const TPicturePlace half{{0, 0, 40, 15}, {0, 0}, {320, 240}};
  EXPECT_EQ(ScreenPixelAt(half, TTermPixel{10, 10}), (TPixelPoint{20, 20}));
  EXPECT_EQ(ScreenPixelAt(half, TTermPixel{319, 239}), (TPixelPoint{638, 478}));
  // The blocks' 640 x 400: rows are stretched by 6 / 5.
  const TPicturePlace blocks{{0, 0, 80, 25}, {0, 0}, {640, 400}};
  EXPECT_EQ(ScreenPixelAt(blocks, TTermPixel{100, 100}), (TPixelPoint{100, 120}));
}

TEST(PicturePlace, ACellStandsForThePixelUnderItsMiddle) {
  const TPicturePlace blocks{{0, 0, 80, 25}, {0, 0}, {640, 400}};
  // Cell (40, 12) is pixels 320..327 x 192..207; its middle (324, 200).
  EXPECT_EQ(ScreenPixelAt(blocks, TCellPoint{40, 12}, Tmux), (TPixelPoint{324, 240}));
  EXPECT_EQ(ScreenPixelAt(blocks, TCellPoint{0, 0}, Tmux), (TPixelPoint{4, 9}));
  EXPECT_EQ(ScreenPixelAt(blocks, TCellPoint{80, 0}, Tmux), std::nullopt);
  // A sixel picture leaves the cells around it empty. Cell (3, 0)'s
  // middle, terminal pixel (21, 6), is the enlarged picture's (3, 6):
  // screen pixel (3 * 640 / 676, 6 * 480 / 507).
  const TPicturePlace sixel = TSixelEncoder().PicturePlace(LargeXterm);
  EXPECT_EQ(ScreenPixelAt(sixel, TCellPoint{2, 10}, LargeXterm), std::nullopt);
  EXPECT_EQ(ScreenPixelAt(sixel, TCellPoint{3, 0}, LargeXterm), (TPixelPoint{2, 5}));
}

// What a report may stand for: every screen pixel that its terminal pixel
// or cell shows a part of.
TEST(PicturePlace, ATerminalPixelCoversTheScreenPixelsItShows) {
  // Half size: terminal pixel 10 shows screen pixels 20 and 21.
  const TPicturePlace half{{0, 0, 40, 15}, {0, 0}, {320, 240}};
  EXPECT_EQ(ScreenPixelsOf(half, TTermPixel{10, 10}), (TPixelRect{20, 20, 21, 21}));
  EXPECT_EQ(ScreenPixelsOf(half, TTermPixel{319, 239}), (TPixelRect{638, 478, 639, 479}));
  // Double size: two terminal pixels show one screen pixel.
  const TPicturePlace twice{{0, 0, 160, 60}, {0, 0}, {1280, 960}};
  EXPECT_EQ(ScreenPixelsOf(twice, TTermPixel{641, 3}), (TPixelRect{320, 1, 320, 1}));
  // The blocks' rows stretched by 6 / 5: terminal row 200 shows 240.0 to
  // 241.2, screen rows 240 and 241.
  const TPicturePlace blocks{{0, 0, 80, 25}, {0, 0}, {640, 400}};
  EXPECT_EQ(ScreenPixelsOf(blocks, TTermPixel{320, 200}), (TPixelRect{320, 240, 320, 241}));
  EXPECT_TRUE(ScreenPixelsOf(blocks, TTermPixel{640, 10}).Empty());
}

TEST(PicturePlace, ACellCoversTheScreenPixelsItShows) {
  // Cell (40, 12) is terminal pixels 320..327 x 192..207: rows 192 * 6 / 5
  // = 230.4 to 208 * 6 / 5 = 249.6, screen rows 230..249.
  const TPicturePlace blocks{{0, 0, 80, 25}, {0, 0}, {640, 400}};
  EXPECT_EQ(ScreenPixelsOf(blocks, TCellPoint{40, 12}, Tmux), (TPixelRect{320, 230, 327, 249}));
  EXPECT_EQ(ScreenPixelsOf(blocks, TCellPoint{79, 24}, Tmux), (TPixelRect{632, 460, 639, 479}));
  EXPECT_TRUE(ScreenPixelsOf(blocks, TCellPoint{80, 0}, Tmux).Empty());
  // A cell only part picture covers that part: sixel's picture from
  // terminal pixel 18 across 676 ends at 693, in the middle of cell 115
  // (690..695), whose pixels 690..693 show screen pixels 672 * 640 / 676 =
  // 636.2 on, up to the last.
  const TPicturePlace sixel = TSixelEncoder().PicturePlace(LargeXterm);
  EXPECT_EQ(ScreenPixelsOf(sixel, TCellPoint{115, 0}, LargeXterm), (TPixelRect{636, 0, 639, 12}));
  EXPECT_TRUE(ScreenPixelsOf(sixel, TCellPoint{2, 0}, LargeXterm).Empty());
}

TEST(PicturePlace, AScreenPixelIsShownWhereAReportOfItLandsBack) {
  const TPicturePlace places[] = {
      TKittyEncoder().PicturePlace(SmallXterm), TSixelEncoder().PicturePlace(LargeXterm),
      TBlocksEncoder().PicturePlace(Tmux), TKittyEncoder().PicturePlace({200, 60, 10, 22})};
  for (const TPicturePlace& place : places) {
    // A terminal pixel stands for at most this many screen pixels a side.
    const int spanX = (ScreenWidth + place.Pixels.Width - 1) / place.Pixels.Width;
    const int spanY = (ScreenHeight + place.Pixels.Height - 1) / place.Pixels.Height;
    for (const TPixelPoint pixel : {TPixelPoint{0, 0}, TPixelPoint{639, 479}, TPixelPoint{230, 235},
                                    TPixelPoint{405, 239}}) {
      const std::optional<TPixelPoint> back = ScreenPixelAt(place, TermPixelOf(place, pixel));
      ASSERT_TRUE(back.has_value());
      EXPECT_LE(std::abs(back->X - pixel.X), spanX - 1);
      EXPECT_LE(std::abs(back->Y - pixel.Y), spanY - 1);
    }
  }
}

TEST(PicturePlace, TheCellOfAScreenPixelHoldsIt) {
  const TPicturePlace blocks{{0, 0, 80, 25}, {0, 0}, {640, 400}};
  EXPECT_EQ(CellOf(blocks, TPixelPoint{324, 240}, Tmux), (TCellPoint{40, 12}));
  EXPECT_EQ(CellOf(blocks, TPixelPoint{639, 479}, Tmux), (TCellPoint{79, 24}));
  const TPicturePlace sixel{{6, 1, 107, 37}, {36, 13}, {640, 480}};
  EXPECT_EQ(CellOf(sixel, TPixelPoint{0, 0}, LargeXterm), (TCellPoint{6, 1}));
}

}  // namespace
