#include "picture_composer.h"

#include <algorithm>
#include <cstring>

#include "bgi/font8x8.h"
#include "pixel_rects.h"

namespace {

constexpr TPixelRect ScreenRect{0, 0, ScreenWidth - 1, ScreenHeight - 1};

long FloorDiv(long a, long b) { return a >= 0 ? a / b : -((-a + b - 1) / b); }

// Halves of a span from its start to its anchor.
long AnchorHalves(TTextAnchor anchor) {
  switch (anchor) {
    case TTextAnchor::Start: return 0;
    case TTextAnchor::Middle: return 1;
    case TTextAnchor::End: return 2;
  }
  return 0;
}

// The first pixel of a span of `extent` picture pixels whose anchor (its
// start, middle or end) is the scaled anchor of [first, first + span) on
// the screen's `source` pixels, kept inside the picture's `dest` pixels
// where it fits.
int PlaceSpan(int first, int span, TTextAnchor anchor, int extent, int source, int dest) {
  // (first + k span / 2) * dest / source - k extent / 2, rounded, for k
  // halves to the anchor.
  const long k = AnchorHalves(anchor);
  const long twice = (2L * first + k * span) * dest - k * extent * source;
  const int start = static_cast<int>(FloorDiv(twice + source, 2L * source));
  return std::clamp(start, 0, std::max(dest - extent, 0));
}

}  // namespace

void TPictureComposer::TCanvas::Fill(const TPixelRect& block, uint8_t colour) const {
  const TPixelRect inside = Intersect(block, Rect);
  for (int y = inside.Top; y <= inside.Bottom; ++y)
    std::memset(Row(y) + (inside.Left - Rect.Left), colour, static_cast<size_t>(inside.Width()));
}

int TPictureComposer::TextScale(TPixelExtent size) {
  return std::max(1, std::min(size.Width / ScreenWidth, size.Height / ScreenHeight));
}

TPixelRect TPictureComposer::TextPlace(const TTextMark& text, TPixelExtent size) {
  const int scale = TextScale(size);
  const int characters = static_cast<int>(text.Text.size()) * GlyphWidth;
  const int width = characters * scale, height = GlyphHeight * scale;
  const int left = PlaceSpan(text.At.X, characters, text.AnchorX, width, ScreenWidth, size.Width);
  const int top = PlaceSpan(text.At.Y, GlyphHeight, text.AnchorY, height, ScreenHeight, size.Height);
  return {left, top, left + width - 1, top + height - 1};
}

std::vector<TPixelRect> TPictureComposer::Compose(const TFrameBuffer& frame,
                                                  std::span<const TPixelRect> changes,
                                                  TPixelExtent size) {
  if (Fresh || size.Width != Width() || size.Height != Height()) {
    Start(frame, size);
    return {Whole()};
  }
  // The framebuffer is the picture: what changed in it is what differs.
  if (Unscaled()) {
    std::vector<TPixelRect> changed;
    for (const TPixelRect& change : changes) {
      const TPixelRect onScreen = Intersect(change, ScreenRect);
      if (!onScreen.Empty()) changed.push_back(onScreen);
    }
    return changed;
  }
  std::vector<TPixelRect> differ;
  for (const TPixelRect& rect : Dirty(frame, changes)) {
    const TPixelRect changed = Recompose(frame, rect);
    if (!changed.Empty()) differ.push_back(changed);
  }
  return MergeRects(std::move(differ), &TPixelRect::Overlaps);
}

void TPictureComposer::Start(const TFrameBuffer& frame, TPixelExtent size) {
  Fresh = false;
  Across = {ScreenWidth, std::max(size.Width, 1)};
  Down = {ScreenHeight, std::max(size.Height, 1)};
  if (Unscaled()) return;
  Scale = TextScale(size);
  Tabulate(Across, ColumnFirst, ColumnEnd);
  Tabulate(Down, RowFirst, RowEnd);
  if (!Mask) Mask.emplace();
  Mask->Update(frame.Texts());
  TakeTexts(frame.Texts());
  Picture.resize(static_cast<size_t>(Width()) * Height());
  Compose(frame, {Whole(), Picture.data(), static_cast<size_t>(Width())});
}

void TPictureComposer::Tabulate(const TPoolAxis& axis, std::vector<int>& first, std::vector<int>& end) {
  first.resize(static_cast<size_t>(axis.Dest));
  end.resize(static_cast<size_t>(axis.Dest));
  for (int i = 0; i < axis.Dest; ++i) {
    first[static_cast<size_t>(i)] = axis.First(i);
    end[static_cast<size_t>(i)] = axis.End(i);
  }
}

