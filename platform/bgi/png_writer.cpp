#include "bgi/png_writer.h"

#include <png.h>

#include <array>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <csetjmp>

namespace {

// Paletted pictures compress best unfiltered; a fast zlib level loses a few
// hundred bytes of a graph's picture and saves most of the time.
constexpr int CompressionLevel = 3;

// Where libpng's writer puts the bytes, and why it stopped.
struct TPngSink {
  std::string* Bytes;
  std::string Error;
};

void AppendBytes(png_structp png, png_bytep data, png_size_t length) {
  auto* sink = static_cast<TPngSink*>(png_get_io_ptr(png));
  sink->Bytes->append(reinterpret_cast<const char*>(data), length);
}

void NoFlush(png_structp) {}

[[noreturn]] void Fail(png_structp png, png_const_charp message) {
  static_cast<TPngSink*>(png_get_error_ptr(png))->Error = message;
  png_longjmp(png, 1);
}

void IgnoreWarning(png_structp, png_const_charp) {}

std::array<png_color, 16> Palette() {
  std::array<png_color, 16> palette{};
  for (size_t i = 0; i < palette.size(); ++i)
    palette[i] = {StandardPalette()[i].R, StandardPalette()[i].G, StandardPalette()[i].B};
  return palette;
}

// Two colour numbers a byte, the left one in the high half: the area's
// part of a screen row, each pixel `scale` times.
void PackRow(const uint8_t* pixels, const TPngArea& area, png_byte* packed) {
  const int width = area.Part.Width() * area.Scale;
  for (int x = 0; x < width; ++x) {
    const uint8_t colour = pixels[area.Part.Left + x / area.Scale];
    png_byte& pair = packed[x / 2];
    pair = static_cast<png_byte>(x % 2 == 0 ? colour << 4 : (pair & 0xF0) | colour);
  }
}

// The writing itself; libpng reports errors by a long jump back here, so
// nothing in it may need destroying.
bool WriteRows(png_structp png, png_infop info, const TFrameBuffer& frame, const TPngArea& area,
               png_byte* packed) {
  if (setjmp(png_jmpbuf(png))) return false;
  png_set_write_fn(png, png_get_io_ptr(png), AppendBytes, NoFlush);
  const auto width = static_cast<png_uint_32>(area.Part.Width() * area.Scale);
  const auto height = static_cast<png_uint_32>(area.Part.Height() * area.Scale);
  png_set_IHDR(png, info, width, height, 4, PNG_COLOR_TYPE_PALETTE,
               PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
  const auto palette = Palette();
  png_set_PLTE(png, info, palette.data(), static_cast<int>(palette.size()));
  png_set_filter(png, PNG_FILTER_TYPE_BASE, PNG_FILTER_NONE);
  png_set_compression_level(png, CompressionLevel);
  png_write_info(png, info);
  for (int y = area.Part.Top; y <= area.Part.Bottom; ++y) {
    PackRow(frame.Row(y), area, packed);
    for (int copy = 0; copy < area.Scale; ++copy) png_write_row(png, packed);
  }
  png_write_end(png, info);
  return true;
}

}  // namespace

bool EncodePng(const TFrameBuffer& frame, std::string& bytes, std::string& error) {
  return EncodePng(frame, TPngArea{}, bytes, error);
}

bool EncodePng(const TFrameBuffer& frame, const TPngArea& area, std::string& bytes, std::string& error) {
  bytes.clear();
  const TPixelRect& part = area.Part;
  if (part.Empty() || part.Left < 0 || part.Top < 0 || part.Right >= ScreenWidth ||
      part.Bottom >= ScreenHeight || area.Scale < 1 || area.Scale > MaxPngScale) {
    error = "the picture's part or scale is out of range";
    return false;
  }
  TPngSink sink{&bytes, {}};
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, &sink, Fail, IgnoreWarning);
  png_infop info = png ? png_create_info_struct(png) : nullptr;
  std::array<png_byte, ScreenWidth * MaxPngScale / 2> packed{};
  bool written = false;
  if (info) {
    png_set_write_fn(png, &sink, AppendBytes, NoFlush);
    written = WriteRows(png, info, frame, area, packed.data());
  }
  png_destroy_write_struct(png ? &png : nullptr, info ? &info : nullptr);
  if (written) return true;
  error = sink.Error.empty() ? "Cannot allocate memory" : sink.Error;
  bytes.clear();
  return false;
}

bool WritePng(const TFrameBuffer& frame, const std::string& path, std::string& error) {
  std::string bytes;
  if (!EncodePng(frame, bytes, error)) return false;
  std::FILE* file = std::fopen(path.c_str(), "wb");
  if (file == nullptr) {
    error = std::strerror(errno);
    return false;
  }
  const bool wrote = std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size();
  const int writeErrno = errno;
  const bool closed = std::fclose(file) == 0;
  if (!wrote || !closed) {
    error = std::strerror(wrote ? errno : writeErrno);
    return false;
  }
  return true;
}
