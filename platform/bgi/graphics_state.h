// The one current graphics state that every graphics call acts on (see
// bgi/graphics.h for why there is exactly one), and what the calls derive
// from it.
#pragma once

#include "bgi/framebuffer.h"
#include "bgi/graphics.h"
#include "bgi/shape_record.h"

struct TGraphicsState {
  TFrameBuffer Frame;
  bool Active = false;  // between a successful InitGraph and CloseGraph
  int Result = grOk;
  int Refusal = grOk;   // the error InitGraph is to fail with
  TViewSettings View;
  int Colour = White;
  TFillSettings Fill;
  TLineSettings LineStyle;
  int WriteMode = CopyPut;
  TTextSettings Text;
  TPixelPoint Position;  // the current position, relative to the viewport
  bool ChainOpen = false;  // the last LineTo lit the current position
  TShapeRecord* Record = nullptr;  // where shapes are kept too, when anywhere
  bool InArrowhead = false;  // its wing lines are kept as one arrowhead, not as lines
};

TGraphicsState& Graphics();

// The screen rectangle drawing may touch: the viewport with clipping on,
// else the whole screen.
TPixelRect ClipRect(const TGraphicsState& state);

// A point relative to the viewport in screen coordinates, widened so that
// no int coordinate can overflow.
struct TScreenPoint {
  long long X = 0;
  long long Y = 0;
};
TScreenPoint ToScreen(const TGraphicsState& state, int x, int y);

TPixelBatch::TMode BatchMode(const TGraphicsState& state);

// Moves the current position, ending any LineTo chain.
void SetPosition(TGraphicsState& state, int x, int y);
