#include "cli/svg_picture.h"

#include <algorithm>
#include <cstdio>
#include <string_view>

#include "bgi/graphics.h"
#include "codepage/cp437.h"

namespace {

// Glyph rows 0..6 hold a capital letter, so its baseline is under row 6;
// a 10-pixel monospace font has capitals of about that height.
constexpr int TextBaseline = 7;
constexpr int TextSize = 10;

std::string Colour(uint8_t number) {
  const TRgb rgb = StandardPalette()[number & 0x0F];
  char text[8];
  std::snprintf(text, sizeof text, "#%02x%02x%02x", rgb.R, rgb.G, rgb.B);
  return text;
}

std::string Number(double value) {
  char text[32];
  std::snprintf(text, sizeof text, "%g", value);
  return text;
}

std::string Escaped(std::string_view utf8) {
  std::string out;
  for (const char c : utf8) {
    switch (c) {
      case '&': out += "&amp;"; break;
      case '<': out += "&lt;"; break;
      case '>': out += "&gt;"; break;
      case '"': out += "&quot;"; break;
      case '\'': out += "&apos;"; break;
      default: out += c;
    }
  }
  return out;
}

// Code page 437 as UTF-8, every byte by its glyph, the control bytes too
// (XML 1.0 allows no characters below 32 but tab and line ends).
std::string GlyphText(std::string_view cp437) {
  std::string out;
  for (const char c : cp437) AppendUtf8(out, Cp437ToUnicode(static_cast<uint8_t>(c)));
  return out;
}

double Centre(int pixel) { return pixel + 0.5; }

std::string Element(const TLineShape& line) {
  return "<line x1=\"" + Number(Centre(line.From.X)) + "\" y1=\"" + Number(Centre(line.From.Y)) +
         "\" x2=\"" + Number(Centre(line.To.X)) + "\" y2=\"" + Number(Centre(line.To.Y)) +
         "\" stroke=\"" + Colour(line.Colour) + "\"/>";
}

std::string Element(const TBoxShape& box) {
  return "<rect x=\"" + Number(box.Box.Left) + "\" y=\"" + Number(box.Box.Top) + "\" width=\"" +
         Number(box.Box.Width()) + "\" height=\"" + Number(box.Box.Height()) + "\" fill=\"" +
         Colour(box.Colour) + "\"/>";
}

std::string Element(const TArrowMark& arrow) {
  const auto point = [](TPixelPoint p) { return Number(Centre(p.X)) + "," + Number(Centre(p.Y)); };
  return "<polyline points=\"" + point(arrow.Wings[0]) + " " + point(arrow.Tip) + " " +
         point(arrow.Wings[1]) + "\" fill=\"none\" stroke=\"" + Colour(arrow.Colour) + "\"/>";
}

// At the point of its box the drawing placed it by, so that a font of
// another width keeps centred weights centred.
std::string Element(const TTextMark& text) {
  const TPixelRect box = TextBox(text);
  const char* anchor = "start";
  double x = box.Left;
  if (text.AnchorX == TTextAnchor::Middle) {
    anchor = "middle";
    x = box.Left + box.Width() / 2.0;
  } else if (text.AnchorX == TTextAnchor::End) {
    anchor = "end";
    x = box.Right + 1;
  }
  return "<text x=\"" + Number(x) + "\" y=\"" + Number(box.Top + TextBaseline) +
         "\" text-anchor=\"" + anchor + "\" fill=\"" + Colour(text.Colour) + "\">" +
         Escaped(GlyphText(text.Text)) + "</text>";
}

}  // namespace

std::string SvgPicture(const TShapeRecord& record, int scale) {
  const TPixelRect crop = CropBox(record, PictureMargin);
  const std::string width = Number(crop.Width()), height = Number(crop.Height());
  std::string svg = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n";
  svg += "<svg xmlns=\"http://www.w3.org/2000/svg\" version=\"1.1\" width=\"" +
         Number(crop.Width() * scale) + "\" height=\"" + Number(crop.Height() * scale) + "\" viewBox=\"" + Number(crop.Left) + " " + Number(crop.Top) +
         " " + width + " " + height + "\">\n";
  svg += "<rect x=\"" + Number(crop.Left) + "\" y=\"" + Number(crop.Top) + "\" width=\"" + width +
         "\" height=\"" + height + "\" fill=\"" + Colour(Black) + "\"/>\n";
  svg += "<g stroke-width=\"1\" stroke-linecap=\"square\" font-family=\"monospace\" font-size=\"" +
         Number(TextSize) + "\">\n";
  for (const TShape& shape : record.Shapes())
    svg += std::visit([](const auto& s) { return Element(s); }, shape) + "\n";
  svg += "</g>\n</svg>\n";
  return svg;
}
