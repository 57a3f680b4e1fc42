// The stream form of a view: its geometry, state and options.
#include "tv/stream.h"
#include "tv/view.h"

// Fields carry no tags, so the order and widths here must match Write exactly.
TView::TView(TInStream& in) {
  Origin.X = in.ReadI16();
  Origin.Y = in.ReadI16();
  Size.X = in.ReadI16();
  Size.Y = in.ReadI16();
  Cursor.X = in.ReadI16();
  Cursor.Y = in.ReadI16();
  GrowMode = in.ReadU8();
  DragMode = in.ReadU8();
  HelpCtx = in.ReadU16();
  // Transient states (focus, selection, modality) are never stored.
  State = in.ReadU16() & (sfVisible | sfCursorVis | sfCursorIns | sfShadow | sfDisabled);
  Options = in.ReadU16();
  EventMask = in.ReadU16();
  // A negative size fails the stream, and the next check then empties the view, as it does after
  // an earlier read error.
  if (Size.X < 0 || Size.Y < 0) in.Fail();
  if (!in.Good()) Size = {0, 0};
}

// Each coordinate is cut to 16 bits, so values outside -32768 to 32767 do not survive a round
// trip.
void TView::Write(TOutStream& out) const {
  out.WriteI16(static_cast<int16_t>(Origin.X));
  out.WriteI16(static_cast<int16_t>(Origin.Y));
  out.WriteI16(static_cast<int16_t>(Size.X));
  out.WriteI16(static_cast<int16_t>(Size.Y));
  out.WriteI16(static_cast<int16_t>(Cursor.X));
  out.WriteI16(static_cast<int16_t>(Cursor.Y));
  out.WriteU8(GrowMode);
  out.WriteU8(DragMode);
  out.WriteU16(HelpCtx);
  out.WriteU16(State & (sfVisible | sfCursorVis | sfCursorIns | sfShadow | sfDisabled));
  out.WriteU16(Options);
  out.WriteU16(EventMask);
}
