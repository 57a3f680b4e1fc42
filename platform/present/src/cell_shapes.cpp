#include "present/cell_shapes.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <numbers>

#include "max_pool.h"

namespace {

constexpr int Margin = CellShapeMargin;
constexpr char32_t Blank = U' ';
constexpr char32_t FullBlock = U'\u2588';
constexpr char32_t NodeMark = U'\u25A0';  // code page 437's square, the line-drawing diamond

// What a pixel of the window is to the shapes.
enum TRole : uint8_t {
  Dark = 0,
  Area = 1,      // lit, in a fully lit 2 x 2 square: part of a filled shape
  Line = 2,      // lit, not in a filled shape
  AlongRow = 4,  // a line pixel in a run of RunMin or more along its row
  AlongColumn = 8,
};
constexpr int RunMin = CellShapeMargin;

// The roles of the window's pixels, and which of them lie in the cell.
class TRoles {
 public:
  explicit TRoles(const TCellPixels& pixels)
      : Pixels(pixels),
        Stride(pixels.Width() + 2 * Margin),
        Roles(static_cast<size_t>(Stride) * static_cast<size_t>(pixels.Height() + 2 * Margin), Dark) {
    FindAreas();
    FindRuns();
  }

  uint8_t At(int x, int y) const {
    if (x < -Margin || y < -Margin || x >= Pixels.Width() + Margin || y >= Pixels.Height() + Margin)
      return Dark;
    return Roles[Index(x, y)];
  }
  bool IsLine(int x, int y) const { return (At(x, y) & Line) != 0; }
  // A line pixel of no straight run along a row or a column.
  bool IsSlanted(int x, int y) const { return At(x, y) == Line; }

 private:
  size_t Index(int x, int y) const {
    return static_cast<size_t>(y + Margin) * static_cast<size_t>(Stride) + static_cast<size_t>(x + Margin);
  }
  bool Lit(int x, int y) const { return Pixels.At(x, y) != 0; }
  bool Square(int left, int top, int size) const {
    for (int y = top; y < top + size; ++y)
      for (int x = left; x < left + size; ++x)
        if (!Lit(x, y)) return false;
    return true;
  }

  void FindAreas() {
    for (int y = -Margin; y < Pixels.Height() + Margin; ++y)
      for (int x = -Margin; x < Pixels.Width() + Margin; ++x) {
        if (!Lit(x, y)) continue;
        const bool area = Square(x - 1, y - 1, 2) || Square(x, y - 1, 2) || Square(x - 1, y, 2) ||
                          Square(x, y, 2);
        Roles[Index(x, y)] = area ? Area : Line;
      }
  }

  // Marks the line pixels of long runs along the rows or the columns with
  // the role given.
  void MarkRuns(bool rows, TRole role) {
    const int across = rows ? Pixels.Height() : Pixels.Width();
    const int along = rows ? Pixels.Width() : Pixels.Height();
    const auto at = [&](int line, int i) -> uint8_t& { return Roles[rows ? Index(i, line) : Index(line, i)]; };
    for (int line = -Margin; line < across + Margin; ++line) {
      int start = -Margin;
      for (int i = -Margin; i <= along + Margin; ++i) {
        if (i < along + Margin && (at(line, i) & Line) != 0) continue;
        if (i - start >= RunMin)
          for (int j = start; j < i; ++j) at(line, j) |= role;
        start = i + 1;
      }
    }
  }

  void FindRuns() {
    MarkRuns(true, AlongRow);
    MarkRuns(false, AlongColumn);
  }

