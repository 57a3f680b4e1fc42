#include "indexed_png.h"

#include <zlib.h>

#include <cstdint>

#include "bgi/framebuffer.h"
#include "deflate.h"

namespace {

void AppendUint32(std::string& out, uint32_t value) {
  // Highest byte first, as PNG requires: 640 becomes 00 00 02 80.
  for (int shift = 24; shift >= 0; shift -= 8) out.push_back(static_cast<char>(value >> shift));
}

// A chunk: length, type, data, and the CRC of type and data.
void AppendChunk(std::string& out, const char* type, const std::string& data) {
  AppendUint32(out, static_cast<uint32_t>(data.size()));
  // An offset, not a pointer, because the appends below may move the buffer.
  const size_t typeAt = out.size();
  out.append(type, 4);
  out += data;
  const auto* checked = reinterpret_cast<const Bytef*>(out.data() + typeAt);
  AppendUint32(out, static_cast<uint32_t>(crc32(0, checked, static_cast<uInt>(data.size() + 4))));
}

std::string Header(int width, int height) {
  std::string data;
  AppendUint32(data, static_cast<uint32_t>(width));
  AppendUint32(data, static_cast<uint32_t>(height));
  // The explicit length keeps the zero bytes, at which a plain literal would end.
  data += std::string("\x04\x03\x00\x00\x00", 5);  // 4 bits, indexed, deflate, no filter, no interlace
  return data;
}

std::string Palette() {
  std::string data;
  for (const TRgb& colour : StandardPalette()) {
    data.push_back(static_cast<char>(colour.R));
    data.push_back(static_cast<char>(colour.G));
    data.push_back(static_cast<char>(colour.B));
  }
  return data;
}

// Each row as filter type 0 and two pixels a byte, the left one high.
std::string PackedRows(const TColourImage& image) {
  const size_t width = static_cast<size_t>(image.Width);
  std::string rows;
  rows.reserve((1 + (width + 1) / 2) * static_cast<size_t>(image.Height));
  for (int y = 0; y < image.Height; ++y) {
    rows.push_back('\0');
    const uint8_t* row = image.Row(y);
    for (size_t x = 0; x < width; x += 2) {
      const uint8_t right = x + 1 < width ? row[x + 1] : 0;
      rows.push_back(static_cast<char>(row[x] << 4 | right));
    }
  }
  return rows;
}

}  // namespace

std::string IndexedPng(const TColourImage& image) {
  std::string png = "\x89PNG\r\n\x1a\n";
  AppendChunk(png, "IHDR", Header(image.Width, image.Height));
  AppendChunk(png, "PLTE", Palette());
  AppendChunk(png, "IDAT", ZlibCompress(PackedRows(image)));
  AppendChunk(png, "IEND", "");
  return png;
}
