/*
 * Reads sixel and kitty output back as a terminal would and notes in Problems what it does not
 * accept. Feed cuts the bytes into escape sequences: CSI moves the cursor cell or clears the
 * screen, DCS bodies are painted as sixels onto Canvas, and APC bodies are kitty commands, joined
 * from their chunks before they act on Image and Placed. Both kinds of picture start at the cursor
 * cell, so the cursor move has to come first. Canvas holds colour numbers of the standard palette,
 * while Image holds the last PNG with later edits in it.
 */
#include "graphics_terminal.h"

#include <algorithm>
#include <charconv>

#include "zlib_inflate.h"

namespace {

// Strict: a length that is no multiple of 4, a foreign character or '=' anywhere but at the very
// end gives nullopt. "TQ==" has the digits 19 and 16, which make 19 << 18 | 16 << 12, whose top
// byte is 77, 'M'.
std::optional<std::string> Base64Decode(std::string_view text) {
  static constexpr std::string_view Digits =
      "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
  if (text.size() % 4 != 0) return std::nullopt;
  std::string out;
  for (size_t at = 0; at < text.size(); at += 4) {
    uint32_t group = 0;
    int padding = 0;
    for (size_t i = 0; i < 4; ++i) {
      const char c = text[at + i];
      const size_t digit = Digits.find(c);
      if (c == '=' && at + 4 == text.size() && i >= 2) {
        ++padding;
        group <<= 6;
        continue;
      }
      if (digit == std::string_view::npos || padding > 0) return std::nullopt;
      group = group << 6 | static_cast<uint32_t>(digit);
    }
    out.push_back(static_cast<char>(group >> 16));
    if (padding < 2) out.push_back(static_cast<char>(group >> 8));
    if (padding < 1) out.push_back(static_cast<char>(group));
  }
  return out;
}

// The whole text has to be a number: "" and "12x" give the fallback.
int Number(std::string_view text, int fallback = -1) {
  int value = fallback;
  const auto result = std::from_chars(text.data(), text.data() + text.size(), value);
  return result.ec == std::errc() && result.ptr == text.data() + text.size() ? value : fallback;
}

// Gives at least one part, empty for an empty text; Csi relies on that when it takes the first.
std::vector<std::string_view> Split(std::string_view text, char separator) {
  std::vector<std::string_view> parts;
  for (size_t start = 0;;) {
    const size_t end = text.find(separator, start);
    parts.push_back(text.substr(start, end == std::string_view::npos ? end : end - start));
    if (end == std::string_view::npos) return parts;
    start = end + 1;
  }
}

// -1 stands both for a key not given and for a value that is no number.
int Key(const TKittyCommand& command, const std::string& key) {
  const auto found = command.Keys.find(key);
  return found == command.Keys.end() ? -1 : Number(found->second);
}

// The colour number of a sixel colour definition in per cent.
int PaletteIndex(int r, int g, int b) {
  const auto& palette = StandardPalette();
  for (size_t i = 0; i < palette.size(); ++i) {
    // Rounded to the whole per cent a definition carries: 85 gives 8627 / 255, 33, and 170 gives
    // 67.
    auto percent = [](uint8_t v) { return (v * 100 + 127) / 255; };
    if (percent(palette[i].R) == r && percent(palette[i].G) == g && percent(palette[i].B) == b)
      return static_cast<int>(i);
  }
  return -1;
}

}  // namespace

TGraphicsTerminal::TGraphicsTerminal(const TTerminalGeometry& geometry)
    : Geometry(geometry),
      Canvas(static_cast<size_t>(geometry.PixelWidth()) * geometry.PixelHeight(), -1) {}

// -2 is outside the screen and -1 a pixel without sixel colour; kitty images are not on Canvas and
// do not show here.
int TGraphicsTerminal::PixelAt(int x, int y) const {
  if (x < 0 || y < 0 || x >= Geometry.PixelWidth() || y >= Geometry.PixelHeight()) return -2;
  return Canvas[static_cast<size_t>(y) * Geometry.PixelWidth() + x];
}

// Each escape sequence has to be whole within one call, though the chunks of a kitty command may
// come in several. Bytes that cannot be cut into sequences end the call, and what follows them is
// not read.
void TGraphicsTerminal::Feed(std::string_view bytes) {
  for (size_t at = 0; at < bytes.size();) {
    if (bytes[at] != '\x1b' || at + 1 >= bytes.size()) {
      Problems.push_back("text or a cut sequence at byte " + std::to_string(at));
      return;
    }
    const char kind = bytes[at + 1];
    if (kind == '[') {
      size_t end = at + 2;
      while (end < bytes.size() && (bytes[end] < 0x40 || bytes[end] > 0x7E)) ++end;
      if (end >= bytes.size()) {
        Problems.push_back("cut CSI");
        return;
      }
      Csi(bytes.substr(at + 2, end - at - 2), bytes[end]);
      at = end + 1;
    } else if (kind == '_' || kind == 'P') {
      const size_t end = bytes.find("\x1b\\", at + 2);
      if (end == std::string_view::npos) {
        Problems.push_back("string without its end");
        return;
      }
      const std::string_view body = bytes.substr(at + 2, end - at - 2);
      if (kind == '_') Apc(body);
      else Sixel(body);
      at = end + 2;
    } else {
      Problems.push_back(std::string("unknown escape ") + kind);
      return;
    }
  }
}

