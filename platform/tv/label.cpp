/*
 * Shows a caption for another view and passes the focus to that view on a click or hot key. Link
 * is stored as a peer index and turned back into a pointer by ResolvePeers.
 */
#include "tv/label.h"

#include <cctype>

#include "tv/draw_buffer.h"
#include "tv/group.h"
#include "tv/peers.h"
#include "tv/stream.h"

TLabel::TLabel(const TRect& bounds, std::string text, TView* link)
    : TStaticText(bounds, std::move(text)), Link(link) {
  Options |= ofPreProcess | ofPostProcess;
  EventMask |= evBroadcast;
}

TLabel::TLabel(TInStream& in) : TStaticText(in), LinkIndex(in.ReadU16()) {
  Options |= ofPreProcess | ofPostProcess;
  EventMask |= evBroadcast;
}

void TLabel::Write(TOutStream& out) const {
  TStaticText::Write(out);
  out.WriteU16(PeerIndex(*this, Link));
}

void TLabel::ResolvePeers(const std::vector<TView*>& tabOrder) {
  // The index is 1-based, so 3 means tabOrder[2]; zero, an index out of range or the label itself
  // leaves Link as it was.
  if (LinkIndex > 0 && LinkIndex <= tabOrder.size() && tabOrder[LinkIndex - 1] != this)
    Link = tabOrder[LinkIndex - 1];
}

void TLabel::Draw() {
  uint16_t color = Light ? GetColor(0x0402) : GetColor(0x0301);
  TDrawBuffer b;
  b.MoveChar(0, ' ', static_cast<uint8_t>(color & 0xFF), Size.X);
  b.MoveCStr(1, Text, color);
  WriteLine(0, 0, Size.X, 1, b);
}

void TLabel::FocusLink(TEvent& event) {
  if (Link && (Link->Options & ofSelectable) && !(Link->State & sfDisabled)) Link->Select();
  ClearEvent(event);
}

void TLabel::HandleEvent(TEvent& event) {
  TStaticText::HandleEvent(event);
  if (event.What == evMouseDown) {
    FocusLink(event);
  } else if (event.What == evKeyDown) {
    char hot = HotKey(Text);
    if (hot == 0) return;
    char typed = static_cast<char>(std::toupper(event.KeyDown.CharCode()));
    // Alt with the letter counts in either phase, the bare letter only in post-processing, after
    // the focused view has had its chance to take it as text.
    if (GetAltChar(event.KeyDown.KeyCode) == hot ||
        (Owner && Owner->Phase == TGroup::phPostProcess && typed == hot))
      FocusLink(event);
  } else if (event.What == evBroadcast && Link &&
             (event.Message.Command == cmReceivedFocus ||
              event.Message.Command == cmReleasedFocus)) {
    // The broadcast may concern some other view, so the link's own state decides.
    Light = (Link->State & sfFocused) != 0;
    DrawView();
  }
}
