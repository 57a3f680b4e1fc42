#include "drawn_glyphs.h"

#include <span>
#include <string_view>

namespace {

// One glyph as rows of '#' (lit) and '.' (dark), drawn in the manner of the
// console font, its eighth column kept dark as the gap to the next character
// except where a symbol needs the whole cell.
struct TDrawing {
  char32_t Code;
  std::array<std::string_view, GlyphRows> Rows;
};

// For the code page 437 characters the VGA8 console fonts have no glyph of.
constexpr TDrawing FillIns[] = {
    {0x00E5,  // a with ring above
     {"..###...",
      "..#.#...",
      ".####...",
      "....##..",
      ".#####..",
      "##..##..",
      ".###.##.",
      "........"}},
    {0x00EC,  // i with grave
     {".##.....",
      "..##....",
      "........",
      "..###...",
      "...##...",
      "...##...",
      "..####..",
      "........"}},
    {0x00C5,  // A with ring above
     {"..###...",
      ".##.##..",
      "..###...",
      ".##.##..",
      "##...##.",
      "#######.",
      "##...##.",
      "........"}},
    {0x00F2,  // o with grave
     {"..##....",
      "...##...",
      ".#####..",
      "##...##.",
      "##...##.",
      "##...##.",
      ".#####..",
      "........"}},
    {0x20A7,  // peseta sign: P and t
     {"####....",
      "##.##.#.",
      "##.##.#.",
      "####.###",
      "##....#.",
      "##....#.",
      "##....##",
      "........"}},
    {0x2310,  // reversed not sign
     {"........",
      "........",
      "........",
      "#######.",
      "##......",
      "##......",
      "........",
      "........"}},
    {0x221E,  // infinity
     {"........",
      "........",
      ".##.##..",
      "#..#..#.",
      "#..#..#.",
      ".##.##..",
      "........",
      "........"}},
    {0x2229,  // intersection
     {"........",
      ".#####..",
      "##...##.",
      "##...##.",
      "##...##.",
      "##...##.",
      "##...##.",
      "........"}},
    {0x2261,  // identical to
     {"........",
      "#######.",
      "........",
      "#######.",
      "........",
      "#######.",
      "........",
      "........"}},
};

// The VGA8 console fonts list these Greek letters on glyphs that show
// other characters (alpha on a sharp s, pi on an identical-to sign, capital
// sigma on a box corner), so the drawings here replace them.
constexpr TDrawing Redrawn[] = {
    {0x03B1,  // alpha
     {"........",
      "........",
      ".###.##.",
      "##.###..",
      "##..##..",
      "##.###..",
      ".###.##.",
      "........"}},
    {0x0393,  // capital gamma
     {"#######.",
      ".##...#.",
      ".##.....",
      ".##.....",
      ".##.....",
      ".##.....",
      "####....",
      "........"}},
    {0x03C0,  // pi
     {"........",
      "#######.",
      ".##.##..",
      ".##.##..",
      ".##.##..",
      ".##.##..",
      ".##.##..",
      "........"}},
    {0x03A3,  // capital sigma
     {"#######.",
      "##...##.",
      ".##.....",
      "..##....",
      ".##.....",
      "##...##.",
      "#######.",
      "........"}},
    {0x03C3,  // sigma
     {"........",
      "........",
      ".######.",
      "##.##...",
      "##.##...",
      "##.##...",
      ".###....",
      "........"}},
    {0x03C4,  // tau
     {"........",
      ".###.##.",
      "##.###..",
      "...##...",
      "...##...",
      "...##...",
      "...##...",
      "........"}},
    {0x03A6,  // capital phi
     {".######.",
      "...##...",
      "..####..",
      ".##..##.",
      ".##..##.",
      "..####..",
      "...##...",
      ".######."}},
    {0x0398,  // capital theta
     {".#####..",
      "##...##.",
      "##...##.",
      "#######.",
      "##...##.",
      "##...##.",
      ".#####..",
      "........"}},
    {0x03A9,  // capital omega
     {".#####..",
      "##...##.",
      "##...##.",
      "##...##.",
      ".##.##..",
      ".##.##..",
      "###.###.",
      "........"}},
    {0x03B4,  // delta
     {"..####..",
      ".##.....",
      "..##....",
      ".#####..",
      "##...##.",
      "##...##.",
      ".#####..",
      "........"}},
    {0x03C6,  // phi
     {"....##..",
      "...##...",
      ".#####..",
      "##.#.##.",
      "##.#.##.",
      ".#####..",
      "..##....",
      ".##....."}},
    {0x03B5,  // epsilon
     {"........",
      "........",
      "..####..",
      ".##.....",
      ".####...",
      ".##.....",
      "..####..",
      "........"}},
};

constexpr bool WellDrawn(std::span<const TDrawing> drawings) {
  for (const TDrawing& drawing : drawings) {
    for (std::string_view row : drawing.Rows) {
      if (row.size() != 8 || row.find_first_not_of("#.") != std::string_view::npos) return false;
    }
  }
  return true;
}
static_assert(WellDrawn(FillIns) && WellDrawn(Redrawn), "each row is 8 pixels of '#' and '.'");

TGlyphRows Bits(const TDrawing& drawing) {
  TGlyphRows rows{};
  for (int row = 0; row < GlyphRows; ++row) {
    for (char pixel : drawing.Rows[static_cast<size_t>(row)]) {
      rows[static_cast<size_t>(row)] = static_cast<uint8_t>(rows[static_cast<size_t>(row)] << 1 | (pixel == '#'));
    }
  }
  return rows;
}

const TDrawing* Find(std::span<const TDrawing> drawings, char32_t code) {
  for (const TDrawing& drawing : drawings) {
    if (drawing.Code == code) return &drawing;
  }
  return nullptr;
}

}  // namespace

std::optional<TDrawnGlyph> DrawnGlyph(char32_t code) {
  if (const TDrawing* redrawn = Find(Redrawn, code)) return TDrawnGlyph{Bits(*redrawn), TDrawnUse::InsteadOfFont};
  if (const TDrawing* fillIn = Find(FillIns, code)) return TDrawnGlyph{Bits(*fillIn), TDrawnUse::WhereFontLacks};
  return std::nullopt;
}
