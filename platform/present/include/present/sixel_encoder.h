// Sixel: the terminal shows pixels as they come, unscaled, so the picture
// is sent at the size of the room it has: shrunk (keeping every lit pixel)
// where that is less than 640 x 480, enlarged (each screen pixel a block)
// where it is more, its texts at the largest whole multiple of the font's
// size that the scale allows. Later changes are sent as
// opaque patches that cover whole cells: the only kind every sixel terminal
// draws right (mlterm shows a transparent patch's unpainted pixels as the
// cell's background).
#pragma once

#include <memory>
#include <optional>

#include "present/frame_encoder.h"

class TPictureComposer;

class TSixelEncoder : public TFrameEncoder {
 public:
  // An image larger than largestImage the terminal would not draw.
  explicit TSixelEncoder(std::optional<TPixelExtent> largestImage = std::nullopt);
  ~TSixelEncoder() override;

  void Encode(const TFrameBuffer& frame, std::span<const TPixelRect> changes,
              const TTerminalGeometry& geometry, std::string& out) override;
  void Reset() override;
  void Leave(std::string& out) override;
  TPicturePlace PicturePlace(const TTerminalGeometry& geometry) const override;

  // The picture's size in pixels and the cells it starts in: the largest
  // 4:3 size above the last row (an image reaching the last row would
  // scroll the screen) and within the largest image the terminal draws, in
  // the middle of the screen.
  struct TLayout {
    int Width = ScreenWidth;
    int Height = ScreenHeight;
    TCellRect Cells;
    bool operator==(const TLayout&) const = default;
  };
  static TLayout Layout(const TTerminalGeometry& geometry,
                        std::optional<TPixelExtent> largestImage = std::nullopt);

 private:
  std::optional<TPixelExtent> Largest;
  std::unique_ptr<TPictureComposer> Picture;
  bool Shown = false;
  TTerminalGeometry Placed;
};
