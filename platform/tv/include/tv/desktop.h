// The desktop: the area between the menu bar and the status line, with its
// background pattern and the windows on it.
#pragma once

#include "tv/group.h"

class TBackground : public TView {
public:
  TBackground(const TRect& bounds, char pattern);
  explicit TBackground(TInStream& in);
  static constexpr uint16_t StreamTypeNumber = 30;
  static constexpr const char* StreamTypeName = "TBackground";
  void Write(TOutStream& out) const override;
  uint16_t StreamType() const override { return StreamTypeNumber; }
  const char* StreamName() const override { return StreamTypeName; }

  void Draw() override;
  TPalette GetPalette() const override { return "\x01"; }

  char Pattern;
};

class TDeskTop : public TGroup {
public:
  explicit TDeskTop(const TRect& bounds);
  static constexpr char DefaultBkgrnd = '\xB1';

  void HandleEvent(TEvent& event) override;
  void ChangeBounds(const TRect& bounds) override;
  // Arranges the visible tileable windows side by side, or overlapping
  // with their title bars showing, inside r.
  void Tile(const TRect& r);
  void Cascade(const TRect& r);
  std::vector<TView*> TileableWindows() const;

  TBackground* Background = nullptr;
};
