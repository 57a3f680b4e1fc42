// Texts on a picture shown at another size than the screen's, read back
// from the kitty and sixel bytes: every glyph keeps the 8 x 8 font's bits
// at the font's own size (or a whole multiple of it), the point it was
// placed by at that point's scaled place, and a change under a text sends
// the whole text anew, leaving what a fresh frame shows.
#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "bgi/font8x8.h"
#include "graphics_terminal.h"
#include "picture_checks.h"
#include "present/kitty_encoder.h"
#include "present/sixel_encoder.h"
#include "test_pictures.h"

namespace {

// A panel line, a node letter and a weight, with lines around them that
// must stay lines: the panel's frame, a node square and an edge passing
// just right of the weight. The weight is centred on its place, as an
// edge's weight is; the others are placed by their left. The panel line is
// short enough to keep left of the panel's frame at every size (a longer
// one would cross it where the picture is shrunk).
struct TPlacedText {
  TPixelPoint At;
  std::string Text;
  uint8_t Colour;
  TTextAnchor AnchorX = TTextAnchor::Start;
};
const TPlacedText PanelLine{{5, 100}, "Cursor:", 15};
const TPlacedText Letter{{300, 200}, "A", 7};
const TPlacedText Weight{{400, 300}, "15", 3, TTextAnchor::Middle};

void DrawFixture(TFrameBuffer& frame) {
  DrawLine(frame, 169, 0, 169, 479, 15);
  DrawLine(frame, 0, 479, 639, 0, 14);
  DrawLine(frame, 420, 250, 420, 350, 11);
  frame.Fill({316, 212, 320, 216}, 7);
  for (const TPlacedText* text : {&PanelLine, &Letter, &Weight})
    DrawText(frame, text->At.X, text->At.Y, text->Text, text->Colour, text->AnchorX);
}

// The weight rewritten, as the editor does: its box cleared, the new one drawn.
void ChangeWeight(TFrameBuffer& frame, const std::string& weight) {
  frame.Fill({Weight.At.X, Weight.At.Y, Weight.At.X + 15, Weight.At.Y + 7}, 0);
  DrawText(frame, Weight.At.X, Weight.At.Y, weight, Weight.Colour, Weight.AnchorX);
}

enum class TKind { Kitty, Sixel };

// Where the texts are expected in the picture, worked out by hand: the
// point a text was placed by (the left of the panel line and the letter,
// the middle of the weight's 16 pixels), times the picture's scale, less
// as much of its shown size, rounded, and kept inside the picture.
struct TTextsCase {
  const char* Name;
  TKind Kind;
  TTerminalGeometry Geometry;
  TPixelPoint Origin;  // the terminal pixel of the picture's top-left (sixel)
  TPixelExtent Size;   // of the picture
  int Scale;           // of the glyphs
  TPixelPoint Panel, Letter, Weight;
};

void PrintTo(const TTextsCase& c, std::ostream* os) { *os << c.Name; }

const TTextsCase TextsCases[] = {
    // 480 x 336 pixels: kitty's image is 448 x 336, seven tenths of the
    // screen. The panel line: 5 * 0.7 = 3.5, 100 * 0.7 = 70. The letter:
    // 300 * 0.7 = 210, 200 * 0.7 = 140. The weight: 408 * 0.7 - 8 = 277.6,
    // 300 * 0.7 = 210.
    {"KittySmall", TKind::Kitty, {60, 21, 8, 16}, {0, 0}, {448, 336}, 1, {4, 70}, {210, 140}, {278, 210}},
    // 1280 x 960: kitty gets the screen itself and enlarges it.
    {"KittyLarge", TKind::Kitty, {160, 60, 8, 16}, {0, 0}, {640, 480}, 1, {5, 100}, {300, 200}, {400, 300}},
    // 480 x 336 above the last row (320 pixels): 426 x 320 from the 4th
    // column (54 columns, centred in 60), the scale 426 / 640 across and
    // 2 / 3 down. Panel: 5 * 426 / 640 = 3.3, 100 * 2 / 3 = 66.7.
    // Letter: 300 * 426 / 640 = 199.7, 200 * 2 / 3 = 133.3.
    // Weight: 408 * 426 / 640 - 8 = 263.6, 300 * 2 / 3 = 200.
    {"SixelSmall", TKind::Sixel, {60, 21, 8, 16}, {24, 0}, {426, 320}, 1, {3, 67}, {200, 133}, {264, 200}},
    // 1280 x 960, 944 above the last row: 1258 x 944 from the 2nd column
    // (158 of 160), not twice the screen, so the glyphs keep the font's
    // size. Panel: 5 * 1258 / 640 = 9.8, 100 * 944 / 480 = 196.7.
    // Letter: 300 * 1258 / 640 = 589.7, 200 * 944 / 480 = 393.3.
    // Weight: 408 * 1258 / 640 - 8 = 794, 300 * 944 / 480 = 590.
    {"SixelLarge", TKind::Sixel, {160, 60, 8, 16}, {8, 0}, {1258, 944}, 1, {10, 197}, {590, 393}, {794, 590}},
    // 1280 x 960 above the last row: twice the screen, the glyphs twice
    // the font's size at twice their place.
    {"SixelTwice", TKind::Sixel, {160, 61, 8, 16}, {0, 0}, {1280, 960}, 2, {10, 200}, {600, 400}, {800, 600}},
};

class ScaledTexts : public testing::TestWithParam<TTextsCase> {
 protected:
  ScaledTexts() : Terminal(GetParam().Geometry) {
    DrawFixture(Frame);
    Frame.TakeChanges();
  }

