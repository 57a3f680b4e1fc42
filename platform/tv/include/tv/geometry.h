// Cell coordinates of the text screen: points and rectangles whose right and
// bottom edges are exclusive.
#pragma once

#include <algorithm>

struct TPoint {
  int X = 0;
  int Y = 0;
  bool operator==(const TPoint&) const = default;
  TPoint operator+(TPoint other) const { return {X + other.X, Y + other.Y}; }
  TPoint operator-(TPoint other) const { return {X - other.X, Y - other.Y}; }
  TPoint& operator+=(TPoint other) { X += other.X; Y += other.Y; return *this; }
  TPoint& operator-=(TPoint other) { X -= other.X; Y -= other.Y; return *this; }
};

struct TRect {
  TPoint A;
  TPoint B;

  TRect() = default;
  TRect(int ax, int ay, int bx, int by) : A{ax, ay}, B{bx, by} {}
  TRect(TPoint a, TPoint b) : A(a), B(b) {}

  bool operator==(const TRect&) const = default;

  void Move(int dx, int dy) { A.X += dx; A.Y += dy; B.X += dx; B.Y += dy; }
  void Grow(int dx, int dy) { A.X -= dx; A.Y -= dy; B.X += dx; B.Y += dy; }
  void Intersect(const TRect& r) {
    A.X = std::max(A.X, r.A.X); A.Y = std::max(A.Y, r.A.Y);
    B.X = std::min(B.X, r.B.X); B.Y = std::min(B.Y, r.B.Y);
  }
  void Union(const TRect& r) {
    A.X = std::min(A.X, r.A.X); A.Y = std::min(A.Y, r.A.Y);
    B.X = std::max(B.X, r.B.X); B.Y = std::max(B.Y, r.B.Y);
  }
  bool Contains(TPoint p) const { return p.X >= A.X && p.X < B.X && p.Y >= A.Y && p.Y < B.Y; }
  bool Empty() const { return A.X >= B.X || A.Y >= B.Y; }
  int Width() const { return B.X - A.X; }
  int Height() const { return B.Y - A.Y; }
};

// A size held between min and max; where the two cross, min wins.
inline TPoint ClampSize(TPoint size, TPoint min, TPoint max) {
  return {std::clamp(size.X, min.X, std::max(min.X, max.X)),
          std::clamp(size.Y, min.Y, std::max(min.Y, max.Y))};
}

// The origin nearest to `origin` at which a rectangle of `size` lies inside
// `area`; the area's top left corner when the rectangle is larger.
inline TPoint OriginInside(TPoint origin, TPoint size, const TRect& area) {
  return {std::max(area.A.X, std::min(origin.X, area.B.X - size.X)),
          std::max(area.A.Y, std::min(origin.Y, area.B.Y - size.Y))};
}
