#include "present/blocks_encoder.h"

#include <algorithm>

#include "block_glyphs.h"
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

int SubColumns(TBlockGlyphs glyphs) { return glyphs == TBlockGlyphs::Quadrants ? 2 : 1; }
constexpr int SubRows = 2;

}  // namespace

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
  Encode(frame, changes, frame.Texts(), geometry, out);
}

void TBlocksEncoder::Encode(const TFrameBuffer& frame, std::span<const TPixelRect> changes,
                            std::span<const TTextMark> texts, const TTerminalGeometry& geometry,
                            std::string& out) {
  if (!ShownValid || geometry != Geometry) {
    ShownValid = false;
    Geometry = geometry;
    Picture = PictureCells(geometry);
    PictureGrid.assign(static_cast<size_t>(Picture.Columns) * Picture.Rows, TBlockCell{});
    Mask.Update(texts);
    Places = PlaceTexts(texts, Picture.Columns, Picture.Rows);
    const TPixelRect whole{0, 0, ScreenWidth - 1, ScreenHeight - 1};
    Pool(frame, std::span(&whole, 1));
  } else {
    // The same texts as last time stand where they stood.
    if (const auto moved = Mask.Update(texts)) {
      Places = PlaceTexts(texts, Picture.Columns, Picture.Rows);
      Pool(frame, *moved);
    }
    Pool(frame, changes);
  }
  Write(Compose(texts), out);
}

// The picture cells whose sub-pixels reach into the changed rectangles.
void TBlocksEncoder::Pool(const TFrameBuffer& frame, std::span<const TPixelRect> changes) {
  const int subColumns = SubColumns(Options.Glyphs);
  const TPoolAxis across{ScreenWidth, Picture.Columns * subColumns};
  const TPoolAxis down{ScreenHeight, Picture.Rows * SubRows};
  for (const TPixelRect& change : changes) {
    if (change.Empty()) continue;
    const int right = across.High(change.Right) / subColumns;
    const int bottom = down.High(change.Bottom) / SubRows;
    for (int row = down.Low(change.Top) / SubRows; row <= bottom; ++row)
      for (int column = across.Low(change.Left) / subColumns; column <= right; ++column)
        PoolCell(frame, column, row);
  }
}

void TBlocksEncoder::PoolCell(const TFrameBuffer& frame, int column, int row) {
  const bool quadrants = Options.Glyphs == TBlockGlyphs::Quadrants;
  const TPoolAxis across{ScreenWidth, Picture.Columns * SubColumns(Options.Glyphs)};
  const TPoolAxis down{ScreenHeight, Picture.Rows * SubRows};
  const int x = quadrants ? column * 2 : column;
  const int y = row * SubRows;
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

// The whole terminal: blanks around the picture, the texts over it.
std::vector<TBlockCell> TBlocksEncoder::Compose(std::span<const TTextMark> texts) const {
  std::vector<TBlockCell> cells(static_cast<size_t>(Geometry.Columns) * Geometry.Rows);
  for (int row = 0; row < Picture.Rows; ++row) {
    const auto from = PictureGrid.begin() + static_cast<std::ptrdiff_t>(row) * Picture.Columns;
    std::copy(from, from + Picture.Columns,
              cells.begin() + static_cast<std::ptrdiff_t>(Picture.Row + row) * Geometry.Columns +
                  Picture.Column);
  }
  for (const TTextPlace& place : Places) Overlay(texts[place.Text], place.Row, place.Column, cells);
  return cells;
}

void TBlocksEncoder::Overlay(const TTextMark& text, int row, int first,
                             std::vector<TBlockCell>& cells) const {
  for (size_t i = 0; i < text.Text.size(); ++i) {
    const int column = first + static_cast<int>(i);
    if (column >= Picture.Columns) break;
    const auto ch = static_cast<uint8_t>(text.Text[i]);
    if (ch == ' ' || ch == 0) continue;
    TBlockCell& cell = cells[static_cast<size_t>(Picture.Row + row) * Geometry.Columns +
                             static_cast<size_t>(Picture.Column + column)];
    cell = TextCell(Cp437ToUnicode(ch), text.Colour, cell, Options.Colours);
  }
}

void TBlocksEncoder::Write(const std::vector<TBlockCell>& cells, std::string& out) {
  const size_t start = out.size();
  if (!ShownValid) {
    out += BlankScreen;
    Shown.assign(cells.size(), TBlockCell{});
  }
  TCellWriter writer(Options.Colours, Geometry.Columns);
  bool changed = false;
  for (size_t i = 0; i < cells.size(); ++i) {
    if (ShownValid && cells[i] == Shown[i]) continue;
    if (!changed) out += BeginFrame;
    changed = true;
    writer.Write(static_cast<int>(i % Geometry.Columns), static_cast<int>(i / Geometry.Columns),
                 cells[i], out);
    Shown[i] = cells[i];
  }
  if (changed) out += EndFrame;
  if (!changed && ShownValid) out.resize(start);
  ShownValid = true;
}

void TBlocksEncoder::Leave(std::string& out) {
  out += BlankScreen;
  ShownValid = false;
}

TPicturePlace TBlocksEncoder::PicturePlace(const TTerminalGeometry& geometry) const {
  return PlaceOverCells(PictureCells(geometry), geometry);
}
