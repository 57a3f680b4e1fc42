#include "present/blocks_encoder.h"

#include <algorithm>

#include "present/arrow_layout.h"
#include "block_glyphs.h"
#include "present/cell_shapes.h"
#include "cell_writer.h"
#include "codepage/cp437.h"
#include "max_pool.h"
#include "screen_control.h"
#include "present/text_layout.h"

namespace {

// The picture's shape on the terminal may lie between the screen's 4:3
// and the 8:5 of 80 x 25 cells of 8 x 16 pixels.
constexpr int NarrowWidth = 4, NarrowHeight = 3;
constexpr int WideWidth = 8, WideHeight = 5;
// Wrapping a frame in synchronised output keeps a terminal that knows it
// from showing half a frame.
constexpr std::string_view BeginFrame = "\x1b[?2026h";
constexpr std::string_view EndFrame = "\x1b[?2026l";

int SubColumns(const TBlocksOptions& options) {
  if (!options.Characters.IsUtf8()) return 1;
  return options.Glyphs == TBlockGlyphs::Quadrants ? 2 : 1;
}
int SubRows(const TBlocksOptions& options) { return options.Characters.IsUtf8() ? 2 : 1; }

}  // namespace

// Cuts the side that is too long and keeps the other, cross-multiplying to stay in integers. With
// 8 x 16 cells, 200 x 50 cells are 1600 x 800 pixels: 8000 > 6400, so the columns shrink to 800 *
// 8 / 5 / 8 = 160 and the picture starts at column 20. 80 x 25 cells pass both tests and stay
// full.
TCellRect TBlocksEncoder::PictureCells(const TTerminalGeometry& geometry) {
  const long width = geometry.PixelWidth(), height = geometry.PixelHeight();
  int columns = geometry.Columns, rows = geometry.Rows;
  if (width * WideHeight > height * WideWidth)
    columns = static_cast<int>(height * WideWidth / WideHeight / geometry.CellWidth);
  else if (width * NarrowHeight < height * NarrowWidth)
    rows = static_cast<int>(width * NarrowHeight / NarrowWidth / geometry.CellHeight);
  return CentredCells(std::max(columns, 1), std::max(rows, 1), geometry, geometry.Rows);
}

void TBlocksEncoder::Encode(const TFrameBuffer& frame, std::span<const TPixelRect> changes,
                            const TTerminalGeometry& geometry, std::string& out) {
  Show(frame, changes, frame.Texts(), frame.Arrows(), geometry, out);
}

void TBlocksEncoder::Encode(const TFrameBuffer& frame, std::span<const TPixelRect> changes,
                            std::span<const TTextMark> texts, const TTerminalGeometry& geometry,
                            std::string& out) {
  Show(frame, changes, texts, frame.Arrows(), geometry, out);
}

void TBlocksEncoder::Show(const TFrameBuffer& frame, std::span<const TPixelRect> changes,
                          std::span<const TTextMark> texts, std::span<const TArrowMark> arrows,
                          const TTerminalGeometry& geometry, std::string& out) {
  if (!ShownValid || geometry != Geometry) {
    ShownValid = false;
    Geometry = geometry;
    Picture = PictureCells(geometry);
    PictureGrid.assign(static_cast<size_t>(Picture.Columns) * Picture.Rows, TBlockCell{});
    Mask.Update(texts, arrows);
    PlaceMarks(texts, arrows);
    const TPixelRect whole{0, 0, ScreenWidth - 1, ScreenHeight - 1};
    Pool(frame, std::span(&whole, 1));
  } else {
    // The same texts and arrows as last time stand where they stood.
    if (const auto moved = Mask.Update(texts, arrows)) {
      PlaceMarks(texts, arrows);
      Pool(frame, *moved);
    }
    Pool(frame, changes);
  }
  Write(Compose(texts, arrows), out);
}

void TBlocksEncoder::PlaceMarks(std::span<const TTextMark> texts, std::span<const TArrowMark> arrows) {
  Places = PlaceTexts(texts, Picture.Columns, Picture.Rows);
  ArrowPlaces = PlaceArrows(arrows, texts, Places, Picture, Geometry, EightArrows());
}

// The picture cells whose sub-pixels reach into the changed rectangles.
// A cell of characters reads the pixels around it too, so the changed
// rectangles reach that much further.
void TBlocksEncoder::Pool(const TFrameBuffer& frame, std::span<const TPixelRect> changes) {
  const int subColumns = SubColumns(Options), subRows = SubRows(Options);
  const TPoolAxis across{ScreenWidth, Picture.Columns * subColumns};
  const TPoolAxis down{ScreenHeight, Picture.Rows * subRows};
  const int reach = InCharacters() ? CellShapeMargin : 0;
  for (const TPixelRect& change : changes) {
    if (change.Empty()) continue;
    const int right = across.High(std::min(change.Right + reach, ScreenWidth - 1)) / subColumns;
    const int bottom = down.High(std::min(change.Bottom + reach, ScreenHeight - 1)) / subRows;
    for (int row = down.Low(std::max(change.Top - reach, 0)) / subRows; row <= bottom; ++row)
      for (int column = across.Low(std::max(change.Left - reach, 0)) / subColumns; column <= right; ++column)
        if (InCharacters()) ShapeCellAt(frame, column, row);
        else PoolCell(frame, column, row);
  }
}

