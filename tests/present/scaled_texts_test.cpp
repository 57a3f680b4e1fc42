// Texts on a picture shown at another size than the screen's, read back
// from the kitty and sixel bytes: every glyph keeps the 8 x 8 font's bits
// at the font's own size (or a whole multiple of it), its middle at the
// scaled middle of its place, and a change under a text sends the whole
// text anew, leaving what a fresh frame shows.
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
// just right of the weight.
struct TPlacedText {
  TPixelPoint At;
  std::string Text;
  uint8_t Colour;
};
const TPlacedText PanelLine{{5, 100}, "Cursor moving:", 15};
const TPlacedText Letter{{300, 200}, "A", 7};
const TPlacedText Weight{{400, 300}, "15", 3};

void DrawFixture(TFrameBuffer& frame) {
  DrawLine(frame, 169, 0, 169, 479, 15);
  DrawLine(frame, 0, 479, 639, 0, 14);
  DrawLine(frame, 420, 250, 420, 350, 11);
  frame.Fill({316, 212, 320, 216}, 7);
  for (const TPlacedText* text : {&PanelLine, &Letter, &Weight})
    DrawText(frame, text->At.X, text->At.Y, text->Text, text->Colour);
}

// The weight rewritten, as the editor does: its box cleared, the new one drawn.
void ChangeWeight(TFrameBuffer& frame, const std::string& weight) {
  frame.Fill({Weight.At.X, Weight.At.Y, Weight.At.X + 15, Weight.At.Y + 7}, 0);
  DrawText(frame, Weight.At.X, Weight.At.Y, weight, Weight.Colour);
}

enum class TKind { Kitty, Sixel };

// Where the texts are expected in the picture, worked out by hand: a
// text's middle (its screen box's middle times the picture's scale) less
// half its shown size, rounded, and moved right to the picture's edge
// where it would start left of it.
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
    // screen. The panel line's middle 61 * 0.7 = 42.7 less 56 starts left
    // of the picture, so it starts at 0; its top 104 * 0.7 - 4 = 68.8.
    // The letter: 304 * 0.7 - 4 = 208.8, 204 * 0.7 - 4 = 138.8. The
    // weight: 408 * 0.7 - 8 = 277.6, 304 * 0.7 - 4 = 208.8.
    {"KittySmall", TKind::Kitty, {60, 21, 8, 16}, {0, 0}, {448, 336}, 1, {0, 69}, {209, 139}, {278, 209}},
    // 1280 x 960: kitty gets the screen itself and enlarges it.
    {"KittyLarge", TKind::Kitty, {160, 60, 8, 16}, {0, 0}, {640, 480}, 1, {5, 100}, {300, 200}, {400, 300}},
    // 480 x 336 above the last row (320 pixels): 426 x 320 from the 4th
    // column (54 columns, centred in 60), the scale 426 / 640 across and
    // 2 / 3 down. Panel: 61 * 426 / 640 - 56 < 0, 104 * 2 / 3 - 4 = 65.3.
    // Letter: 304 * 426 / 640 - 4 = 198.4, 204 * 2 / 3 - 4 = 132.
    // Weight: 408 * 426 / 640 - 8 = 263.6, 304 * 2 / 3 - 4 = 198.7.
    {"SixelSmall", TKind::Sixel, {60, 21, 8, 16}, {24, 0}, {426, 320}, 1, {0, 65}, {198, 132}, {264, 199}},
    // 1280 x 960, 944 above the last row: 1258 x 944 from the 2nd column
    // (158 of 160), not twice the screen, so the glyphs keep the font's
    // size. Panel: 61 * 1258 / 640 - 56 = 63.9, 104 * 944 / 480 - 4 =
    // 200.5. Letter: 304 * 1258 / 640 - 4 = 597.6 - 4, 204 * 944 / 480 - 4
    // = 397.2. Weight: 408 * 1258 / 640 - 8 = 794, 304 * 944 / 480 - 4 = 593.9.
    {"SixelLarge", TKind::Sixel, {160, 60, 8, 16}, {8, 0}, {1258, 944}, 1, {64, 201}, {594, 397}, {794, 594}},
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

TEST_P(ScaledTexts, EachTextsGlyphsStandWholeAtTheFontsSizeAroundTheirScaledMiddle) {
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
                               TPixelPoint{PanelLine.At.X + 108, PanelLine.At.Y + 4}}) {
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
  Frame.Fill({PanelLine.At.X, PanelLine.At.Y, PanelLine.At.X + 111, PanelLine.At.Y + 7}, 0);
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

}  // namespace
