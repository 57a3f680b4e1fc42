#include "present/kitty_encoder.h"

#include <algorithm>

#include "base64.h"
#include "deflate.h"
#include "indexed_png.h"
#include "picture_composer.h"
#include "pixel_rects.h"
#include "screen_control.h"

namespace {

// One image with one placement: every command names them, so a second
// transmission replaces the picture and a second placement moves it.
constexpr std::string_view ImageId = "i=1";
constexpr std::string_view PlacementId = "p=1";
// Replies would arrive as input; q=2 silences them all.
constexpr std::string_view Quiet = "q=2";
// The protocol's largest chunk of base64 data, a multiple of 4, and the
// bytes it carries.
constexpr size_t ChunkSize = 4096;
constexpr size_t ChunkBytes = ChunkSize / 4 * 3;
// A change larger than this share of the screen is sent as the whole
// picture: a PNG of everything is smaller than RGB of a quarter of it
// (the lines a dragged node of a dense graph sweeps), and quicker made.
constexpr int WholePictureShare = 4;

constexpr std::string_view DeleteAll = "\x1b_Ga=d,d=A,q=2\x1b\\";

// One graphics command: its keys and data, split into chunks; the keys go
// with the first chunk, each further chunk carries only m (more follows) and q.
void AppendCommand(std::string& out, const std::string& keys, std::string_view data) {
  std::string encoded;
  AppendBase64(data, encoded);
  size_t at = 0;
  do {
    const size_t size = std::min(ChunkSize, encoded.size() - at);
    const bool more = at + size < encoded.size();
    out += "\x1b_G";
    if (at == 0) {
      out += keys;
      if (more) out += ",m=1";
    } else {
      out += more ? "m=1," : "m=0,";
      out += Quiet;
    }
    out.push_back(';');
    out.append(encoded, at, size);
    out += "\x1b\\";
    at += size;
  } while (at < encoded.size());
}

std::string Key(const char* name, int value) { return std::string(name) + "=" + std::to_string(value); }

std::string Keys(std::initializer_list<std::string> keys) {
  std::string joined;
  for (const std::string& key : keys) {
    if (!joined.empty()) joined.push_back(',');
    joined += key;
  }
  return joined;
}

std::string Rgb(const TColourImage& image) {
  std::string rgb;
  rgb.reserve(static_cast<size_t>(image.Width) * static_cast<size_t>(image.Height) * 3);
  const auto& palette = StandardPalette();
  for (int y = 0; y < image.Height; ++y)
    for (int x = 0; x < image.Width; ++x) {
      const TRgb colour = palette[image.Row(y)[x]];
      rgb.push_back(static_cast<char>(colour.R));
      rgb.push_back(static_cast<char>(colour.G));
      rgb.push_back(static_cast<char>(colour.B));
    }
  return rgb;
}

// Overwrites the rectangle (picture coordinates) of the image's only frame
// with its new pixels. Kitty (0.26) shows an edit whose data takes more
// than one chunk out of place (the rectangle stretched over the whole
// picture), or not until its next redraw: such a rectangle is sent as two,
// its upper and its lower rows, until each fits one chunk.
void AppendEdit(std::string& out, const TFrameBuffer& frame, const TPictureComposer& picture,
                const TPixelRect& rect) {
  const std::string data = ZlibCompress(Rgb(picture.Region(frame, rect)));
  if (data.size() > ChunkBytes && rect.Height() > 1) {
    const int middle = rect.Top + rect.Height() / 2;
    AppendEdit(out, frame, picture, {rect.Left, rect.Top, rect.Right, middle - 1});
    AppendEdit(out, frame, picture, {rect.Left, middle, rect.Right, rect.Bottom});
    return;
  }
  const std::string keys =
      Keys({"a=f,r=1", std::string(ImageId), Key("x", rect.Left), Key("y", rect.Top),
            Key("s", rect.Width()), Key("v", rect.Height()), "f=24,o=z,X=1", std::string(Quiet)});
  AppendCommand(out, keys, data);
}

std::string PlacementKeys(const TCellRect& cells) {
  return Keys({std::string(ImageId), std::string(PlacementId), Key("c", cells.Columns), Key("r", cells.Rows), "C=1",
               std::string(Quiet)});
}

bool LargeChange(std::span<const TPixelRect> changes, const TPictureComposer& picture) {
  return TotalArea(changes) * WholePictureShare > Area(picture.Whole());
}

}  // namespace

