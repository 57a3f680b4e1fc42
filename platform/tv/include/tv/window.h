// TWindow: a framed, movable group on the desktop. It can be moved,
// resized, zoomed and closed by keyboard (cmResize, cmZoom, cmClose) and by
// mouse through its frame.
#pragma once

#include <string>

#include "tv/group.h"

class TFrame;
class TScrollBar;

enum : uint8_t { wfMove = 0x01, wfGrow = 0x02, wfClose = 0x04, wfZoom = 0x08 };
enum : uint8_t { wpBlueWindow = 0, wpCyanWindow = 1, wpGrayWindow = 2 };
constexpr int16_t wnNoNumber = 0;

class TWindow : public TGroup {
public:
  TWindow(const TRect& bounds, std::string title, int16_t number);
  explicit TWindow(TInStream& in);
  static constexpr uint16_t StreamTypeNumber = 11;
  static constexpr const char* StreamTypeName = "TWindow";
  void Write(TOutStream& out) const override;
  uint16_t StreamType() const override { return StreamTypeNumber; }
  const char* StreamName() const override { return StreamTypeName; }

  // Closes the window when it agrees (Valid(cmClose)); it is removed at once
  // and deleted once the current event has been handled.
  virtual void Close();
  virtual std::string GetTitle(int maxSize);
  virtual void Zoom();

  void HandleEvent(TEvent& event) override;
  void SetState(uint16_t state, bool enable) override;
  void SizeLimits(TPoint& min, TPoint& max) override;
  TPalette GetPalette() const override;

  // A scroll bar along the right (sbVertical) or bottom (sbHorizontal)
  // edge inside the frame; sbHandleKeyboard lets it take keys too.
  TScrollBar* StandardScrollBar(uint16_t options);

  uint8_t Flags = wfMove | wfGrow | wfClose | wfZoom;
  TRect ZoomRect;
  int16_t Number = wnNoNumber;
  uint8_t Palette = wpBlueWindow;
  TFrame* Frame = nullptr;
  std::string Title;

  static constexpr TPoint MinWinSize{16, 6};
};