// The picture rectangles a frame's changes may reach: the scaled place of
// each changed rectangle, and the place of each text over it (its glyphs
// may no longer be all there); for a text that came or went, the scaled
// place of its screen pixels (which now count otherwise in the lines) and
// its own place.
std::vector<TPixelRect> TPictureComposer::Dirty(const TFrameBuffer& frame,
                                                std::span<const TPixelRect> changes) {
  std::vector<TPixelRect> dirty;
  const std::span<const TTextMark> texts = frame.Texts();
  for (const TPixelRect& change : changes) {
    const TPixelRect onScreen = Intersect(change, ScreenRect);
    if (onScreen.Empty()) continue;
    dirty.push_back(Reach(onScreen));
    AddTextsOver(onScreen, texts, dirty);
  }
  if (const auto moved = Mask->Update(texts)) {
    for (const TPixelRect& box : *moved) {
      if (box.Empty()) continue;
      dirty.push_back(Reach(box));
      AddTextsOver(box, Texts, dirty);
      AddTextsOver(box, texts, dirty);
    }
    TakeTexts(texts);
  }
  // Overlapping rectangles are composed once, as one.
  return MergeRects(std::move(dirty), &TPixelRect::Overlaps);
}

void TPictureComposer::TakeTexts(std::span<const TTextMark> texts) {
  Texts.assign(texts.begin(), texts.end());
  Places.clear();
  for (const TTextMark& text : Texts) Places.push_back(TextPlace(text, {Width(), Height()}));
}

// A text is touched by a change within two pixels of its box: they decide
// whether a glyph pixel near its edge lies on a line (see OnLine).
void TPictureComposer::AddTextsOver(const TPixelRect& screenBox, std::span<const TTextMark> texts,
                                    std::vector<TPixelRect>& dirty) const {
  for (const TTextMark& text : texts) {
    const TPixelRect box = TextBox(text);
    if (!TPixelRect{box.Left - 2, box.Top - 2, box.Right + 2, box.Bottom + 2}.Overlaps(screenBox)) continue;
    const TPixelRect place = Intersect(TextPlace(text, {Width(), Height()}), Whole());
    if (!place.Empty()) dirty.push_back(place);
    const TPixelRect onScreen = Intersect(box, ScreenRect);
    if (!onScreen.Empty()) dirty.push_back(Reach(onScreen));
  }
}

// The picture pixels whose blocks may hold a pixel of the screen
// rectangle, with one to spare on each side.
TPixelRect TPictureComposer::Reach(const TPixelRect& change) const {
  return {Across.Low(change.Left), Down.Low(change.Top), Across.High(change.Right),
          Down.High(change.Bottom)};
}

// Composes the rectangle anew; returns the bounds of its pixels that differ
// from what it held.
TPixelRect TPictureComposer::Recompose(const TFrameBuffer& frame, const TPixelRect& rect) {
  const auto width = static_cast<size_t>(rect.Width());
  Scratch.resize(width * static_cast<size_t>(rect.Height()));
  const TCanvas canvas{rect, Scratch.data(), width};
  Compose(frame, canvas);
  TPixelRect differ;
  for (int y = rect.Top; y <= rect.Bottom; ++y) {
    const uint8_t* now = canvas.Row(y);
    uint8_t* before = &Picture[static_cast<size_t>(y) * Width() + rect.Left];
    if (std::memcmp(now, before, width) == 0) continue;
    size_t first = 0, last = width - 1;
    while (now[first] == before[first]) ++first;
    while (now[last] == before[last]) --last;
    differ = Union(differ, {rect.Left + static_cast<int>(first), y, rect.Left + static_cast<int>(last), y});
    std::memcpy(before + first, now + first, last - first + 1);
  }
  return differ;
}

// Texts drawn at the font's size on a shrunk picture may reach into one
// another (the editor's panel lines in a small window): a text clears what
// of an earlier one it covers, so that each stays readable but for its edge
// instead of both merging into one smudge. Only texts on the canvas can
// cover one another there. The same text drawn again at its place (a node
// in the current node's colour) clears nothing, so the lines under it stay.
void TPictureComposer::Compose(const TFrameBuffer& frame, const TCanvas& canvas) {
  Pool(frame, canvas);
  OnCanvas.clear();
  for (size_t i = 0; i < Texts.size(); ++i) {
    if (!Places[i].Overlaps(canvas.Rect)) continue;
    for (const size_t earlier : OnCanvas)
      if (Places[earlier].Overlaps(Places[i]) && !SameText(earlier, i))
        canvas.Fill(Intersect(Places[earlier], Places[i]), 0);
    OnCanvas.push_back(i);
    DrawText(frame, Texts[i], Places[i], canvas);
  }
}

