#include "present/text_layout.h"

#include <algorithm>
#include <cstdlib>

#include "bgi/font8x8.h"

namespace {

constexpr int Middle = GlyphHeight / 2;

// The picture cells of one frame that texts took so far, each with the
// index of the place that took it.
class TTakenCells {
 public:
  static constexpr int Free = -1;
  TTakenCells(int columns, int rows) : Columns(columns), Taken(static_cast<size_t>(columns) * rows, Free) {}
  int At(int row, int column) const { return Taken[Index(row, column)]; }
  bool AllFree(int row, int first, int last) const {
    for (int column = first; column <= last; ++column)
      if (At(row, column) != Free) return false;
    return true;
  }
  void Take(int row, int first, int last, int place) {
    for (int column = first; column <= last; ++column) Taken[Index(row, column)] = place;
  }

 private:
  size_t Index(int row, int column) const { return static_cast<size_t>(row) * Columns + column; }
  int Columns;
  std::vector<int> Taken;
};

// The rows besides its home row that a text may stand on, nearest to its
// glyphs' middle first, into candidates (kept by the caller, so that a
// frame of many texts allocates it once).
void OtherRows(const TTextMark& text, int home, int rows, std::vector<int>& candidates) {
  const auto rowOf = [rows](int y) { return std::clamp(y, 0, ScreenHeight - 1) * rows / ScreenHeight; };
  const int top = std::max(rowOf(text.At.Y) - 1, 0);
  const int bottom = std::min(rowOf(text.At.Y + GlyphHeight - 1) + 1, rows - 1);
  // Twice the distance in pixels, times rows, so that it stays whole.
  const auto distance = [&](int row) {
    return std::abs((2 * row + 1) * ScreenHeight - 2 * rows * (text.At.Y + Middle));
  };
  candidates.clear();
  for (int row = top; row <= bottom; ++row)
    if (row != home) candidates.push_back(row);
  std::stable_sort(candidates.begin(), candidates.end(),
                   [&](int a, int b) { return distance(a) < distance(b); });
}

// A text drawn again where it stands, as a node is in the colour that marks
// it current, takes the earlier one's place: on the screen it covers it.
bool SamePlace(const TTextMark& a, const TTextMark& b) { return a.At == b.At && a.Text == b.Text; }

}  // namespace

std::vector<TTextPlace> PlaceTexts(std::span<const TTextMark> texts, int columns, int rows) {
  std::vector<TTextPlace> places;
  TTakenCells taken(columns, rows);
  std::vector<int> others;
  for (size_t index = 0; index < texts.size(); ++index) {
    const TTextMark& text = texts[index];
    const size_t firstShown = text.Text.find_first_not_of(std::string_view(" \0", 2));
    if (firstShown == std::string::npos) continue;
    const size_t lastShown = text.Text.find_last_not_of(std::string_view(" \0", 2));
    const int home = (text.At.Y + Middle) * rows / ScreenHeight;
    const int column = (text.At.X + Middle) * columns / ScreenWidth;
    if (text.At.Y + Middle < 0 || home >= rows || text.At.X + Middle < 0) continue;
    const int first = column + static_cast<int>(firstShown);
    const int last = std::min(column + static_cast<int>(lastShown), columns - 1);
    if (first > last) continue;
    // True when the text is placed on the row, or found drawn there before.
    const auto placed = [&](int row) {
      const int there = taken.At(row, first);
      if (there != TTakenCells::Free && SamePlace(texts[places[static_cast<size_t>(there)].Text], text)) {
        places[static_cast<size_t>(there)].Text = index;
        return true;
      }
      if (!taken.AllFree(row, first, last)) return false;
      taken.Take(row, first, last, static_cast<int>(places.size()));
      places.push_back({index, row, column});
      return true;
    };
    if (placed(home)) continue;
    OtherRows(text, home, rows, others);
    for (int row : others)
      if (placed(row)) break;
  }
  return places;
}