// The attribute reset and ?2026, synchronized output, are accepted without effect; a sequence that
// fits none of the branches is a problem.
void TGraphicsTerminal::Csi(std::string_view params, char final) {
  if (final == 'H') {
    const auto parts = Split(params, ';');
    // The parameters count from 1 and default to 1: "12;40" is row 11, column 39 here, and a place
    // beyond the screen is held at its edge.
    Row = std::clamp(Number(parts[0], 1), 1, Geometry.Rows) - 1;
    Column = std::clamp(parts.size() > 1 ? Number(parts[1], 1) : 1, 1, Geometry.Columns) - 1;
  } else if (final == 'J' && params == "2") {
    // Erasing the screen takes sixel pixels and, in kitty, the images with it.
    ++ClearCount;
    std::fill(Canvas.begin(), Canvas.end(), -1);
    Image.reset();
    Placed.reset();
  } else if (final == 'm' && params == "0") {
  } else if ((final == 'l' || final == 'h') && params == "?25") {
    Visible = final == 'h';
  } else if ((final == 'l' || final == 'h') && params == "?2026") {
  } else {
    Problems.push_back("CSI " + std::string(params) + final);
  }
}

// ESC _ G keys ; base64 ESC \, in chunks while m=1.
void TGraphicsTerminal::Apc(std::string_view body) {
  if (!body.starts_with('G')) {
    Problems.push_back("APC that is no graphics command");
    return;
  }
  body.remove_prefix(1);
  const size_t semicolon = body.find(';');
  TKittyCommand chunk;
  for (std::string_view pair : Split(body.substr(0, semicolon), ',')) {
    const size_t equals = pair.find('=');
    if (equals == std::string_view::npos) continue;
    chunk.Keys[std::string(pair.substr(0, equals))] = pair.substr(equals + 1);
  }
  const std::string_view data = semicolon == std::string_view::npos ? "" : body.substr(semicolon + 1);
  const bool more = chunk.Keys.contains("m") && chunk.Keys["m"] == "1";
  // Chunked holds the command while its chunks come in: the first gives the keys, the later ones
  // only add data.
  if (Chunked) {
    for (const auto& [key, value] : chunk.Keys)
      if (key != "m" && key != "q") Problems.push_back("key " + key + " in a continuation chunk");
    Chunked->Data += data;
    Chunked->ChunkSizes.push_back(data.size());
  } else {
    Chunked = chunk;
    Chunked->Data = data;
    Chunked->ChunkSizes.push_back(data.size());
  }
  if (more) return;
  TKittyCommand command = std::move(*Chunked);
  Chunked.reset();
  // The base64 is decoded once all chunks are joined. A command that fails to decode is still
  // recorded and run, with empty data.
  const auto decoded = Base64Decode(command.Data);
  if (!decoded) Problems.push_back("bad base64");
  command.Data = decoded.value_or("");
  Commands.push_back(command);
  KittyCommand(command);
}

void TGraphicsTerminal::KittyCommand(const TKittyCommand& command) {
  const auto action = command.Keys.find("a");
  // The protocol's default action is t, transmit without showing, which ends in the last branch as
  // a problem.
  const std::string a = action == command.Keys.end() ? "t" : action->second;
  if (a == "T") {
    std::string error;
    if (Key(command, "f") != 100) Problems.push_back("a transmission that is no PNG");
    Image = ReadIndexedPng(command.Data, error);
    if (!Image) Problems.push_back("PNG: " + error);
    Placed = TCellRect{Column, Row, Key(command, "c"), Key(command, "r")};
  } else if (a == "p") {
    if (!Image) Problems.push_back("a placement of no image");
    Placed = TCellRect{Column, Row, Key(command, "c"), Key(command, "r")};
  } else if (a == "f") {
    KittyEdit(command);
  } else if (a == "d") {
    if (command.Keys.at("d") != "A") Problems.push_back("a deletion of less than all");
    Image.reset();
    Placed.reset();
  } else {
    Problems.push_back("kitty action " + a);
  }
}