void TBlocksEncoder::ShapeCellAt(const TFrameBuffer& frame, int column, int row) {
  const TPoolAxis across{ScreenWidth, Picture.Columns};
  const TPoolAxis down{ScreenHeight, Picture.Rows};
  const int left = across.First(column), top = down.First(row);
  TBlockCell& cell = PictureGrid[static_cast<size_t>(row) * Picture.Columns + column];
  // Most cells are dark: those need no look at the pixels around them.
  if (DarkBlock(frame, left, top, across.End(column), down.End(row))) {
    cell = {};
    return;
  }
  TCellPixels pixels(across.End(column) - left, down.End(row) - top);
  const int fromY = std::max(top - CellShapeMargin, 0);
  const int toY = std::min(top + pixels.Height() + CellShapeMargin, ScreenHeight);
  const int fromX = std::max(left - CellShapeMargin, 0);
  const int toX = std::min(left + pixels.Width() + CellShapeMargin, ScreenWidth);
  for (int y = fromY; y < toY; ++y)
    for (int x = fromX; x < toX; ++x) pixels.Set(x - left, y - top, Mask.Seen(frame, x, y));
  cell = ShapeCell(pixels, Options.Colours);
}

bool TBlocksEncoder::DarkBlock(const TFrameBuffer& frame, int left, int top, int right, int bottom) const {
  for (int y = top; y < bottom; ++y)
    for (int x = left; x < right; ++x)
      if (Mask.Seen(frame, x, y) != 0) return false;
  return true;
}

void TBlocksEncoder::PoolCell(const TFrameBuffer& frame, int column, int row) {
  const bool quadrants = Options.Glyphs == TBlockGlyphs::Quadrants;
  const TPoolAxis across{ScreenWidth, Picture.Columns * SubColumns(Options)};
  const TPoolAxis down{ScreenHeight, Picture.Rows * SubRows(Options)};
  const int x = quadrants ? column * 2 : column;
  const int y = row * SubRows(Options);
  const auto pooled = [&](int subX, int subY) {
    return Mask.PoolColour(frame, across.First(subX), down.First(subY), across.End(subX), down.End(subY));
  };
  const uint8_t upperLeft = pooled(x, y);
  const uint8_t lowerLeft = pooled(x, y + 1);
  const uint8_t upperRight = quadrants ? pooled(x + 1, y) : upperLeft;
  const uint8_t lowerRight = quadrants ? pooled(x + 1, y + 1) : lowerLeft;
  PictureGrid[static_cast<size_t>(row) * Picture.Columns + column] =
      CellFor({upperLeft, upperRight, lowerLeft, lowerRight}, Options.Colours);
}

// The whole terminal: blanks around the picture, the texts and arrows over it.
std::vector<TBlockCell> TBlocksEncoder::Compose(std::span<const TTextMark> texts,
                                                std::span<const TArrowMark> arrows) const {
  std::vector<TBlockCell> cells(static_cast<size_t>(Geometry.Columns) * Geometry.Rows);
  for (int row = 0; row < Picture.Rows; ++row) {
    const auto from = PictureGrid.begin() + static_cast<std::ptrdiff_t>(row) * Picture.Columns;
    std::copy(from, from + Picture.Columns,
              cells.begin() + static_cast<std::ptrdiff_t>(Picture.Row + row) * Geometry.Columns +
                  Picture.Column);
  }
  for (const TTextPlace& place : Places) Overlay(texts[place.Text], place.Row, place.Column, cells);
  for (const TArrowPlace& place : ArrowPlaces) {
    TBlockCell& cell = cells[static_cast<size_t>(Picture.Row + place.Row) * Geometry.Columns +
                             static_cast<size_t>(Picture.Column + place.Column)];
    cell = TextCell(place.Glyph, arrows[place.Arrow].Colour, cell, Options.Colours);
  }
  return cells;
}

void TBlocksEncoder::Overlay(const TTextMark& text, int row, int column0,
                             std::vector<TBlockCell>& cells) const {
  const std::string_view shown(" \0", 2);
  const size_t first = text.Text.find_first_not_of(shown), last = text.Text.find_last_not_of(shown);
  for (size_t i = 0; i < text.Text.size(); ++i) {
    const int column = column0 + static_cast<int>(i);
    if (column >= Picture.Columns) break;
    const auto ch = static_cast<uint8_t>(text.Text[i]);
    const bool blank = ch == ' ' || ch == 0;
    // In characters a line passing behind a text's row would read as part
    // of it ("AltE:-edge-w.-off"): its blanks between letters are blank.
    if (blank && !(InCharacters() && i > first && i < last)) continue;
    TBlockCell& cell = cells[static_cast<size_t>(Picture.Row + row) * Geometry.Columns +
                             static_cast<size_t>(Picture.Column + column)];
    cell = TextCell(blank ? U' ' : Cp437ToUnicode(ch), text.Colour, cell, Options.Colours);
  }
}

void TBlocksEncoder::Write(const std::vector<TBlockCell>& cells, std::string& out) {
  const size_t start = out.size();
  if (!ShownValid) {
    out += BlankScreen;
    Shown.assign(cells.size(), TBlockCell{});
  }
  TCellWriter writer(Options.Colours, Geometry.Columns, Options.Characters);
  bool changed = false;
  for (size_t i = 0; i < cells.size(); ++i) {
    if (ShownValid && cells[i] == Shown[i]) continue;
    if (!changed) out += BeginFrame;
    changed = true;
    writer.Write(static_cast<int>(i % Geometry.Columns), static_cast<int>(i / Geometry.Columns),
                 cells[i], out);
    Shown[i] = cells[i];
  }
  writer.Finish(out);
  if (changed) out += EndFrame;
  if (!changed && ShownValid) out.resize(start);
  ShownValid = true;
}

void TBlocksEncoder::Leave(std::string& out) {
  out += BlankScreen;
  // The picture is gone from the terminal, so the next Encode must start over.
  ShownValid = false;
}

TPicturePlace TBlocksEncoder::PicturePlace(const TTerminalGeometry& geometry) const {
  return PlaceOverCells(PictureCells(geometry), geometry);
}