  const TCellPixels& Pixels;
  int Stride;
  std::vector<uint8_t> Roles;
};

struct TCount {
  std::array<int, 16> Colours{};
  int Pixels = 0;
  void Add(uint8_t colour) {
    ++Colours[colour & 15];
    ++Pixels;
  }
  uint8_t Colour() const { return PoolCounts(Colours); }
};

// The colours a terminal in this mode can show: no colour at all in
// monochrome (a filled cell as the line-drawing set's checkerboard), no
// bright backgrounds on the Linux console.
TBlockCell InMode(TBlockCell cell, TColourMode mode) {
  if (mode == TColourMode::Monochrome) {
    if (cell.Glyph == Blank && cell.Back != 0) cell.Glyph = FullBlock;
    return {cell.Glyph, static_cast<uint8_t>(cell.Glyph == Blank ? 0 : 7), 0};
  }
  if (mode == TColourMode::Colour8Bold) cell.Back &= 7;
  return cell;
}

bool HasFilledSquare(const TCellPixels& pixels) {
  constexpr int Size = 3;
  for (int top = 0; top + Size <= pixels.Height(); ++top)
    for (int left = 0; left + Size <= pixels.Width(); ++left) {
      bool filled = true;
      for (int y = top; y < top + Size && filled; ++y)
        for (int x = left; x < left + Size && filled; ++x) filled = pixels.At(x, y) != 0;
      if (filled) return true;
    }
  return false;
}

// Box lines by the arms they reach out with from where they meet: the
// cell's row lines go on left or right of its column lines, its column
// lines above or below its row lines (within the cell or beyond it, so
// that a line meeting another at the cell's edge still makes a tee).
char32_t BoxPiece(const TRoles& roles, const TCellPixels& pixels) {
  const int width = pixels.Width(), height = pixels.Height();
  int left = width, right = -1, top = height, bottom = -1;
  std::vector<uint8_t> rowLine(static_cast<size_t>(height), 0), columnLine(static_cast<size_t>(width), 0);
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) {
      const uint8_t role = roles.At(x, y);
      if (role & AlongColumn) left = std::min(left, x), right = std::max(right, x), columnLine[x] = 1;
      if (role & AlongRow) top = std::min(top, y), bottom = std::max(bottom, y), rowLine[y] = 1;
    }
  if (right < 0) return U'\u2500';
  if (bottom < 0) return U'\u2502';
  int arms = 0;
  enum { West = 1, East = 2, North = 4, South = 8 };
  for (int y = 0; y < height; ++y) {
    if (!rowLine[static_cast<size_t>(y)]) continue;
    for (int x = -Margin; x < width + Margin; ++x) {
      if (!(roles.At(x, y) & AlongRow)) continue;
      if (x < left) arms |= West;
      if (x > right) arms |= East;
    }
  }
  for (int x = 0; x < width; ++x) {
    if (!columnLine[static_cast<size_t>(x)]) continue;
    for (int y = -Margin; y < height + Margin; ++y) {
      if (!(roles.At(x, y) & AlongColumn)) continue;
      if (y < top) arms |= North;
      if (y > bottom) arms |= South;
    }
  }
  // By arms: west 1, east 2, north 4, south 8.
  constexpr std::array<char32_t, 16> Pieces = {
      U'\u253C', U'\u2500', U'\u2500', U'\u2500',   // none, W, E, WE
      U'\u2502', U'\u2518', U'\u2514', U'\u2534',   // N, NW, NE, NWE
      U'\u2502', U'\u2510', U'\u250C', U'\u252C',   // S, SW, SE, SWE
      U'\u2502', U'\u2524', U'\u251C', U'\u253C'};  // NS, NSW, NSE, all
  return Pieces[static_cast<size_t>(arms)];
}

// Steps between neighbouring slanted line pixels, by direction.
struct TSteps {
  int East = 0, SouthEast = 0, South = 0, SouthWest = 0;
};

TSteps CountSteps(const TRoles& roles, const TCellPixels& pixels, int reach) {
  TSteps steps;
  for (int y = -reach; y < pixels.Height() + reach; ++y)
    for (int x = -reach; x < pixels.Width() + reach; ++x) {
      if (!roles.IsSlanted(x, y)) continue;
      steps.East += roles.IsSlanted(x + 1, y);
      steps.South += roles.IsSlanted(x, y + 1);
      steps.SouthEast += roles.IsSlanted(x + 1, y + 1);
      steps.SouthWest += roles.IsSlanted(x - 1, y + 1);
    }
  return steps;
}

// Two diagonals that cross, as the editor's cursor or two edges do: each
// half of what the cell and the pixels around it show (above and below,
// left and right of their middle) holds pixels of both. Two that only meet
// and spread from there (a node's edges going off side by side, a '<')
// leave one of them alone in a half.
bool CrossesInTheMiddle(const TRoles& roles, const TCellPixels& pixels, int reach) {
  struct TPixel {
    int X, Y;
    bool Falling;
  };
  std::vector<TPixel> slanted;
  long sumX = 0, sumY = 0;
  for (int y = -reach; y < pixels.Height() + reach; ++y)
    for (int x = -reach; x < pixels.Width() + reach; ++x) {
      if (!roles.IsSlanted(x, y)) continue;
      const bool falling = roles.IsSlanted(x + 1, y + 1) || roles.IsSlanted(x - 1, y - 1);
      const bool rising = roles.IsSlanted(x + 1, y - 1) || roles.IsSlanted(x - 1, y + 1);
      if (falling == rising) continue;  // on no diagonal, or where the two meet
      slanted.push_back({x, y, falling});
      sumX += x;
      sumY += y;
    }
  if (slanted.empty()) return false;
  const auto count = static_cast<long>(slanted.size());
  // Per half (above, below, left, right of the middle), which diagonals it holds.
  std::array<uint8_t, 4> kinds{};
  for (const TPixel& p : slanted) {
    const uint8_t kind = p.Falling ? 1 : 2;
    if (p.Y * count < sumY) kinds[0] |= kind;
    if (p.Y * count > sumY) kinds[1] |= kind;
    if (p.X * count < sumX) kinds[2] |= kind;
    if (p.X * count > sumX) kinds[3] |= kind;
  }
  return std::all_of(kinds.begin(), kinds.end(), [](uint8_t k) { return k == 3; });
}

