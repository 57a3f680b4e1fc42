/*
 * Turns the bytes of a console font into glyph bitmaps and a map from characters to glyph numbers.
 * ParsePsf chooses a format by the leading bytes, and that format's parser reads the header,
 * copies the glyphs and then reads the Unicode table if a flag announces one. The order matters:
 * the header fields give the glyph size, and the number of glyphs read bounds the walk through the
 * table. A cut header or cut bitmaps fail with a message, while a table that ends early just
 * leaves later characters unlisted.
 */
#include "psf_font.h"

namespace {

constexpr uint8_t Psf1Magic[] = {0x36, 0x04};
constexpr uint8_t Psf2Magic[] = {0x72, 0xB5, 0x4A, 0x86};
constexpr uint8_t Psf1Mode512 = 0x01;
constexpr uint8_t Psf1ModeTable = 0x06;  // a table, with or without sequences
constexpr uint32_t Psf2FlagTable = 0x01;
constexpr uint32_t Psf1TableEnd = 0xFFFF, Psf1SequenceStart = 0xFFFE;
constexpr uint8_t Psf2TableEnd = 0xFF, Psf2SequenceStart = 0xFE;

uint8_t Byte(std::string_view bytes, size_t at) { return static_cast<uint8_t>(bytes[at]); }

// Least significant byte first, whatever the host's byte order. The top byte is widened before its
// shift because a promoted int could not hold 0x80 << 24. The caller makes sure that four bytes
// are there.
uint32_t Little32(std::string_view bytes, size_t at) {
  return Byte(bytes, at) | Byte(bytes, at + 1) << 8 | Byte(bytes, at + 2) << 16 |
         static_cast<uint32_t>(Byte(bytes, at + 3)) << 24;
}

bool StartsWith(std::string_view bytes, const uint8_t* magic, size_t size) {
  if (bytes.size() < size) return false;
  for (size_t i = 0; i < size; ++i) {
    if (Byte(bytes, i) != magic[i]) return false;
  }
  return true;
}

// Height and BytesPerRow must be set before the call. The whole block is measured first, so a
// short font adds no glyphs at all.
bool ReadGlyphs(std::string_view bytes, size_t at, size_t count, TPsfFont& font) {
  const size_t size = static_cast<size_t>(font.Height) * static_cast<size_t>(font.BytesPerRow);
  if (at + count * size > bytes.size()) return false;
  for (size_t g = 0; g < count; ++g) {
    const auto* start = reinterpret_cast<const uint8_t*>(bytes.data() + at + g * size);
    font.Glyphs.emplace_back(start, start + size);
  }
  return true;
}

// Only the first character a glyph is listed for counts; sequences
// (a character with combining marks) are skipped.
void Note(TPsfFont& font, char32_t code, int glyph) { font.GlyphOf.emplace(code, glyph); }

// Version 1: 16-bit entries per glyph, each glyph's list ended by 0xFFFF.
void ReadPsf1Table(std::string_view bytes, size_t at, TPsfFont& font) {
  int glyph = 0;
  bool inSequence = false;
  // An entry needs both its bytes, hence at + 1. The glyph bound stops entries after the last list
  // from naming a glyph that does not exist.
  for (; at + 1 < bytes.size() && glyph < static_cast<int>(font.Glyphs.size()); at += 2) {
    const uint32_t value = Byte(bytes, at) | Byte(bytes, at + 1) << 8;
    if (value == Psf1TableEnd) {
      ++glyph;
      inSequence = false;
    } else if (value == Psf1SequenceStart) {
      // Everything from here to the glyph's end mark belongs to sequences and is passed over.
      inSequence = true;
    } else if (!inSequence) {
      // Note uses emplace, so when several glyphs list one character the first of them keeps it.
      Note(font, value, glyph);
    }
  }
}

// The code point of the UTF-8 character at `at`, and its length.
char32_t DecodeUtf8(std::string_view bytes, size_t at, size_t& length) {
  const uint8_t lead = Byte(bytes, at);
  // The lead byte gives the length, and 0x7F >> length then keeps its payload bits. For E2 96 BA
  // the length is 3 and the mask 0x0F, so 2, 0x16 and 0x3A join to U+25BA.
  length = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
  if (at + length > bytes.size()) {
    // The length shrinks to what is left, so the caller steps exactly to the end and its loop
    // stops.
    length = bytes.size() - at;
    return 0xFFFD;
  }
  char32_t code = length == 1 ? lead : lead & (0x7F >> length);
  for (size_t i = 1; i < length; ++i) code = code << 6 | (Byte(bytes, at + i) & 0x3F);
  return code;
}

// Version 2: UTF-8 characters per glyph, each glyph's list ended by 0xFF.
void ReadPsf2Table(std::string_view bytes, size_t at, TPsfFont& font) {
  int glyph = 0;
  bool inSequence = false;
  while (at < bytes.size() && glyph < static_cast<int>(font.Glyphs.size())) {
    const uint8_t lead = Byte(bytes, at);
    // Neither mark can begin a UTF-8 character, so one byte is enough to tell them from text. Both
    // go through here, but just the end mark moves on to the next glyph.
    if (lead == Psf2TableEnd || lead == Psf2SequenceStart) {
      glyph += lead == Psf2TableEnd ? 1 : 0;
      inSequence = lead == Psf2SequenceStart;
      ++at;
      continue;
    }
    size_t length = 1;
    const char32_t code = DecodeUtf8(bytes, at, length);
    if (!inSequence) Note(font, code, glyph);
    at += length;
  }
}

std::optional<TPsfFont> ParsePsf1(std::string_view bytes, std::string& error) {
  if (bytes.size() < 4) {
    error = "the font's header is cut short";
    return std::nullopt;
  }
  TPsfFont font;
  font.Width = 8;
  font.BytesPerRow = 1;
  // With one byte per row, the glyph size in byte 3 is also the height.
  font.Height = Byte(bytes, 3);
  const uint8_t mode = Byte(bytes, 2);
  const size_t count = (mode & Psf1Mode512) != 0 ? 512 : 256;
  if (!ReadGlyphs(bytes, 4, count, font)) {
    error = "the font's glyphs are cut short";
    return std::nullopt;
  }
  if ((mode & Psf1ModeTable) != 0) ReadPsf1Table(bytes, 4 + count * static_cast<size_t>(font.Height), font);
  return font;
}

std::optional<TPsfFont> ParsePsf2(std::string_view bytes, std::string& error) {
  if (bytes.size() < 32) {
    error = "the font's header is cut short";
    return std::nullopt;
  }
  TPsfFont font;
  const uint32_t headerSize = Little32(bytes, 8), flags = Little32(bytes, 12);
  const uint32_t count = Little32(bytes, 16), glyphSize = Little32(bytes, 20);
  font.Height = static_cast<int>(Little32(bytes, 24));
  font.Width = static_cast<int>(Little32(bytes, 28));
  // Rows are padded to whole bytes: a width of 12 gives (12 + 7) / 8 = 2.
  font.BytesPerRow = (font.Width + 7) / 8;
  // The ranges are tested before the product, which is then at most 256 * 32 = 8192. A height with
  // its top bit set turns negative in the cast and is refused as well.
  if (font.Height <= 0 || font.Height > 256 || font.Width <= 0 || font.Width > 256 || count > 65536 ||
      glyphSize != static_cast<uint32_t>(font.Height * font.BytesPerRow)) {
    error = "the font's header describes no usable glyphs";
    return std::nullopt;
  }
  if (!ReadGlyphs(bytes, headerSize, count, font)) {
    error = "the font's glyphs are cut short";
    return std::nullopt;
  }
  // The table follows the last bitmap. Widening count first makes the product a size_t.
  if ((flags & Psf2FlagTable) != 0) ReadPsf2Table(bytes, headerSize + size_t{count} * glyphSize, font);
  return font;
}

}  // namespace

std::optional<TPsfFont> ParsePsf(std::string_view bytes, std::string& error) {
  if (StartsWith(bytes, Psf1Magic, sizeof Psf1Magic)) return ParsePsf1(bytes, error);
  if (StartsWith(bytes, Psf2Magic, sizeof Psf2Magic)) return ParsePsf2(bytes, error);
  error = "not a PSF console font";
  return std::nullopt;
}
