// Text in the built-in 8 x 8 font.
#include <algorithm>
#include <climits>
#include <utility>

#include "bgi/font8x8.h"
#include "bgi/graphics.h"
#include "graphics_state.h"

namespace {

long long TextSpan(const std::string& text) {
  return static_cast<long long>(text.size()) * GlyphWidth;
}

// The screen position of the text's top-left pixel under the current
// justification.
TScreenPoint TextOrigin(const TGraphicsState& state, int x, int y, const std::string& text) {
  TScreenPoint at = ToScreen(state, x, y);
  if (state.Text.Horiz == CenterText) at.X -= TextSpan(text) / 2;
  if (state.Text.Horiz == RightText) at.X -= TextSpan(text) - 1;
  if (state.Text.Vert == CenterText) at.Y -= GlyphHeight / 2;
  if (state.Text.Vert == BottomText) at.Y -= GlyphHeight - 1;
  return at;
}

void DrawGlyph(TPixelBatch& batch, const TFontGlyph& glyph, long long left, long long top,
               const TPixelRect& clip, uint8_t colour) {
  batch.PlotAll(colour, [&](auto plot) {
    for (int row = 0; row < GlyphHeight; ++row) {
      const long long y = top + row;
      if (y < clip.Top || y > clip.Bottom || glyph[row] == 0) continue;
      for (int column = 0; column < GlyphWidth; ++column) {
        const long long x = left + column;
        if (x < clip.Left || x > clip.Right || (glyph[row] & (0x80 >> column)) == 0) continue;
        plot(static_cast<int>(x), static_cast<int>(y));
      }
    }
  });
}

// The point of the box that a justification places: its start unless it
// is centred or at the far end.
TTextAnchor AnchorOf(int justification, int end) {
  if (justification == CenterText) return TTextAnchor::Middle;
  return justification == end ? TTextAnchor::End : TTextAnchor::Start;
}

// The characters whose cells lie wholly inside the clip, recorded as a
// text mark so that a presenter of character cells shows them, with the
// justification it was placed by (a part cut by the edge keeps its left).
// A character cut by the edge is left to its pixels: a mark reaching past
// the viewport would outlive every ClearViewPort, one more with each redraw.
void RecordShownPart(TGraphicsState& state, const std::string& text, TScreenPoint at,
                     const TPixelRect& clip) {
  if (at.Y < clip.Top || at.Y + GlyphHeight - 1 > clip.Bottom) return;
  const long long count = static_cast<long long>(text.size());
  const long long first = std::max(0LL, (clip.Left - at.X + GlyphWidth - 1) / GlyphWidth);
  const long long last = std::min(count, (clip.Right - at.X + 1) / GlyphWidth);
  if (first >= last) return;
  const bool whole = first == 0 && last == count;
  TTextMark mark{{static_cast<int>(at.X + first * GlyphWidth), static_cast<int>(at.Y)},
                 text.substr(static_cast<size_t>(first), static_cast<size_t>(last - first)),
                 static_cast<uint8_t>(state.Colour),
                 whole ? AnchorOf(state.Text.Horiz, RightText) : TTextAnchor::Start,
                 AnchorOf(state.Text.Vert, BottomText)};
  if (state.Record) state.Record->Add(mark);
  state.Frame.AddText(std::move(mark));
}

}  // namespace

void OutTextXY(int x, int y, const std::string& text) {
  TGraphicsState& state = Graphics();
  if (!state.Active || text.empty()) return;
  const TScreenPoint at = TextOrigin(state, x, y, text);
  const TPixelRect clip = ClipRect(state);
  {
    TPixelBatch batch(state.Frame, BatchMode(state));
    for (size_t i = 0; i < text.size(); ++i) {
      const long long left = at.X + static_cast<long long>(i) * GlyphWidth;
      if (left > clip.Right) break;
      if (left + GlyphWidth - 1 < clip.Left) continue;
      DrawGlyph(batch, Font8x8[static_cast<uint8_t>(text[i])], left, at.Y, clip,
                static_cast<uint8_t>(state.Colour));
    }
  }
  RecordShownPart(state, text, at, clip);
}

void OutText(const std::string& text) {
  TGraphicsState& state = Graphics();
  OutTextXY(state.Position.X, state.Position.Y, text);
  if (state.Text.Horiz != LeftText) return;
  const long long x = std::min<long long>(state.Position.X + TextSpan(text), INT_MAX);
  SetPosition(state, static_cast<int>(x), state.Position.Y);
}

int TextWidth(const std::string& text) {
  return static_cast<int>(std::min<long long>(TextSpan(text), INT_MAX));
}

int TextHeight(const std::string& /*text*/) { return GlyphHeight; }
