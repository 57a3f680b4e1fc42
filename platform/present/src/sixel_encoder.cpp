#include "present/sixel_encoder.h"

#include <algorithm>
#include <vector>

#include "picture_composer.h"
#include "pixel_rects.h"
#include "screen_control.h"
#include "sixel_image.h"

namespace {

// Patches larger than this share of the picture are sent as the whole
// picture, which is barely longer.
constexpr int WholePictureShare = 2;

// The rectangle grown to whole cells of the picture (which starts at a cell
// corner), cut at the picture's edge.
TPixelRect CellAligned(const TPixelRect& rect, const TTerminalGeometry& geometry, int width,
                       int height) {
  // An image can start only where the cursor can stand, at a cell corner. With cells 8 wide and a
  // picture 500 wide, columns 10..17 become 8..23 and 497..499 become 496..499.
  const int w = geometry.CellWidth, h = geometry.CellHeight;
  return {rect.Left / w * w, rect.Top / h * h, std::min((rect.Right / w + 1) * w, width) - 1,
          std::min((rect.Bottom / h + 1) * h, height) - 1};
}

void AppendImageAt(std::string& out, const TFrameBuffer& frame, const TPictureComposer& picture,
                   const TPixelRect& rect, const TSixelEncoder::TLayout& layout,
                   const TTerminalGeometry& geometry) {
  AppendCursorTo(out, layout.Cells.Column + rect.Left / geometry.CellWidth,
                 layout.Cells.Row + rect.Top / geometry.CellHeight);
  AppendSixel(picture.Region(frame, rect), out);
}

}  // namespace

TSixelEncoder::TLayout TSixelEncoder::Layout(const TTerminalGeometry& geometry,
                                              std::optional<TPixelExtent> largestImage) {
  const int areaRows = std::max(geometry.Rows - 1, 1);
  int width = geometry.PixelWidth(), height = areaRows * geometry.CellHeight;
  if (largestImage) {
    width = std::min(width, largestImage->Width);
    height = std::min(height, largestImage->Height);
  }
  const TPixelExtent picture = FitFourByThree(width, height);
  TLayout layout;
  layout.Width = std::max(picture.Width, 1);
  layout.Height = std::max(picture.Height, 1);
  const int columns = (layout.Width + geometry.CellWidth - 1) / geometry.CellWidth;
  const int rows = (layout.Height + geometry.CellHeight - 1) / geometry.CellHeight;
  layout.Cells = CentredCells(columns, rows, geometry, areaRows);
  return layout;
}

TSixelEncoder::TSixelEncoder(std::optional<TPixelExtent> largestImage)
    : Largest(largestImage), Picture(std::make_unique<TPictureComposer>()) {}
TSixelEncoder::~TSixelEncoder() = default;

void TSixelEncoder::Reset() {
  Shown = false;
  Picture->Reset();
}

void TSixelEncoder::Encode(const TFrameBuffer& frame, std::span<const TPixelRect> changes,
                           const TTerminalGeometry& geometry, std::string& out) {
  const TLayout layout = Layout(geometry, Largest);
  const std::vector<TPixelRect> differ = Picture->Compose(frame, changes, {layout.Width, layout.Height});
  const TPixelRect whole = Picture->Whole();
  if (!Shown || geometry != Placed) {
    out += BlankScreen;
    AppendImageAt(out, frame, *Picture, whole, layout, geometry);
    Shown = true;
    Placed = geometry;
    return;
  }
  std::vector<TPixelRect> patches;
  for (const TPixelRect& rect : differ)
    patches.push_back(CellAligned(rect, geometry, layout.Width, layout.Height));
  // Patches that overlap are sent as one.
  patches = MergeRects(std::move(patches), &TPixelRect::Overlaps);
  if (TotalArea(patches) * WholePictureShare > Area(whole)) {
    AppendImageAt(out, frame, *Picture, whole, layout, geometry);
    return;
  }
  for (const TPixelRect& patch : patches) AppendImageAt(out, frame, *Picture, patch, layout, geometry);
}

void TSixelEncoder::Leave(std::string& out) {
  out += BlankScreen;
  Reset();
}

// Sixel pixels are the terminal's own, from the first cell's corner.
TPicturePlace TSixelEncoder::PicturePlace(const TTerminalGeometry& geometry) const {
  const TLayout layout = Layout(geometry, Largest);
  return {layout.Cells,
          {layout.Cells.Column * geometry.CellWidth, layout.Cells.Row * geometry.CellHeight},
          {layout.Width, layout.Height}};
}
