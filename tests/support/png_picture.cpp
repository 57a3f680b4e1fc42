/*
 * Decodes a PNG from memory with libpng's simplified API, then takes the stored form from the raw
 * header bytes.
 */
#include "test_support/png_picture.h"

#include <png.h>

std::optional<TPngPicture> ReadPngPicture(const std::string& bytes, std::string* error) {
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  const auto fail = [&]() -> std::optional<TPngPicture> {
    if (error) *error = image.message;
    png_image_free(&image);
    return std::nullopt;
  };
  if (!png_image_begin_read_from_memory(&image, bytes.data(), bytes.size())) return fail();
  TPngPicture picture;
  picture.Width = static_cast<int>(image.width);
  picture.Height = static_cast<int>(image.height);
  // Asking for RGB makes libpng convert palette images too, so the picture's original depth and
  // colour type have to come from the file bytes.
  image.format = PNG_FORMAT_RGB;
  picture.Rgb.resize(PNG_IMAGE_SIZE(image));
  if (!png_image_finish_read(&image, nullptr, picture.Rgb.data(), 0, nullptr)) return fail();
  // IHDR: bit depth at byte 24, colour type at byte 25.
  picture.BitDepth = static_cast<uint8_t>(bytes[24]);
  picture.ColourType = static_cast<uint8_t>(bytes[25]);
  return picture;
}
