// TScrollBar: a vertical (one column wide) or horizontal bar with arrows, a
// page area and a thumb. Mouse clicks, drags and held buttons change its
// value, and keys when it is focused or takes keys in post-process; every
// change is broadcast to the owner as cmScrollBarChanged.
#pragma once

#include "tv/view.h"

enum : uint16_t { sbHorizontal = 0x0000, sbVertical = 0x0001, sbHandleKeyboard = 0x0002 };

class TScrollBar : public TView {
public:
  explicit TScrollBar(const TRect& bounds);
  explicit TScrollBar(TInStream& in);
  static constexpr uint16_t StreamTypeNumber = 3;
  static constexpr const char* StreamTypeName = "TScrollBar";
  void Write(TOutStream& out) const override;
  uint16_t StreamType() const override { return StreamTypeNumber; }
  const char* StreamName() const override { return StreamTypeName; }

  void Draw() override;
  void HandleEvent(TEvent& event) override;
  TPalette GetPalette() const override { return "\x04\x05\x05"; }

  void SetParams(int value, int min, int max, int pgStep, int arStep);
  void SetRange(int min, int max) { SetParams(Value, min, max, PgStep, ArStep); }
  void SetStep(int pgStep, int arStep) { SetParams(Value, Min, Max, pgStep, arStep); }
  void SetValue(int value) { SetParams(value, Min, Max, PgStep, ArStep); }
  virtual void ScrollDraw();
  // The new value for a part of the bar (an arrow or a page area).
  virtual int ScrollStep(int part);

  bool Vertical() const { return Size.X == 1; }

  int Value = 0;
  int Min = 0;
  int Max = 0;
  int PgStep = 1;
  int ArStep = 1;

private:
  enum TPart { sbLeftArrow, sbRightArrow, sbPageLeft, sbPageRight, sbIndicator, sbNone };
  int Length() const { return Vertical() ? Size.Y : Size.X; }
  int ThumbPos() const;
  TPart PartAt(TPoint local) const;
  int Delta(TPart part) const;
  int Moved(long long amount) const;
  void TrackThumb(TEvent& event);
};
