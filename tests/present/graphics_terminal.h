// A graphics terminal in memory for the tests: it reads the kitty and
// sixel presenters' bytes back into pixels. It knows cursor moves, erasing
// the screen, SGR reset, cursor visibility and synchronised output, kitty
// graphics commands (PNG and zlib RGB data, placements, frame edits,
// deletion; an erased screen loses its images, as in kitty) and sixel
// images; anything else, and anything broken, is recorded as an error.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "png_reader.h"
#include "present/geometry.h"

struct TKittyCommand {
  std::map<std::string, std::string> Keys;  // of its first chunk
  std::string Data;                          // base64-decoded, all chunks joined
  std::vector<size_t> ChunkSizes;            // base64 characters per chunk
};

struct TSixelImage {
  int Column = 0;  // the cell it starts in
  int Row = 0;
  int Width = 0;   // its raster attributes
  int Height = 0;
};

class TGraphicsTerminal {
 public:
  explicit TGraphicsTerminal(const TTerminalGeometry& geometry);

  void Feed(std::string_view bytes);

  const std::vector<std::string>& Errors() const { return Problems; }
  bool CursorVisible() const { return Visible; }
  int Clears() const { return ClearCount; }

  // Kitty: every command, the image as its data and edits left it, and
  // where it is placed.
  const std::vector<TKittyCommand>& KittyCommands() const { return Commands; }
  const std::optional<TRgbImage>& KittyImage() const { return Image; }
  const std::optional<TCellRect>& Placement() const { return Placed; }

  // Sixel: the screen's pixels as colour numbers, -1 where nothing was
  // painted since the last erase, and the images drawn.
  int PixelAt(int x, int y) const;
  const std::vector<TSixelImage>& SixelImages() const { return Sixels; }

 private:
  void Csi(std::string_view params, char final);
  void Apc(std::string_view body);
  void KittyCommand(const TKittyCommand& command);
  void KittyEdit(const TKittyCommand& command);
  void Sixel(std::string_view body);

  TTerminalGeometry Geometry;
  int Column = 0;
  int Row = 0;
  bool Visible = true;
  int ClearCount = 0;
  std::vector<std::string> Problems;
  std::vector<TKittyCommand> Commands;
  std::optional<TKittyCommand> Chunked;  // a command whose last chunk has not come
  std::optional<TRgbImage> Image;
  std::optional<TCellRect> Placed;
  std::vector<int> Canvas;
  std::vector<TSixelImage> Sixels;
};
