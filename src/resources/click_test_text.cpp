/*
 * Draws a one-line text in one of two colours and swaps them on a double click; the state is
 * streamed after the base fields, in the same order both ways.
 */
#include "resources/click_test_text.h"

#include "tv/draw_buffer.h"
#include "tv/stream.h"

TClickTestText::TClickTestText(TInStream& in) : TStaticText(in), Clicked(in.ReadBool()) {}

void TClickTestText::Write(TOutStream& out) const {
  TStaticText::Write(out);
  out.WriteBool(Clicked);
}

void TClickTestText::Draw() {
  uint8_t color = MapColor(Clicked ? 2 : 1);
  TDrawBuffer line;
  line.MoveChar(0, ' ', color, Size.X);
  line.MoveStr(0, GetText(), color);
  WriteLine(0, 0, Size.X, 1, line);
}

void TClickTestText::HandleEvent(TEvent& event) {
  TView::HandleEvent(event);
  if (event.What != evMouseDown) return;
  if (event.Mouse.EventFlags & meDoubleClick) {
    Clicked = !Clicked;
    DrawView();
  }
  // Single clicks are consumed too, though they change nothing.
  ClearEvent(event);
}
