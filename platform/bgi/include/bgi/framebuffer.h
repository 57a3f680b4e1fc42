// The graphics screen in memory: 640 x 480 pixels, each one of the 16 colour
// numbers, and the rectangles that changed since the last present, so that
// a presenter sends only what a drawing call touched. It knows nothing of
// terminals; presenters read it, the drawing calls write it.
#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

inline constexpr int ScreenWidth = 640;
inline constexpr int ScreenHeight = 480;

// A pixel position on the graphics screen; distinct from terminal cells.
struct TPixelPoint {
  int X = 0;
  int Y = 0;
  bool operator==(const TPixelPoint&) const = default;
};

// Pixels Left..Right and Top..Bottom, both ends included.
struct TPixelRect {
  int Left = 0;
  int Top = 0;
  int Right = -1;
  int Bottom = -1;
  constexpr bool Empty() const { return Right < Left || Bottom < Top; }
  constexpr int Width() const { return Empty() ? 0 : Right - Left + 1; }
  constexpr int Height() const { return Empty() ? 0 : Bottom - Top + 1; }
  // Every pixel of `inner` is one of these.
  constexpr bool Contains(const TPixelRect& inner) const {
    return inner.Left >= Left && inner.Top >= Top && inner.Right <= Right && inner.Bottom <= Bottom;
  }
  // Some pixel is in both.
  constexpr bool Overlaps(const TPixelRect& other) const {
    return Left <= other.Right && other.Left <= Right && Top <= other.Bottom && other.Top <= Bottom;
  }
  bool operator==(const TPixelRect&) const = default;
};

// The 16 colour numbers as RGB, for presenters and PNG output.
struct TRgb {
  uint8_t R = 0;
  uint8_t G = 0;
  uint8_t B = 0;
  bool operator==(const TRgb&) const = default;
};
const std::array<TRgb, 16>& StandardPalette();

// A text the drawing calls wrote, kept beside its pixels so that a presenter
// too coarse to show 8 x 8 glyphs (character cells) can show it as
// characters at its place. Text is code page 437.
// The point of a text's box that the drawing placed it by, along one axis
// (its justification: left, centred or right; top, centred or bottom). A
// presenter that draws texts at another scale than the lines keeps that
// point where the lines put it, so that left-justified lines stay aligned
// and centred weights centred.
enum class TTextAnchor : uint8_t { Start, Middle, End };

struct TTextMark {
  TPixelPoint At;  // top-left pixel of the first glyph
  std::string Text;
  uint8_t Colour = 15;
  TTextAnchor AnchorX = TTextAnchor::Start;
  TTextAnchor AnchorY = TTextAnchor::Start;
  bool operator==(const TTextMark&) const = default;
};

// A text's pixels: eight rows, eight columns per character.
TPixelRect TextBox(const TTextMark& text);

// An arrowhead the drawing calls drew, an open V of two wing lines meeting
// at its tip, kept beside its pixels as texts are, so that a presenter of
// character cells can show it as the arrow character pointing its way.
// Screen coordinates.
struct TArrowMark {
  TPixelPoint Tip;
  std::array<TPixelPoint, 2> Wings;  // the far ends of the two wing lines
  double Direction = 0;  // where it points: radians from the x axis, y down
  uint8_t Colour = 15;
  TPixelRect Box;  // the part of the box around its lines inside the clip it was drawn in
  bool operator==(const TArrowMark&) const = default;
};

// The box around an arrowhead's tip and wing ends, both corners included.
TPixelRect WingsBox(const TArrowMark& arrow);

class TFrameBuffer {
 public:
  TFrameBuffer();

  // Colour number at (x, y); 0 outside the screen.
  uint8_t At(int x, int y) const;
  // Sets one pixel; outside the screen nothing happens. Marks it changed.
  void Set(int x, int y, uint8_t colour);
  // Fills the part of the rectangle on the screen; marks it changed.
  void Fill(const TPixelRect& rect, uint8_t colour);

  const uint8_t* Row(int y) const { return &Pixels[static_cast<std::size_t>(y) * ScreenWidth]; }

