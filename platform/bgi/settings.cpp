// The colour and the styles that the drawing calls use.
#include "bgi/graphics.h"
#include "graphics_state.h"

namespace {

// Keeps the low four bits, so whatever int comes in, the result is 0 to 15: 17 becomes 1 and -1
// becomes 15.
int ColourNumber(int colour) { return colour & 0x0F; }

bool Within(int value, int low, int high) { return low <= value && value <= high; }

}  // namespace

void SetColor(int colour) { Graphics().Colour = ColourNumber(colour); }

int GetColor() { return Graphics().Colour; }

void SetFillStyle(int pattern, int colour) {
  TGraphicsState& state = Graphics();
  // Checked before anything is stored, so a bad pattern leaves the old fill colour in place too.
  // Success does not clear Result.
  if (!Within(pattern, EmptyFill, UserFill)) {
    state.Result = grError;
    return;
  }
  state.Fill = {pattern, ColourNumber(colour)};
}

TFillSettings GetFillSettings() { return Graphics().Fill; }

void SetLineStyle(int lineStyle, unsigned pattern, int thickness) {
  TGraphicsState& state = Graphics();
  if (!Within(lineStyle, SolidLn, UserBitLn) || (thickness != NormWidth && thickness != ThickWidth)) {
    state.Result = grError;
    return;
  }
  state.LineStyle = {lineStyle, pattern, thickness};
}

TLineSettings GetLineSettings() { return Graphics().LineStyle; }

void SetWriteMode(int mode) {
  // An unknown mode is ignored without setting Result, unlike in the other setters that check.
  if (mode == CopyPut || mode == XorPut) Graphics().WriteMode = mode;
}

void SetTextStyle(int font, int direction, int charSize) {
  TGraphicsState& state = Graphics();
  if (font != DefaultFont || direction != HorizDir || charSize != 1) {
    state.Result = grError;
    return;
  }
  // Set one by one, since Text also holds Horiz and Vert, which must keep what SetTextJustify gave
  // them.
  state.Text.Font = font;
  state.Text.Direction = direction;
  state.Text.CharSize = charSize;
}

void SetTextJustify(int horiz, int vert) {
  TGraphicsState& state = Graphics();
  // Both are tested before either is stored, so one bad value changes neither.
  if (!Within(horiz, LeftText, RightText) || !Within(vert, BottomText, TopText)) {
    state.Result = grError;
    return;
  }
  state.Text.Horiz = horiz;
  state.Text.Vert = vert;
}

TTextSettings GetTextSettings() { return Graphics().Text; }