// The slanted line pixels in the block [left, right) x [top, bottom).
int SlantedIn(const TRoles& roles, int left, int top, int right, int bottom) {
  int count = 0;
  for (int y = top; y < bottom; ++y)
    for (int x = left; x < right; ++x) count += roles.IsSlanted(x, y);
  return count;
}

// A line crossing from one cell into the next along its shorter axis has
// pixels in both; only the cell with the more of them shows it, so that
// the line is one character thick.
bool HoldsMostOfLine(const TRoles& roles, const TCellPixels& pixels, bool alongRows) {
  const int width = pixels.Width(), height = pixels.Height();
  const int here = SlantedIn(roles, 0, 0, width, height);
  if (alongRows)
    return here >= SlantedIn(roles, 0, -Margin, width, 0) &&
           here >= SlantedIn(roles, 0, height, width, height + Margin);
  return here >= SlantedIn(roles, -Margin, 0, 0, height) &&
         here >= SlantedIn(roles, width, 0, width + Margin, height);
}

// One slanted line: its direction in cells, from the steps between its
// pixels, as the nearest of the four characters.
char32_t SlantedLine(const TSteps& steps, const TRoles& roles, const TCellPixels& pixels) {
  const bool falling = steps.SouthEast >= steps.SouthWest;
  const int diagonal = falling ? steps.SouthEast : steps.SouthWest;
  const double across = (steps.East + diagonal) / static_cast<double>(pixels.Width());
  const double down = (steps.South + diagonal) / static_cast<double>(pixels.Height());
  if (across == 0 && down == 0) return Blank;
  const double degrees = std::atan2(down, across) * 180 / std::numbers::pi;
  if (!HoldsMostOfLine(roles, pixels, degrees < 45)) return Blank;
  if (degrees <= 22.5) return U'\u2500';
  if (degrees >= 67.5) return U'\u2502';
  return falling ? U'\\' : U'/';
}

}  // namespace

TCellPixels::TCellPixels(int width, int height)
    : CellWidth(std::max(width, 1)),
      CellHeight(std::max(height, 1)),
      Stride(CellWidth + 2 * CellShapeMargin),
      Colours(static_cast<size_t>(Stride) * static_cast<size_t>(CellHeight + 2 * CellShapeMargin), 0) {}

uint8_t TCellPixels::At(int x, int y) const { return Inside(x, y) ? Colours[Index(x, y)] : 0; }

void TCellPixels::Set(int x, int y, uint8_t colour) {
  if (Inside(x, y)) Colours[Index(x, y)] = colour & 15;
}

// O(w h) for a cell of w x h pixels with its ring.
TBlockCell ShapeCell(const TCellPixels& pixels, TColourMode mode) {
  const TRoles roles(pixels);
  TCount lit, area, line, straight;
  for (int y = 0; y < pixels.Height(); ++y)
    for (int x = 0; x < pixels.Width(); ++x) {
      const uint8_t colour = pixels.At(x, y);
      if (colour == 0) continue;
      lit.Add(colour);
      const uint8_t role = roles.At(x, y);
      if (role == Area) area.Add(colour);
      if (role & Line) line.Add(colour);
      if (role & (AlongRow | AlongColumn)) straight.Add(colour);
    }
  if (lit.Pixels == 0) return {};
  if (4 * area.Pixels >= 3 * pixels.Width() * pixels.Height())
    return InMode({Blank, area.Colour(), area.Colour()}, mode);
  if (HasFilledSquare(pixels)) return InMode({NodeMark, area.Colour(), 0}, mode);
  if (line.Pixels == 0) return {};
  if (2 * straight.Pixels >= line.Pixels)
    return InMode({BoxPiece(roles, pixels), straight.Colour(), 0}, mode);
  // Both diagonals in the cell, as the editor's cursor draws them, or two
  // edges crossing: an X. Fewer steps of one are a stray corner of it. Two
  // that spread from where they meet show neither: the cell beside a node
  // whose edges leave it side by side stays blank rather than look like a
  // crossing.
  const TSteps steps = CountSteps(roles, pixels, 0);
  constexpr int Few = 2;
  const bool both = steps.SouthEast >= Few && steps.SouthWest >= Few &&
                    3 * std::min(steps.SouthEast, steps.SouthWest) >= std::max(steps.SouthEast, steps.SouthWest);
  if (both && !CrossesInTheMiddle(roles, pixels, Margin / 2)) return {};
  const char32_t glyph = both ? U'X' : SlantedLine(CountSteps(roles, pixels, Margin / 2), roles, pixels);
  if (glyph == Blank) return {};
  return InMode({glyph, line.Colour(), 0}, mode);
}