TCellRect TKittyEncoder::Placement(const TTerminalGeometry& geometry) {
  const TPixelExtent picture = FitFourByThree(geometry.PixelWidth(), geometry.PixelHeight());
  const int columns = (picture.Width + geometry.CellWidth / 2) / geometry.CellWidth;
  const int rows = (picture.Height + geometry.CellHeight / 2) / geometry.CellHeight;
  return CentredCells(std::max(columns, 1), std::max(rows, 1), geometry, geometry.Rows);
}

// Kitty scales the image onto its cells, which serves to enlarge it; but
// its own shrinking drops thin lines and glyph strokes, so a picture
// smaller than the screen is shrunk here, keeping every lit pixel.
TPixelExtent TKittyEncoder::ImageSize(const TTerminalGeometry& geometry) {
  const TPixelExtent fit = FitFourByThree(geometry.PixelWidth(), geometry.PixelHeight());
  if (fit.Width >= ScreenWidth || fit.Height >= ScreenHeight) return {ScreenWidth, ScreenHeight};
  return {std::max(fit.Width, 1), std::max(fit.Height, 1)};
}

void TKittyEncoder::Encode(const TFrameBuffer& frame, std::span<const TPixelRect> changes,
                           const TTerminalGeometry& geometry, std::string& out) {
  const TPixelExtent size = ImageSize(geometry);
  const std::vector<TPixelRect> differ = Picture->Compose(frame, changes, size);
  if (!Shown || size != Sent || LargeChange(differ, *Picture)) {
    if (!Shown) out += BlankScreen;
    Transmit(frame, geometry, out);
    return;
  }
  if (geometry != Placed) Place(geometry, out);
  for (const TPixelRect& rect : differ) AppendEdit(out, frame, *Picture, rect);
}

// The picture as a PNG, shown at once over its cells; the cursor stays
// where it is, so a picture that reaches the last row scrolls nothing.
void TKittyEncoder::Transmit(const TFrameBuffer& frame, const TTerminalGeometry& geometry,
                             std::string& out) {
  const TCellRect cells = Placement(geometry);
  AppendCursorTo(out, cells.Column, cells.Row);
  AppendCommand(out, "a=T,f=100," + PlacementKeys(cells), IndexedPng(Picture->Region(frame, Picture->Whole())));
  Shown = true;
  Placed = geometry;
  Sent = {Picture->Width(), Picture->Height()};
}

// Placing the image again under its placement id moves it. No erase
// before it: kitty deletes the images on a screen it erases.
void TKittyEncoder::Place(const TTerminalGeometry& geometry, std::string& out) {
  const TCellRect cells = Placement(geometry);
  AppendCursorTo(out, cells.Column, cells.Row);
  out += "\x1b_Ga=p," + PlacementKeys(cells) + "\x1b\\";
  Placed = geometry;
}

TKittyEncoder::TKittyEncoder() : Picture(std::make_unique<TPictureComposer>()) {}
TKittyEncoder::~TKittyEncoder() = default;

void TKittyEncoder::Reset() {
  Shown = false;
  Picture->Reset();
}

void TKittyEncoder::Leave(std::string& out) {
  out += DeleteAll;
  out += BlankScreen;
  Reset();
}

std::string TKittyEncoder::RestoreBytes() const { return std::string(DeleteAll); }

// Kitty stretches the image over exactly the cells it is placed on.
TPicturePlace TKittyEncoder::PicturePlace(const TTerminalGeometry& geometry) const {
  return PlaceOverCells(Placement(geometry), geometry);
}
