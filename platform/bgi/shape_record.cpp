#include "bgi/shape_record.h"

#include <algorithm>

#include "graphics_state.h"

namespace {

TPixelRect BoxOf(const TLineShape& line) {
  return {std::min(line.From.X, line.To.X), std::min(line.From.Y, line.To.Y),
          std::max(line.From.X, line.To.X), std::max(line.From.Y, line.To.Y)};
}

TPixelRect BoxOf(const TBoxShape& box) { return box.Box; }
TPixelRect BoxOf(const TTextMark& text) { return TextBox(text); }
TPixelRect BoxOf(const TArrowMark& arrow) { return WingsBox(arrow); }

// The pixels a shape covers, both corners included.
TPixelRect ShapeBox(const TShape& shape) {
  return std::visit([](const auto& s) { return BoxOf(s); }, shape);
}

bool SamePixels(const TLineShape& a, const TLineShape& b) { return a.From == b.From && a.To == b.To; }
bool SamePixels(const TBoxShape&, const TBoxShape&) { return false; }  // Fill paints boxes over
bool SamePixels(const TTextMark& a, const TTextMark& b) {
  return a.At == b.At && a.Text == b.Text && a.AnchorX == b.AnchorX && a.AnchorY == b.AnchorY;
}
bool SamePixels(const TArrowMark& a, const TArrowMark& b) {
  return a.Tip == b.Tip && a.Wings == b.Wings && a.Box == b.Box;
}

bool SamePixels(const TShape& a, const TShape& b) {
  if (a.index() != b.index()) return false;
  return std::visit([&b](const auto& s) { return SamePixels(s, std::get<std::decay_t<decltype(s)>>(b)); }, a);
}

}  // namespace

void TShapeRecord::Add(TShape shape) {
  std::erase_if(List, [&shape](const TShape& kept) { return SamePixels(kept, shape); });
  List.push_back(std::move(shape));
}

void TShapeRecord::Fill(const TPixelRect& box, uint8_t colour) {
  std::erase_if(List, [&box](const TShape& shape) { return box.Contains(ShapeBox(shape)); });
  const bool coversSome = std::any_of(List.begin(), List.end(), [&box](const TShape& shape) {
    return box.Overlaps(ShapeBox(shape));
  });
  if (colour != Black || coversSome) List.push_back(TBoxShape{box, colour});
}

TPixelRect CropBox(const TShapeRecord& record, int margin) {
  TPixelRect all{ScreenWidth, ScreenHeight, -1, -1};
  for (const TShape& shape : record.Shapes()) {
    const auto* box = std::get_if<TBoxShape>(&shape);
    if (box && box->Colour == Black) continue;
    const TPixelRect drawn = ShapeBox(shape);
    all = {std::min(all.Left, drawn.Left), std::min(all.Top, drawn.Top),
           std::max(all.Right, drawn.Right), std::max(all.Bottom, drawn.Bottom)};
  }
  const TPixelRect screen{0, 0, ScreenWidth - 1, ScreenHeight - 1};
  if (all.Empty()) return screen;
  return {std::max(all.Left - margin, 0), std::max(all.Top - margin, 0),
          std::min(all.Right + margin, screen.Right), std::min(all.Bottom + margin, screen.Bottom)};
}

void RecordShapes(TShapeRecord* record) { Graphics().Record = record; }
