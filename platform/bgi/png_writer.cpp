#include "bgi/png_writer.h"

#include <png.h>

#include <array>
#include <cerrno>
#include <cstdio>
#include <cstring>

namespace {

// Room for any 640 x 480 picture at 4 bits a pixel, stored uncompressed.
constexpr png_alloc_size_t RoomForAnyPicture = 200 * 1024;

std::array<png_byte, 16 * 3> PaletteBytes() {
  std::array<png_byte, 16 * 3> bytes{};
  for (size_t i = 0; i < 16; ++i) {
    const TRgb& colour = StandardPalette()[i];
    bytes[i * 3] = colour.R;
    bytes[i * 3 + 1] = colour.G;
    bytes[i * 3 + 2] = colour.B;
  }
  return bytes;
}

// libpng's simplified writer: one colour number a byte in, and with 16
// palette entries it writes a 4-bit paletted image.
png_image PaletteImage() {
  png_image image;
  std::memset(&image, 0, sizeof image);
  image.version = PNG_IMAGE_VERSION;
  image.width = ScreenWidth;
  image.height = ScreenHeight;
  image.format = PNG_FORMAT_RGB_COLORMAP;
  image.colormap_entries = 16;
  return image;
}

}  // namespace

// One try with room for any picture; should the room not do after all,
// libpng says how much is needed and a second try has it.
bool EncodePng(const TFrameBuffer& frame, std::string& bytes, std::string& error) {
  const auto palette = PaletteBytes();
  png_alloc_size_t room = RoomForAnyPicture;
  for (int attempt = 0; attempt < 2; ++attempt) {
    png_image image = PaletteImage();
    bytes.assign(room, '\0');
    png_alloc_size_t size = room;
    const int written = png_image_write_to_memory(&image, bytes.data(), &size, 0, frame.Row(0),
                                                  ScreenWidth, palette.data());
    png_image_free(&image);
    if (written != 0) {
      bytes.resize(size);
      return true;
    }
    if (size <= room) {
      error = image.message;
      break;
    }
    room = size;
  }
  if (error.empty()) error = "the PNG outgrew its buffer";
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