// A frame edit: s x v RGB pixels, zlib-compressed, written at (x, y) of frame 1.
void TGraphicsTerminal::KittyEdit(const TKittyCommand& command) {
  if (!Image || Key(command, "r") != 1 || Key(command, "f") != 24 ||
      command.Keys.find("o") == command.Keys.end()) {
    Problems.push_back("a frame edit of no image, or not zlib RGB of frame 1");
    return;
  }
  const int x = Key(command, "x"), y = Key(command, "y"), w = Key(command, "s"), h = Key(command, "v");
  const auto rgb = ZlibInflate(command.Data);
  // The data must be exactly s * v pixels of 3 bytes and the rectangle must lie inside the image;
  // a missing x or y reads as -1 and is refused.
  if (!rgb || rgb->size() != static_cast<size_t>(w) * static_cast<size_t>(h) * 3 || x < 0 || y < 0 ||
      x + w > Image->Width || y + h > Image->Height) {
    Problems.push_back("a frame edit of the wrong size");
    return;
  }
  for (int dy = 0; dy < h; ++dy)
    for (int dx = 0; dx < w; ++dx) {
      const size_t from = (static_cast<size_t>(dy) * w + dx) * 3;
      Image->Pixels[static_cast<size_t>(y + dy) * Image->Width + x + dx] = {
          static_cast<uint8_t>((*rgb)[from]), static_cast<uint8_t>((*rgb)[from + 1]),
          static_cast<uint8_t>((*rgb)[from + 2])};
    }
}

void TGraphicsTerminal::Sixel(std::string_view body) {
  if (!body.starts_with("0;1;0q")) {
    Problems.push_back("DCS that is no sixel image of ours");
    return;
  }
  body.remove_prefix(6);
  // Width and height stay 0 until the raster attributes come, so a pixel set before them counts as
  // outside the image.
  TSixelImage image{Column, Row, 0, 0};
  const int left = Column * Geometry.CellWidth;
  const int top = Row * Geometry.CellHeight;
  std::map<int, int> registers;  // sixel colour register to colour number
  int colour = -1, x = 0, band = 0;
  auto number = [&body](size_t& at) {
    size_t end = at;
    while (end < body.size() && body[end] >= '0' && body[end] <= '9') ++end;
    const int value = Number(body.substr(at, end - at), 0);
    at = end;
    return value;
  };
  for (size_t at = 0; at < body.size();) {
    const char c = body[at++];
    if (c == '"') {
      // The first two numbers are the pixel aspect ratio, the last two the width and height; with
      // fewer than four the size is not set.
      std::vector<int> values;
      for (int i = 0; i < 4; ++i) {
        values.push_back(number(at));
        if (i < 3 && (at >= body.size() || body[at++] != ';')) break;
      }
      if (values.size() == 4) {
        image.Width = values[2];
        image.Height = values[3];
      }
    } else if (c == '#') {
      // "#n" selects a register; "#n;2;r;g;b" also defines it, in per cent, and leaves it
      // selected. A colour not in the palette is kept as -1 and reported when it is used.
      colour = number(at);
      if (at < body.size() && body[at] == ';') {
        std::vector<int> values;
        for (int i = 0; i < 4 && at < body.size() && body[at] == ';'; ++i) {
          ++at;
          values.push_back(number(at));
        }
        if (values.size() != 4 || values[0] != 2) Problems.push_back("colour not in RGB");
        else registers[colour] = PaletteIndex(values[1], values[2], values[3]);
      }
    } else if (c == '$') {
      // Back to the left edge of the same six rows, so that another colour can be added there; '-'
      // goes on to the next six.
      x = 0;
    } else if (c == '-') {
      x = 0;
      ++band;
    } else if (c == '!' || (c >= '?' && c <= '~')) {
      const int count = c == '!' ? number(at) : 1;
      const char sixel = c == '!' ? (at < body.size() ? body[at++] : '?') : c;
      // Six bits, the lowest being the top pixel: '@' is 1, the top pixel alone, and '~' is 63,
      // all six. In band 2, bit 3 is pixel row 15 of the image.
      const int bits = sixel - '?';
      if (!registers.contains(colour) || registers[colour] < 0) Problems.push_back("undefined colour");
      for (int i = 0; i < count; ++i, ++x)
        for (int bit = 0; bit < 6; ++bit) {
          if (!(bits & 1 << bit)) continue;
          const int py = band * 6 + bit;
          if (x >= image.Width || py >= image.Height) {
            Problems.push_back("a pixel outside the image's raster");
            return;
          }
          if (left + x >= Geometry.PixelWidth() || top + py >= Geometry.PixelHeight()) {
            Problems.push_back("a pixel outside the screen");
            return;
          }
          Canvas[static_cast<size_t>(top + py) * Geometry.PixelWidth() + left + x] = registers[colour];
        }
    } else {
      Problems.push_back(std::string("sixel byte ") + c);
      return;
    }
  }
  // Reached only when the body was read to its end: a return above leaves the image out of Sixels,
  // though pixels painted before it stay on Canvas.
  Sixels.push_back(image);
}
