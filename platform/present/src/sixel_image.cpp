#include "sixel_image.h"

#include <array>

#include "bgi/framebuffer.h"

namespace {

// DCS with pixel aspect 1:1 from the raster attributes; the second
// parameter 1 leaves unpainted pixels alone, though none stays unpainted.
constexpr std::string_view Start = "\x1bP0;1;0q";
constexpr std::string_view End = "\x1b\\";
constexpr int BandRows = 6;

void AppendNumber(std::string& out, int value) { out += std::to_string(value); }

// Sixel colour components run from 0 to 100, and adding 127 rounds to the nearest: 170 gives 17127
// / 255 = 67, where plain division would give 66.
int Percent(uint8_t value) { return (value * 100 + 127) / 255; }

void AppendPalette(const TColourImage& image, std::string& out) {
  std::array<bool, 16> used{};
  for (int y = 0; y < image.Height; ++y) {
    const uint8_t* row = image.Row(y);
    for (int x = 0; x < image.Width; ++x) used[row[x] & 15] = true;
  }
  for (size_t colour = 0; colour < used.size(); ++colour) {
    if (!used[colour]) continue;
    const TRgb& rgb = StandardPalette()[colour];
    out.push_back('#');
    AppendNumber(out, static_cast<int>(colour));
    out += ";2;";
    AppendNumber(out, Percent(rgb.R));
    out.push_back(';');
    AppendNumber(out, Percent(rgb.G));
    out.push_back(';');
    AppendNumber(out, Percent(rgb.B));
  }
}

// count equal sixel characters; a run of more than three is shorter as !N.
void AppendRun(std::string& out, char sixel, int count) {
  if (count > 3) {
    out.push_back('!');
    AppendNumber(out, count);
    out.push_back(sixel);
  } else {
    out.append(static_cast<size_t>(count), sixel);
  }
}

// The masks of one colour across the band, up to its last painted column.
void AppendColourRow(const uint8_t* masks, int width, std::string& out) {
  // Empty columns at the end can be dropped because whatever follows, another colour or another
  // band, starts again at the left edge.
  int last = width - 1;
  while (last >= 0 && masks[last] == 0) --last;
  for (int x = 0; x <= last;) {
    int run = 1;
    while (x + run <= last && masks[x + run] == masks[x]) ++run;
    // '?' is the sixel with no row set, and the mask is added to it: the first and third rows give
    // 1 + 4 = 5, which is 'D'.
    AppendRun(out, static_cast<char>('?' + masks[x]), run);
    x += run;
  }
}

class TBandWriter {
 public:
  explicit TBandWriter(const TColourImage& image) : Image(image) {
    for (auto& row : Masks) row.assign(static_cast<size_t>(image.Width), 0);
  }

  void Write(int top, std::string& out) {
    const int rows = std::min(BandRows, Image.Height - top);
    std::array<int, 16> counts{};
    for (size_t colour = 0; colour < Masks.size(); ++colour)
      if (Used[colour]) std::fill(Masks[colour].begin(), Masks[colour].end(), 0);
    // Row by row in runs of one colour: a picture is mostly long runs.
    for (int dy = 0; dy < rows; ++dy) {
      const uint8_t* pixels = Image.Row(top + dy);
      const auto bit = static_cast<uint8_t>(1 << dy);
      for (int x = 0; x < Image.Width;) {
        const uint8_t colour = pixels[x];
        const int start = x;
        while (x < Image.Width && pixels[x] == colour) ++x;
        uint8_t* masks = Masks[colour].data();
        for (int i = start; i < x; ++i) masks[i] |= bit;
        counts[colour] += x - start;
      }
    }
    for (size_t colour = 0; colour < counts.size(); ++colour) Used[colour] = counts[colour] > 0;
    size_t fill = 0;
    for (size_t colour = 1; colour < counts.size(); ++colour)
      if (counts[colour] > counts[fill]) fill = colour;
    SelectColour(fill, out);
    AppendRun(out, static_cast<char>('?' + (1 << rows) - 1), Image.Width);
    for (size_t colour = 0; colour < counts.size(); ++colour) {
      if (colour == fill || counts[colour] == 0) continue;
      out.push_back('$');
      SelectColour(colour, out);
      AppendColourRow(Masks[colour].data(), Image.Width, out);
    }
  }

 private:
  static void SelectColour(size_t colour, std::string& out) {
    out.push_back('#');
    AppendNumber(out, static_cast<int>(colour));
  }

  const TColourImage& Image;
  std::array<std::vector<uint8_t>, 16> Masks;  // per colour, per column: its rows in the band
  std::array<bool, 16> Used{};                 // the colours of the last band
};

}  // namespace

void AppendSixel(const TColourImage& image, std::string& out) {
  out += Start;
  out += "\"1;1;";
  AppendNumber(out, image.Width);
  out.push_back(';');
  AppendNumber(out, image.Height);
  AppendPalette(image, out);
  TBandWriter bands(image);
  for (int top = 0; top < image.Height; top += BandRows) {
    // Moves down one band. It goes only between bands, since after the last it could scroll the
    // terminal.
    if (top > 0) out.push_back('-');
    bands.Write(top, out);
  }
  out += End;
}