  static std::unique_ptr<TFrameEncoder> MakeEncoder() {
    if (GetParam().Kind == TKind::Kitty) return std::make_unique<TKittyEncoder>();
    return std::make_unique<TSixelEncoder>();
  }

  // Encodes the frame's changes (the whole frame the first time) and
  // shows them on the terminal.
  std::string Encode(TFrameEncoder& encoder, TGraphicsTerminal& terminal) {
    static constexpr TPixelRect Whole{0, 0, ScreenWidth - 1, ScreenHeight - 1};
    std::vector<TPixelRect> changes = Frame.TakeChanges();
    if (!Started) changes.assign(1, Whole);
    Started = true;
    std::string out;
    encoder.Encode(Frame, changes, GetParam().Geometry, out);
    terminal.Feed(out);
    return out;
  }

  // The colour number the terminal shows at a picture pixel; -1 for none.
  static int Shown(const TGraphicsTerminal& terminal, int x, int y) {
    const TTextsCase& c = GetParam();
    if (x < 0 || y < 0 || x >= c.Size.Width || y >= c.Size.Height) return -1;
    if (c.Kind == TKind::Sixel) return terminal.PixelAt(c.Origin.X + x, c.Origin.Y + y);
    const auto& image = terminal.KittyImage();
    if (!image || image->Width != c.Size.Width || image->Height != c.Size.Height) return -1;
    const auto& palette = StandardPalette();
    const auto found = std::find(palette.begin(), palette.end(), image->At(x, y));
    return found == palette.end() ? -1 : static_cast<int>(found - palette.begin());
  }

  // Every glyph pixel of the text shows its colour as a Scale x Scale
  // block from `at`, and no other pixel of its box does.
  static testing::AssertionResult GlyphsAt(const TGraphicsTerminal& terminal, const TPlacedText& text,
                                           TPixelPoint at) {
    const int scale = GetParam().Scale;
    for (size_t i = 0; i < text.Text.size(); ++i) {
      const TFontGlyph& glyph = Font8x8[static_cast<uint8_t>(text.Text[i])];
      for (int row = 0; row < GlyphHeight * scale; ++row)
        for (int column = 0; column < GlyphWidth * scale; ++column) {
          const bool lit = (glyph[static_cast<size_t>(row / scale)] & (0x80 >> (column / scale))) != 0;
          const int x = at.X + static_cast<int>(i) * GlyphWidth * scale + column, y = at.Y + row;
          const int shown = Shown(terminal, x, y);
          if (lit != (shown == text.Colour))
            return testing::AssertionFailure()
                   << "'" << text.Text[i] << "' of \"" << text.Text << "\" at picture pixel " << x << ","
                   << y << " shows " << shown << (lit ? ", its glyph pixel" : ", off its glyph");
        }
    }
    return testing::AssertionSuccess();
  }

  // The terminals show the same picture.
  static testing::AssertionResult SamePicture(const TGraphicsTerminal& a, const TGraphicsTerminal& b) {
    const TPixelExtent size = GetParam().Size;
    for (int y = 0; y < size.Height; ++y)
      for (int x = 0; x < size.Width; ++x)
        if (Shown(a, x, y) != Shown(b, x, y) || Shown(a, x, y) < 0)
          return testing::AssertionFailure() << "picture pixel " << x << "," << y << ": " << Shown(a, x, y)
                                             << " against " << Shown(b, x, y);
    return testing::AssertionSuccess();
  }

