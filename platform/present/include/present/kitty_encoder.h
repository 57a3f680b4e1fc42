// The kitty graphics protocol: the picture goes to the terminal once, as a
// 16-colour PNG, and kitty scales it onto the cells it is placed over. A
// picture smaller than the screen is shrunk before it is sent, so that its
// one-pixel lines stay whole and its texts keep the font's own size.
// Later changes edit the image in place (a frame edit of the changed
// rectangle, zlib-compressed RGB), so a moved cursor costs a few hundred
// bytes; a change over most of the screen sends the picture anew.
#pragma once

#include <memory>

#include "present/frame_encoder.h"

class TPictureComposer;

class TKittyEncoder : public TFrameEncoder {
 public:
  TKittyEncoder();
  ~TKittyEncoder() override;

  void Encode(const TFrameBuffer& frame, std::span<const TPixelRect> changes,
              const TTerminalGeometry& geometry, std::string& out) override;
  void Reset() override;
  void Leave(std::string& out) override;
  TPicturePlace PicturePlace(const TTerminalGeometry& geometry) const override;
  std::string RestoreBytes() const override;

  // The cells the picture is placed over: as many as the terminal has while
  // the picture keeps its 4:3 shape, in the middle of the screen.
  static TCellRect Placement(const TTerminalGeometry& geometry);
  // The image's own size in pixels: the screen's, or less where the
  // terminal shows less.
  static TPixelExtent ImageSize(const TTerminalGeometry& geometry);

 private:
  void Transmit(const TFrameBuffer& frame, const TTerminalGeometry& geometry, std::string& out);
  void Place(const TTerminalGeometry& geometry, std::string& out);

  std::unique_ptr<TPictureComposer> Picture;
  bool Shown = false;
  TTerminalGeometry Placed;
  TPixelExtent Sent;  // the size of the image the terminal holds
};
