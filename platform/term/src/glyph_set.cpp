#include "term/glyph_set.h"

#include <cctype>
#include <clocale>
#include <cstdlib>
#include <iconv.h>
#include <langinfo.h>

#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "codepage/cp437.h"
#include "glyph_stand_ins.h"

namespace {

// The line-drawing set replaces 0x5F..0x7E; the Linux console and tmux also
// draw + , - . 0 as arrows and a block there. The rest of printable ASCII
// shows the same in both sets, so it needs no switch.
bool SameInBothSets(char c) {
  const auto byte = static_cast<unsigned char>(c);
  return byte >= 0x20 && byte < 0x5F && std::string_view("+,-.0").find(c) == std::string_view::npos;
}

TGlyph Plain(std::string bytes) {
  const TG0 set = bytes.size() == 1 && SameInBothSets(bytes[0]) ? TG0::Either : TG0::Ascii;
  return {std::move(bytes), set};
}

bool NamesUtf8(std::string_view charset) {
  std::string name;
  for (char c : charset) {
    if (c == '-' || c == '_') continue;
    name.push_back(static_cast<char>(std::toupper(static_cast<unsigned char>(c))));
  }
  return name == "UTF8";
}

// The locale's own byte for a character, where its character set has one.
// Only single bytes count, so a glyph keeps to one cell, and never a C1
// control (0x80..0x9F), which a terminal would act on.
class TLocaleBytes {
 public:
  explicit TLocaleBytes(std::string_view charset)
      : Converter(iconv_open(std::string(charset).c_str(), "UTF-8")) {}
  ~TLocaleBytes() {
    if (Usable()) iconv_close(Converter);
  }
  TLocaleBytes(const TLocaleBytes&) = delete;
  TLocaleBytes& operator=(const TLocaleBytes&) = delete;

  std::optional<char> For(char32_t code) {
    if (!Usable()) return std::nullopt;
    std::string utf8;
    AppendUtf8(utf8, code);
    char* in = utf8.data();
    size_t inLeft = utf8.size();
    char result[8];
    char* out = result;
    size_t outLeft = sizeof result;
    iconv(Converter, nullptr, nullptr, nullptr, nullptr);
    const size_t done = iconv(Converter, &in, &inLeft, &out, &outLeft);
    if (done == static_cast<size_t>(-1) || out - result != 1) return std::nullopt;
    if (static_cast<unsigned char>(result[0]) < 0xA0) return std::nullopt;
    return result[0];
  }

 private:
  bool Usable() const { return Converter != reinterpret_cast<iconv_t>(-1); }

  iconv_t Converter;
};

TGlyph NonUtf8Glyph(uint8_t byte, TLocaleBytes& locale) {
  if (byte == 0) return Plain(" ");
  if (byte >= 0x20 && byte < 0x7F) return Plain(std::string(1, static_cast<char>(byte)));
  const char32_t code = Cp437ToUnicode(byte);
  if (auto dec = LineDrawingFor(code)) return {std::string(1, *dec), TG0::LineDrawing};
  if (auto own = locale.For(code)) return {std::string(1, *own), TG0::Ascii};
  return Plain(std::string(1, AsciiStandInFor(code).value_or('?')));
}

// The character set a locale's name gives ("en_US.ISO-8859-1"), for a locale
// this system lacks; no name means the C locale's ASCII.
std::string CharsetOfName() {
  for (const char* variable : {"LC_ALL", "LC_CTYPE", "LANG"}) {
    const char* value = std::getenv(variable);
    if (value == nullptr || *value == 0) continue;
    const std::string_view name(value);
    const size_t dot = name.find('.');
    if (dot == std::string_view::npos) break;
    return std::string(name.substr(dot + 1, name.find('@', dot) - dot - 1));
  }
  return "ANSI_X3.4-1968";
}

}  // namespace

TGlyphSet TGlyphSet::Utf8() {
  TGlyphSet set;
  set.Utf8Output = true;
  for (int b = 0; b < 256; ++b) {
    std::string bytes;
    AppendUtf8(bytes, b == 0 ? U' ' : Cp437ToUnicode(static_cast<uint8_t>(b)));
    set.Glyphs[b] = Plain(std::move(bytes));
  }
  return set;
}

TGlyphSet TGlyphSet::ForCharset(std::string_view charset) {
  if (NamesUtf8(charset)) return Utf8();
  TGlyphSet set;
  TLocaleBytes locale(charset);
  for (int b = 0; b < 256; ++b) set.Glyphs[b] = NonUtf8Glyph(static_cast<uint8_t>(b), locale);
  return set;
}

std::string LocaleCharset() {
  const char* current = std::setlocale(LC_CTYPE, nullptr);
  const std::string saved = current != nullptr ? current : "C";
  if (std::setlocale(LC_CTYPE, "") == nullptr) return CharsetOfName();
  std::string charset = nl_langinfo(CODESET);
  std::setlocale(LC_CTYPE, saved.c_str());
  return charset;
}
