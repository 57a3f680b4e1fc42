// TScroller: a view onto a larger area, scrolled by its two scroll bars
// (and so by their keys and mouse) and by the mouse wheel. Delta is the
// top left cell of the area shown; Limit is the area's size.
#pragma once

#include "tv/view.h"

class TScrollBar;

class TScroller : public TView {
public:
  TScroller(const TRect& bounds, TScrollBar* hScrollBar, TScrollBar* vScrollBar);
  explicit TScroller(TInStream& in);
  static constexpr uint16_t StreamTypeNumber = 20;
  static constexpr const char* StreamTypeName = "TScroller";
  uint16_t StreamType() const override { return StreamTypeNumber; }
  const char* StreamName() const override { return StreamTypeName; }
  // Stored with its place: the bars by their tab-order positions in the
  // owner, then Delta and Limit.
  void Write(TOutStream& out) const override;
  void ResolvePeers(const std::vector<TView*>& tabOrder) override;

  void HandleEvent(TEvent& event) override;
  void ChangeBounds(const TRect& bounds) override;
  void SetState(uint16_t state, bool enable) override;
  TPalette GetPalette() const override { return "\x06\x07"; }

  void ScrollTo(int x, int y);
  void SetLimit(int x, int y);
  // Takes the scroll bars' values as the new Delta.
  virtual void ScrollDraw();

  TScrollBar* HScrollBar = nullptr;
  TScrollBar* VScrollBar = nullptr;
  TPoint Delta;
  TPoint Limit;

private:
  void UpdateBars();

  uint16_t HScrollBarIndex = 0;  // read from a stream, until the peers are resolved
  uint16_t VScrollBarIndex = 0;
};