// The lines and fills, scaled: the screen pixels under the canvas are read
// once, with the glyph pixels black.
void TPictureComposer::Pool(const TFrameBuffer& frame, const TCanvas& canvas) {
  const TPixelRect& rect = canvas.Rect;
  const int left = ColumnFirst[rect.Left], right = ColumnEnd[rect.Right];
  const int top = RowFirst[rect.Top], bottom = RowEnd[rect.Bottom];
  const auto seenWidth = static_cast<size_t>(right - left);
  Seen.resize(seenWidth * static_cast<size_t>(bottom - top));
  for (int y = top; y < bottom; ++y) {
    uint8_t* row = &Seen[static_cast<size_t>(y - top) * seenWidth];
    for (int x = left; x < right; ++x) {
      const uint8_t seen = Mask->Seen(frame, x, y);
      const uint8_t pixel = frame.Row(y)[x];
      row[x - left] = seen == 0 && pixel != 0 && OnLine(frame, x, y) ? pixel : seen;
    }
  }
  for (int y = rect.Top; y <= rect.Bottom; ++y) {
    uint8_t* out = canvas.Row(y);
    const int first = RowFirst[y], end = RowEnd[y];
    // An enlarged picture shows one screen row on several picture rows.
    if (y > rect.Top && RowFirst[y - 1] == first && RowEnd[y - 1] == end) {
      std::memcpy(out, canvas.Row(y - 1), static_cast<size_t>(rect.Width()));
      continue;
    }
    const uint8_t* rows = &Seen[static_cast<size_t>(first - top) * seenWidth];
    // Enlarged across and down: each picture pixel shows one screen pixel.
    if (Width() >= ScreenWidth && end - first == 1) {
      for (int x = rect.Left; x <= rect.Right; ++x) out[x - rect.Left] = rows[ColumnFirst[x] - left];
      continue;
    }
    for (int x = rect.Left; x <= rect.Right; ++x) {
      const int from = ColumnFirst[x] - left, to = ColumnEnd[x] - left;
      if (to - from == 1 && end - first == 1) {
        out[x - rect.Left] = rows[from];
        continue;
      }
      std::array<int, 16> counts{};
      const uint8_t* block = rows;
      for (int row = first; row < end; ++row, block += seenWidth)
        for (int column = from; column < to; ++column) ++counts[block[column]];
      out[x - rect.Left] = PoolCounts(counts);
    }
  }
}

// Whether the glyph pixel (x, y) lies on a line drawn through its text (a
// frame's border through the last letter of a panel line, say): a run of
// its colour along its row or column that goes on past the glyph pixels
// for two pixels of no glyph on both sides. Such a pixel stays in the
// lines, or the line would show a gap where the glyph stood.
bool TPictureComposer::OnLine(const TFrameBuffer& frame, int x, int y) const {
  constexpr int Beyond = 2;
  const uint8_t colour = frame.Row(y)[x];
  const auto goesOn = [&](int dx, int dy) {
    int beyond = 0;
    for (int step = 1; step <= GlyphWidth + Beyond && beyond < Beyond; ++step) {
      const int at = x + dx * step, row = y + dy * step;
      if (at < 0 || row < 0 || at >= ScreenWidth || row >= ScreenHeight || frame.Row(row)[at] != colour)
        return false;
      if (Mask->Seen(frame, at, row) != 0) ++beyond;
      else if (beyond > 0) return false;
    }
    return beyond == Beyond;
  };
  return (goesOn(-1, 0) && goesOn(1, 0)) || (goesOn(0, -1) && goesOn(0, 1));
}

// The text's part on the canvas, each glyph pixel a block of Scale x Scale
// picture pixels. A glyph pixel is drawn only while the screen still shows
// it in the text's colour, so a cursor or a line drawn over a text stays
// in sight.
void TPictureComposer::DrawText(const TFrameBuffer& frame, const TTextMark& text, const TPixelRect& place,
                                const TCanvas& canvas) const {
  const auto colour = static_cast<uint8_t>(text.Colour & 0x0F);
  for (size_t i = 0; i < text.Text.size(); ++i) {
    const TFontGlyph& glyph = Font8x8[static_cast<uint8_t>(text.Text[i])];
    const int screenLeft = text.At.X + static_cast<int>(i) * GlyphWidth;
    const int left = place.Left + static_cast<int>(i) * GlyphWidth * Scale;
    for (int row = 0; row < GlyphHeight; ++row)
      for (int column = 0; column < GlyphWidth; ++column) {
        if ((glyph[static_cast<size_t>(row)] & (0x80 >> column)) == 0) continue;
        if (frame.At(screenLeft + column, text.At.Y + row) != colour) continue;
        const int x = left + column * Scale, y = place.Top + row * Scale;
        canvas.Fill({x, y, x + Scale - 1, y + Scale - 1}, colour);
      }
  }
}

TColourImage TPictureComposer::Region(const TFrameBuffer& frame, const TPixelRect& rect) const {
  if (Unscaled()) return {rect.Width(), rect.Height(), frame.Row(rect.Top) + rect.Left, ScreenWidth};
  return {rect.Width(), rect.Height(), &Picture[static_cast<size_t>(rect.Top) * Width() + rect.Left],
          static_cast<size_t>(Width())};
}
