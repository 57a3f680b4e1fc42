// The stream forms of windows and dialogs: the group with its frame and
// controls, then the window's own fields.
#include "tv/dialog.h"
#include "tv/frame.h"
#include "tv/stream.h"
#include "tv/window.h"

TWindow::TWindow(TInStream& in) : TGroup(in) {
  Flags = in.ReadU8();
  ZoomRect.A.X = in.ReadI16();
  ZoomRect.A.Y = in.ReadI16();
  ZoomRect.B.X = in.ReadI16();
  ZoomRect.B.Y = in.ReadI16();
  Number = in.ReadI16();
  Palette = in.ReadU8();
  Title = in.ReadString();
  for (TView* v : Views())
    if (auto* frame = dynamic_cast<TFrame*>(v)) Frame = frame;
}

void TWindow::Write(TOutStream& out) const {
  TGroup::Write(out);
  out.WriteU8(Flags);
  out.WriteI16(static_cast<int16_t>(ZoomRect.A.X));
  out.WriteI16(static_cast<int16_t>(ZoomRect.A.Y));
  out.WriteI16(static_cast<int16_t>(ZoomRect.B.X));
  out.WriteI16(static_cast<int16_t>(ZoomRect.B.Y));
  out.WriteI16(Number);
  out.WriteU8(Palette);
  out.WriteString(Title);
}
