/*
 * Turns the bytes of a PNG file into RGB pixels in two stages. ReadChunks walks the chunks, checks
 * their CRCs and gathers header, palette and joined image data; ReadIndexedPng then checks the
 * format, inflates the data and looks each 4-bit index up in the palette. The first failure ends
 * the reading with its reason in error.
 */
#include "png_reader.h"

#include <zlib.h>

#include <cstdint>

#include "zlib_inflate.h"

namespace {

// Big-endian: 00 00 02 80 gives 640. The caller makes sure that four bytes exist at this place.
// Without the cast to uint8_t a byte from 0x80 up could turn negative and spoil the higher bits.
uint32_t Uint32(std::string_view bytes, size_t at) {
  uint32_t value = 0;
  for (size_t i = 0; i < 4; ++i) value = value << 8 | static_cast<uint8_t>(bytes[at + i]);
  return value;
}

struct TChunks {
  std::string Header, Palette, Data;
  bool Ended = false;
};

bool ReadChunks(std::string_view png, TChunks& chunks, std::string& error) {
  if (!png.starts_with("\x89PNG\r\n\x1a\n")) {
    error = "no PNG signature";
    return false;
  }
  for (size_t at = 8; at < png.size() && !chunks.Ended;) {
    // A chunk is 12 bytes (length, type, CRC) plus its data. A file cut short leaves the loop here
    // or below and is reported as having no IEND.
    if (at + 12 > png.size()) break;
    const uint32_t length = Uint32(png, at);
    if (at + 12 + length > png.size()) break;
    const std::string_view typeAndData = png.substr(at + 4, 4 + length);
    const auto crc = static_cast<uint32_t>(
        crc32(0, reinterpret_cast<const Bytef*>(typeAndData.data()), static_cast<uInt>(typeAndData.size())));
    if (crc != Uint32(png, at + 8 + length)) {
      error = "bad CRC in " + std::string(typeAndData.substr(0, 4));
      return false;
    }
    const std::string_view type = typeAndData.substr(0, 4);
    const std::string_view data = typeAndData.substr(4);
    // Image data may be split over several IDAT chunks, so it is appended. Other chunk types are
    // skipped once their CRC is right.
    if (type == "IHDR") chunks.Header = data;
    else if (type == "PLTE") chunks.Palette = data;
    else if (type == "IDAT") chunks.Data += data;
    else if (type == "IEND") chunks.Ended = true;
    at += 12 + length;
  }
  if (!chunks.Ended) error = "no IEND";
  return chunks.Ended;
}

}  // namespace

std::optional<TRgbImage> ReadIndexedPng(std::string_view png, std::string& error) {
  TChunks chunks;
  if (!ReadChunks(png, chunks, error)) return std::nullopt;
  // The length 5 is needed because the literal holds zero bytes, at the first of which the string
  // would otherwise end.
  if (chunks.Header.size() != 13 || chunks.Header.substr(8) != std::string("\x04\x03\x00\x00\x00", 5)) {
    error = "not a plain 4-bit indexed PNG";
    return std::nullopt;
  }
  TRgbImage image;
  image.Width = static_cast<int>(Uint32(chunks.Header, 0));
  image.Height = static_cast<int>(Uint32(chunks.Header, 4));
  const auto rows = ZlibInflate(chunks.Data);
  // One filter byte, then two pixels per byte, rounded up: 321 bytes for a width of 640, 268 for
  // 533.
  const size_t rowBytes = 1 + (static_cast<size_t>(image.Width) + 1) / 2;
  if (!rows || rows->size() != rowBytes * static_cast<size_t>(image.Height)) {
    error = "image data of the wrong size";
    return std::nullopt;
  }
  for (int y = 0; y < image.Height; ++y) {
    const std::string_view row = std::string_view(*rows).substr(rowBytes * static_cast<size_t>(y), rowBytes);
    if (row[0] != 0) {
      error = "a filter other than none";
      return std::nullopt;
    }
    for (int x = 0; x < image.Width; ++x) {
      const auto byte = static_cast<uint8_t>(row[1 + static_cast<size_t>(x) / 2]);
      // The left pixel of a pair is in the high four bits. With an odd width the low half of the
      // last byte is never read.
      const size_t index = x % 2 == 0 ? byte >> 4 : byte & 15;
      if (index * 3 + 3 > chunks.Palette.size()) {
        error = "colour outside the palette";
        return std::nullopt;
      }
      image.Pixels.push_back({static_cast<uint8_t>(chunks.Palette[index * 3]),
                              static_cast<uint8_t>(chunks.Palette[index * 3 + 1]),
                              static_cast<uint8_t>(chunks.Palette[index * 3 + 2])});
    }
  }
  return image;
}
