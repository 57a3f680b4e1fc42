#include "text_layout.h"

#include <algorithm>
#include <cstdlib>
#include <utility>

namespace {

constexpr int GlyphSize = 8;
constexpr int Middle = GlyphSize / 2;

// The picture cells of one frame that texts took so far.
class TTakenCells {
 public:
  TTakenCells(int columns, int rows) : Columns(columns), Taken(static_cast<size_t>(columns) * rows, 0) {}
  bool Free(int row, int first, int last) const {
    for (int column = first; column <= last; ++column)
      if (Taken[Index(row, column)]) return false;
    return true;
  }
  void Take(int row, int first, int last) {
    for (int column = first; column <= last; ++column) Taken[Index(row, column)] = 1;
  }

 private:
  size_t Index(int row, int column) const { return static_cast<size_t>(row) * Columns + column; }
  int Columns;
  std::vector<uint8_t> Taken;
};

// The rows a text may stand on: its home row, then the others nearest to
// its glyphs' middle first.
std::vector<int> CandidateRows(const TTextMark& text, int home, int rows) {
  const auto rowOf = [rows](int y) { return std::clamp(y, 0, ScreenHeight - 1) * rows / ScreenHeight; };
  const int top = std::max(rowOf(text.At.Y) - 1, 0);
  const int bottom = std::min(rowOf(text.At.Y + GlyphSize - 1) + 1, rows - 1);
  // Twice the distance in pixels, times rows, so that it stays whole.
  const auto distance = [&](int row) {
    return std::abs((2 * row + 1) * ScreenHeight - 2 * rows * (text.At.Y + Middle));
  };
  std::vector<int> candidates;
  for (int row = top; row <= bottom; ++row) candidates.push_back(row);
  std::stable_sort(candidates.begin(), candidates.end(),
                   [&](int a, int b) { return std::pair(a != home, distance(a)) < std::pair(b != home, distance(b)); });
  return candidates;
}

// A text drawn again where it stands, as a node is in the colour that marks
// it current, takes the earlier one's place: on the screen it covers it.
bool Redrawn(const TTextMark& text, std::vector<TTextPlace>& places) {
  for (TTextPlace& place : places) {
    if (place.Text->At != text.At || place.Text->Text != text.Text) continue;
    place.Text = &text;
    return true;
  }
  return false;
}

}  // namespace

std::vector<TTextPlace> PlaceTexts(std::span<const TTextMark> texts, int columns, int rows) {
  std::vector<TTextPlace> places;
  TTakenCells taken(columns, rows);
  for (const TTextMark& text : texts) {
    const size_t firstShown = text.Text.find_first_not_of(std::string_view(" \0", 2));
    if (firstShown == std::string::npos) continue;
    const size_t lastShown = text.Text.find_last_not_of(std::string_view(" \0", 2));
    const int home = (text.At.Y + Middle) * rows / ScreenHeight;
    const int column = (text.At.X + Middle) * columns / ScreenWidth;
    if (text.At.Y + Middle < 0 || home >= rows || text.At.X + Middle < 0) continue;
    const int first = column + static_cast<int>(firstShown);
    const int last = std::min(column + static_cast<int>(lastShown), columns - 1);
    if (first > last) continue;
    if (Redrawn(text, places)) continue;
    for (int row : CandidateRows(text, home, rows)) {
      if (!taken.Free(row, first, last)) continue;
      taken.Take(row, first, last);
      places.push_back({&text, row, column});
      break;
    }
  }
  return places;
}