  // What changed since the last TakeChanges: a few rectangles covering every
  // pixel set, merged where they touch so the list stays short.
  std::vector<TPixelRect> TakeChanges();
  bool HasChanges() const { return !Changed.empty(); }
  // Marks the whole screen changed (a presenter that lost its picture).
  void MarkAllChanged();

  // Texts drawn so far; a Fill drops every text lying wholly inside it,
  // since its glyphs are painted over.
  void AddText(TTextMark mark);
  const std::vector<TTextMark>& Texts() const { return TextMarks; }
  // Arrowheads drawn so far; a Fill drops every one whose box lies wholly
  // inside it.
  void AddArrow(const TArrowMark& mark);
  const std::vector<TArrowMark>& Arrows() const { return ArrowMarks; }

 private:
  friend class TPixelBatch;
  void MarkChanged(const TPixelRect& rect);

  std::vector<uint8_t> Pixels;
  std::vector<TPixelRect> Changed;
  std::vector<TTextMark> TextMarks;
  std::vector<TArrowMark> ArrowMarks;
};

// Writes the pixels of one drawing call straight into a framebuffer and
// marks the box around them changed once, when it goes out of scope: a
// rectangle merged per pixel would cost a long line hundreds of merges.
class TPixelBatch {
 public:
  enum class TMode { Copy, Xor };

  TPixelBatch(TFrameBuffer& frame, TMode mode) : Frame(frame), Mode(mode) {}
  ~TPixelBatch();
  TPixelBatch(const TPixelBatch&) = delete;
  TPixelBatch& operator=(const TPixelBatch&) = delete;

  // Sets (x, y) to the colour, or XORs it in; pixels off the screen are
  // ignored.
  void Plot(int x, int y, uint8_t colour) {
    PlotAll(colour, [x, y](auto plot) { plot(x, y); });
  }

  // Calls generate(plot), where plot(x, y) does what Plot does, for a call
  // that plots many pixels: the pixel pointer, the mode and the box are
  // kept in locals meanwhile, so the compiler can hold them in registers
  // (a pixel written through a byte pointer could otherwise alias them).
  template <class TGenerate>
  void PlotAll(uint8_t colour, TGenerate&& generate) {
    int left = Box.Left, top = Box.Top, right = Box.Right, bottom = Box.Bottom;
    PlotEach(colour, generate, [&](int x, int y) {
      left = std::min(left, x);
      right = std::max(right, x);
      top = std::min(top, y);
      bottom = std::max(bottom, y);
    });
    Box = {left, top, right, bottom};
  }

  // The same for pixels that the caller knows lie inside `cover` (a line's
  // lie inside the box of its ends): the box grows by the cover's part on
  // the screen, once.
  template <class TGenerate>
  void PlotAllInside(const TPixelRect& cover, uint8_t colour, TGenerate&& generate) {
    PlotEach(colour, generate, [](int, int) {});
    const TPixelRect onScreen{std::max(cover.Left, 0), std::max(cover.Top, 0),
                              std::min(cover.Right, ScreenWidth - 1),
                              std::min(cover.Bottom, ScreenHeight - 1)};
    if (onScreen.Empty()) return;
    Box = {std::min(Box.Left, onScreen.Left), std::min(Box.Top, onScreen.Top),
           std::max(Box.Right, onScreen.Right), std::max(Box.Bottom, onScreen.Bottom)};
  }

 private:
  template <class TGenerate, class TNote>
  void PlotEach(uint8_t colour, TGenerate& generate, TNote note) {
    uint8_t* const pixels = Frame.Pixels.data();
    const bool xorMode = Mode == TMode::Xor;
    const auto value = static_cast<uint8_t>(colour & 0x0F);
    generate([&](int x, int y) {
      if (x < 0 || y < 0 || x >= ScreenWidth || y >= ScreenHeight) return;
      uint8_t& pixel = pixels[static_cast<std::size_t>(y) * ScreenWidth + static_cast<std::size_t>(x)];
      pixel = xorMode ? static_cast<uint8_t>(pixel ^ value) : value;
      note(x, y);
    });
  }

  TFrameBuffer& Frame;
  TMode Mode;
  TPixelRect Box{ScreenWidth, ScreenHeight, -1, -1};
};
