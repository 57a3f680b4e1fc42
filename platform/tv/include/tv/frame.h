// The frame of a window: border, centred title, close icon [■] at the left,
// zoom icon at the right, window number, and the resize corner. Mouse
// presses on it move, resize, zoom or close its window.
#pragma once

#include "tv/view.h"

class TFrame : public TView {
public:
  explicit TFrame(const TRect& bounds);
  explicit TFrame(TInStream& in);
  static constexpr uint16_t StreamTypeNumber = 10;
  static constexpr const char* StreamTypeName = "TFrame";
  uint16_t StreamType() const override { return StreamTypeNumber; }
  const char* StreamName() const override { return StreamTypeName; }

  void Draw() override;
  void HandleEvent(TEvent& event) override;
  void SetState(uint16_t state, bool enable) override;
  TPalette GetPalette() const override { return "\x01\x01\x02\x02\x03"; }

private:
  // Follows the mouse until release; true when released over the icon
  // whose left column is x on the top row.
  bool TrackIcon(TEvent& event, int x);
};