  // What a fresh encoder shows of the frame as it is now.
  std::unique_ptr<TGraphicsTerminal> FreshFrame() {
    auto terminal = std::make_unique<TGraphicsTerminal>(GetParam().Geometry);
    std::string out;
    const TPixelRect whole{0, 0, ScreenWidth - 1, ScreenHeight - 1};
    MakeEncoder()->Encode(Frame, std::span(&whole, 1), GetParam().Geometry, out);
    terminal->Feed(out);
    return terminal;
  }

  TFrameBuffer Frame;
  TGraphicsTerminal Terminal;
  bool Started = false;
};

TEST_P(ScaledTexts, EachTextsGlyphsStandWholeAtTheFontsSizeWhereItsJustificationPutsThem) {
  const auto encoder = MakeEncoder();
  Encode(*encoder, Terminal);
  EXPECT_TRUE(Terminal.Errors().empty()) << testing::PrintToString(Terminal.Errors());
  EXPECT_TRUE(GlyphsAt(Terminal, PanelLine, GetParam().Panel));
  EXPECT_TRUE(GlyphsAt(Terminal, Letter, GetParam().Letter));
  EXPECT_TRUE(GlyphsAt(Terminal, Weight, GetParam().Weight));
}

TEST_P(ScaledTexts, AChangedWeightIsSentWithinItsPlaceAndLeavesWhatAFreshFrameShows) {
  const auto encoder = MakeEncoder();
  Encode(*encoder, Terminal);
  ChangeWeight(Frame, "16");
  const std::string bytes = Encode(*encoder, Terminal);
  EXPECT_TRUE(Terminal.Errors().empty()) << testing::PrintToString(Terminal.Errors());
  EXPECT_TRUE(GlyphsAt(Terminal, {Weight.At, "16", Weight.Colour}, GetParam().Weight));
  EXPECT_TRUE(SamePicture(Terminal, *FreshFrame()));
  EXPECT_LE(bytes.size(), 300u);
  // Nothing but the text's place is sent: whole cells around it by sixel.
  const int scale = GetParam().Scale;
  const TPixelPoint at = GetParam().Weight;
  TPixelRect place{at.X, at.Y, at.X + 16 * scale - 1, at.Y + 8 * scale - 1};
  if (GetParam().Kind == TKind::Kitty) {
    const auto& commands = Terminal.KittyCommands();
    ASSERT_GE(commands.size(), 2u);
    for (size_t i = 1; i < commands.size(); ++i) {
      const auto key = [&](const char* name) { return std::stoi(commands[i].Keys.at(name)); };
      EXPECT_EQ(commands[i].Keys.at("a"), "f");
      EXPECT_GE(key("x"), place.Left);
      EXPECT_GE(key("y"), place.Top);
      EXPECT_LE(key("x") + key("s") - 1, place.Right);
      EXPECT_LE(key("y") + key("v") - 1, place.Bottom);
    }
  } else {
    const TTerminalGeometry& g = GetParam().Geometry;
    const TPixelPoint origin = GetParam().Origin;
    const auto& images = Terminal.SixelImages();
    ASSERT_GE(images.size(), 2u);
    // The picture starts at a cell's corner.
    const int w = g.CellWidth, h = g.CellHeight;
    const TPixelRect cells{place.Left / w * w, place.Top / h * h, (place.Right / w + 1) * w - 1,
                           (place.Bottom / h + 1) * h - 1};
    for (size_t i = 1; i < images.size(); ++i) {
      const int left = images[i].Column * w - origin.X, top = images[i].Row * h - origin.Y;
      EXPECT_GE(left, cells.Left);
      EXPECT_GE(top, cells.Top);
      EXPECT_LE(left + images[i].Width - 1, cells.Right);
      EXPECT_LE(top + images[i].Height - 1, cells.Bottom);
    }
  }
}

// The cursor over a letter, and over the last characters of the panel
// line, whose glyphs stand far from the scaled place of their pixels.
TEST_P(ScaledTexts, ACursorOverATextStaysInSightAndGoesAgainWithoutATrace) {
  const auto encoder = MakeEncoder();
  Encode(*encoder, Terminal);
  for (const TPixelPoint at : {TPixelPoint{Letter.At.X + 4, Letter.At.Y + 4},
                               TPixelPoint{PanelLine.At.X + 52, PanelLine.At.Y + 4}}) {
    DrawCursor(Frame, at.X, at.Y);
    Encode(*encoder, Terminal);
    EXPECT_TRUE(SamePicture(Terminal, *FreshFrame()));
    DrawCursor(Frame, at.X, at.Y);
    Encode(*encoder, Terminal);
    EXPECT_TRUE(SamePicture(Terminal, *FreshFrame()));
  }
  EXPECT_TRUE(GlyphsAt(Terminal, Letter, GetParam().Letter));
  EXPECT_TRUE(GlyphsAt(Terminal, PanelLine, GetParam().Panel));
}

TEST_P(ScaledTexts, ATextMovedLeavesNothingWhereItStood) {
  const auto encoder = MakeEncoder();
  Encode(*encoder, Terminal);
  Frame.Fill({Letter.At.X, Letter.At.Y, Letter.At.X + 7, Letter.At.Y + 7}, 0);
  DrawText(Frame, 250, 150, Letter.Text, Letter.Colour);
  Frame.Fill({PanelLine.At.X, PanelLine.At.Y, PanelLine.At.X + 55, PanelLine.At.Y + 7}, 0);
  DrawText(Frame, PanelLine.At.X, PanelLine.At.Y + 33, PanelLine.Text, PanelLine.Colour);
  Encode(*encoder, Terminal);
  EXPECT_TRUE(Terminal.Errors().empty()) << testing::PrintToString(Terminal.Errors());
  EXPECT_TRUE(SamePicture(Terminal, *FreshFrame()));
}

// The panel's border (x = 169) through a text's last character, whose
// glyph lights x = 169 in the border's colour on three rows: the border
// stays whole (where the diagonal crosses it, in the diagonal's colour).
TEST_P(ScaledTexts, ALineThroughAGlyphStaysWhole) {
  DrawText(Frame, 165, 300, ")", 15);
  const auto encoder = MakeEncoder();
  Encode(*encoder, Terminal);
  const TPixelExtent size = GetParam().Size;
  const int left = 169 * size.Width / ScreenWidth - 1, right = 170 * size.Width / ScreenWidth + 1;
  for (int y = 0; y < size.Height; ++y) {
    bool lit = false;
    for (int x = left; x <= right; ++x) lit = lit || Shown(Terminal, x, y) > 0;
    ASSERT_TRUE(lit) << "no border on picture row " << y;
  }
}

INSTANTIATE_TEST_SUITE_P(Windows, ScaledTexts, testing::ValuesIn(TextsCases),
                         [](const auto& row) { return std::string(row.param.Name); });

// Two texts 9 pixels apart, in kitty's 448 x 336 image of a 480 x 336
// window: at seven tenths their glyphs stand from picture rows 70 and 76,
// two rows into one another. The later one ("..", blank on its top rows)
// is whole; the earlier one ("EE", lit on its sixth row) keeps its rows
// above it, and none of its pixels show inside the later one's box. The
// same text drawn twice at one place, over a line, leaves the line where
// the glyphs are not.
TEST(OverlappingTexts, TheLaterTextIsWholeAndTheEarlierKeepsWhatItDoesNotCover) {
  const TTerminalGeometry window{60, 21, 8, 16};
  constexpr TPixelRect WholeScreen{0, 0, ScreenWidth - 1, ScreenHeight - 1};
  TFrameBuffer frame;
  DrawLine(frame, 300, 200, 330, 200, 3);
  DrawText(frame, 5, 100, "EE", 15);
  DrawText(frame, 5, 109, "..", 15);
  for (int i = 0; i < 2; ++i) DrawText(frame, 300, 196, "B", 7);
  TKittyEncoder encoder;
  std::string out;
  encoder.Encode(frame, std::span(&WholeScreen, 1), window, out);
  TGraphicsTerminal terminal(window);
  terminal.Feed(out);
  ASSERT_TRUE(terminal.KittyImage());
  const TRgbImage& image = *terminal.KittyImage();
  ASSERT_EQ(image.Width, 448);
  const TRgb white = StandardPalette()[15];
  // The texts from picture pixel (4, 70) and (4, 76): 5 * 0.7 = 3.5, rounded.
  for (int row = 0; row < 14; ++row)
    for (int column = 0; column < 16; ++column) {
      const int y = 70 + row;
      const bool later = row >= 6;
      const TFontGlyph& glyph = Font8x8[later ? '.' : 'E'];
      const bool lit = (glyph[static_cast<size_t>(later ? row - 6 : row)] & (0x80 >> (column % 8))) != 0;
      EXPECT_EQ(image.At(4 + column, y) == white, lit) << "picture pixel " << 4 + column << ", " << y;
    }
  // The line at picture row 140 runs under B's box (210..217 across,
  // 137..144 down) where B's glyph is not.
  const TRgb cyan = StandardPalette()[3];
  int lineUnderTheLetter = 0;
  for (int x = 210; x <= 217; ++x) lineUnderTheLetter += image.At(x, 140) == cyan;
  EXPECT_GT(lineUnderTheLetter, 0);
}

}  // namespace
