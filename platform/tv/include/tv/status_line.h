// The one-row status line: definitions chosen by the current help context,
// each a list of items with a hot key and a command (items without text are
// invisible key bindings that still work), then the hint for the context
// after a vertical bar.
#pragma once

#include <string>
#include <vector>

#include "tv/view.h"

struct TStatusItem {
  std::string Text;  // a tilde pair marks the highlighted part; empty: invisible
  uint16_t KeyCode = 0;
  uint16_t Command = 0;
};

struct TStatusDef {
  TStatusDef() = default;
  TStatusDef(uint16_t min, uint16_t max, std::vector<TStatusItem> items)
      : Min(min), Max(max), Items(std::move(items)) {}
  uint16_t Min = 0;
  uint16_t Max = 0xFFFF;
  std::vector<TStatusItem> Items;
};

class TStatusLine : public TView {
public:
  TStatusLine(const TRect& bounds, std::vector<TStatusDef> defs);
  explicit TStatusLine(TInStream& in);
  static constexpr uint16_t StreamTypeNumber = 41;
  static constexpr const char* StreamTypeName = "TStatusLine";
  void Write(TOutStream& out) const override;
  uint16_t StreamType() const override { return StreamTypeNumber; }
  const char* StreamName() const override { return StreamTypeName; }

  void Draw() override;
  void HandleEvent(TEvent& event) override;
  TPalette GetPalette() const override;
  // The one-line hint shown for a help context; empty by default.
  virtual std::string Hint(uint16_t helpCtx);
  // Takes the help context of the top view and redraws when it changed;
  // `present` also sends the new line to the screen at once.
  void Update(bool present = true);

  // The items of the definition in force (null when none applies).
  const std::vector<TStatusItem>* Items() const { return CurrentItems; }
  std::vector<TStatusDef> Defs;

private:
  void FindItems();
  // The visible item under a column, or null.
  const TStatusItem* ItemAt(int x) const;

  const std::vector<TStatusItem>* CurrentItems = nullptr;
  const TStatusItem* Pressed = nullptr;
  bool Stale = true;
};
