// The font table generator: writes the C++ source of the built-in 8 x 8
// glyph table (bgi/font8x8.h) from an 8 x 8 console font, one glyph for each
// code page 437 byte (font_table.h says how each is chosen). Run at build
// time; see README.md for the font.
//
//   fontgen FONT.psf[.gz] OUTPUT.cpp
#include <zlib.h>

#include <cstdio>
#include <fstream>
#include <optional>
#include <string>

#include "font_table.h"
#include "psf_font.h"

namespace {

// The whole file, gunzipped when it is compressed (zlib reads plain files
// as they are).
std::optional<std::string> ReadFont(const char* path) {
  gzFile file = gzopen(path, "rb");
  if (file == nullptr) return std::nullopt;
  std::string bytes;
  char buffer[8192];
  int got = 0;
  while ((got = gzread(file, buffer, sizeof buffer)) > 0) bytes.append(buffer, static_cast<size_t>(got));
  const bool failed = got < 0;
  gzclose(file);
  if (failed) return std::nullopt;
  return bytes;
}

bool WriteTable(const char* path, const char* fontPath, const TFontTable& table) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out << "// Made by tools/fontgen from " << fontPath << "; not to be edited.\n"
      << "#include \"bgi/font8x8.h\"\n\n"
      << "const std::array<TFontGlyph, 256> Font8x8 = {{\n";
  char line[96];
  for (int byte = 0; byte < 256; ++byte) {
    const TGlyphRows& g = table[static_cast<size_t>(byte)];
    std::snprintf(line, sizeof line,
                  "    {{0x%02X, 0x%02X, 0x%02X, 0x%02X, 0x%02X, 0x%02X, 0x%02X, 0x%02X}},  // %d\n",
                  g[0], g[1], g[2], g[3], g[4], g[5], g[6], g[7], byte);
    out << line;
  }
  out << "}};\n";
  out.close();
  return static_cast<bool>(out);
}

int Fail(const char* fontPath, const std::string& why) {
  std::fprintf(stderr, "fontgen: %s: %s\n", fontPath, why.c_str());
  return 1;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: fontgen FONT.psf[.gz] OUTPUT.cpp\n");
    return 2;
  }
  const std::optional<std::string> bytes = ReadFont(argv[1]);
  if (!bytes) return Fail(argv[1], "cannot be read");
  std::string error;
  const std::optional<TPsfFont> font = ParsePsf(*bytes, error);
  if (!font) return Fail(argv[1], error);
  if (font->Width != 8 || font->Height != GlyphRows || font->Glyphs.size() < 256) {
    return Fail(argv[1], "not a font of 256 glyphs of 8 x 8 pixels");
  }
  TFontTable table{};
  if (!BuildTable(*font, table, error)) return Fail(argv[1], error);
  if (!WriteTable(argv[2], argv[1], table)) return Fail(argv[2], "cannot be written");
  return 0;
}
