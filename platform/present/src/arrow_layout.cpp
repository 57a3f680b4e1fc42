#include "present/arrow_layout.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <string_view>

#include "max_pool.h"

namespace {

constexpr double Pi = std::numbers::pi;

// The eight ways, a quarter turn apart from the x axis, y down, as the
// arrow characters and the cell steps.
constexpr std::array<char32_t, 8> Arrows = {U'\u2192', U'\u2198', U'\u2193', U'\u2199',
                                            U'\u2190', U'\u2196', U'\u2191', U'\u2197'};
constexpr std::array<int, 8> StepX = {1, 1, 0, -1, -1, -1, 0, 1};
constexpr std::array<int, 8> StepY = {0, 1, 1, 1, 0, -1, -1, -1};

// The way (0..7, by eighths of a turn from the x axis) nearest the direction.
int Way(double direction, double aspect, bool eight) {
  const double angle = std::atan2(std::sin(direction) * aspect, std::cos(direction));
  const int sectors = eight ? 8 : 4;
  const int sector = static_cast<int>(std::lround(angle / (2 * Pi / sectors)));
  return ((sector % sectors + sectors) % sectors) * (8 / sectors);
}

class TTaken {
 public:
  TTaken(int columns, int rows) : Columns(columns), Rows(rows), Cells(static_cast<size_t>(columns) * rows, 0) {}
  bool Free(int row, int column) const {
    return row >= 0 && column >= 0 && row < Rows && column < Columns && !Cells[Index(row, column)];
  }
  void Take(int row, int column) { Cells[Index(row, column)] = 1; }

 private:
  size_t Index(int row, int column) const { return static_cast<size_t>(row) * Columns + column; }
  int Columns;
  int Rows;
  std::vector<uint8_t> Cells;
};

}  // namespace

char32_t ArrowGlyph(double direction, double aspect, bool eight) {
  return Arrows[static_cast<size_t>(Way(direction, aspect, eight))];
}

std::vector<TArrowPlace> PlaceArrows(std::span<const TArrowMark> arrows, std::span<const TTextMark> texts,
                                     std::span<const TTextPlace> textPlaces, const TCellRect& picture,
                                     const TTerminalGeometry& geometry, bool eight) {
  TTaken taken(picture.Columns, picture.Rows);
  for (const TTextPlace& place : textPlaces) {
    const std::string_view text = texts[place.Text].Text;
    const size_t first = text.find_first_not_of(std::string_view(" \0", 2));
    const size_t last = text.find_last_not_of(std::string_view(" \0", 2));
    if (first == std::string_view::npos) continue;
    for (size_t i = first; i <= last; ++i)
      if (taken.Free(place.Row, place.Column + static_cast<int>(i)))
        taken.Take(place.Row, place.Column + static_cast<int>(i));
  }
  // A pixel down against one across, as the terminal shows the picture.
  const double aspect = (static_cast<double>(picture.Rows) * geometry.CellHeight / ScreenHeight) /
                        (static_cast<double>(picture.Columns) * geometry.CellWidth / ScreenWidth);
  const TPoolAxis across{ScreenWidth, picture.Columns};
  const TPoolAxis down{ScreenHeight, picture.Rows};
  std::vector<TArrowPlace> places;
  for (size_t index = 0; index < arrows.size(); ++index) {
    const TArrowMark& arrow = arrows[index];
    if (arrow.Tip.X < 0 || arrow.Tip.Y < 0 || arrow.Tip.X >= ScreenWidth || arrow.Tip.Y >= ScreenHeight)
      continue;
    // An arrow drawn again where it stands, as the editor draws the edge
    // to the current node in its colour, takes the earlier one's place.
    const auto again = std::find_if(places.begin(), places.end(), [&](const TArrowPlace& place) {
      const TArrowMark& earlier = arrows[place.Arrow];
      return earlier.Tip == arrow.Tip && earlier.Wings == arrow.Wings;
    });
    if (again != places.end()) {
      again->Arrow = index;
      continue;
    }
    const int way = Way(arrow.Direction, aspect, eight);
    const int row = down.Of(arrow.Tip.Y), column = across.Of(arrow.Tip.X);
    const int dx = StepX[static_cast<size_t>(way)], dy = StepY[static_cast<size_t>(way)];
    for (const int step : {0, 1, -1}) {
      if (!taken.Free(row + step * dy, column + step * dx)) continue;
      taken.Take(row + step * dy, column + step * dx);
      places.push_back({index, row + step * dy, column + step * dx, Arrows[static_cast<size_t>(way)]});
      break;
    }
  }
  return places;
}
