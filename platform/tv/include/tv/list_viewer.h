// TListViewer: a list of Range items in one or more columns, with a
// focused item that the keys, the mouse, the wheel and the scroll bar move,
// and a chosen item (a double click or Space) announced to the owner as
// cmListItemSelected. What each item says comes from GetText, which a
// derived list gives.
#pragma once

#include <string>

#include "tv/view.h"

class TScrollBar;

class TListViewer : public TView {
public:
  // vScrollBar follows the focused item; for a list of several columns it
  // may be a horizontal bar under the list. hScrollBar, with one column,
  // shifts the texts sideways.
  TListViewer(const TRect& bounds, uint16_t numCols, TScrollBar* hScrollBar,
              TScrollBar* vScrollBar);
  explicit TListViewer(TInStream& in);
  static constexpr uint16_t StreamTypeNumber = 53;
  static constexpr const char* StreamTypeName = "TListViewer";
  uint16_t StreamType() const override { return StreamTypeNumber; }
  const char* StreamName() const override { return StreamTypeName; }
  // Stored with the bars' tab-order places, the columns, the top and the
  // focused item and the range.
  void Write(TOutStream& out) const override;
  void ResolvePeers(const std::vector<TView*>& tabOrder) override;

  void Draw() override;
  void HandleEvent(TEvent& event) override;
  void ChangeBounds(const TRect& bounds) override;
  void SetState(uint16_t state, bool enable) override;
  // Normal, normal while inactive, focused, selected, column divider.
  TPalette GetPalette() const override { return "\x1A\x1A\x1B\x1C\x1D"; }

  // The text of an item, at most maxLen characters.
  virtual std::string GetText(int item, size_t maxLen) const;
  virtual bool IsSelected(int item) const { return item == Focused; }
  // Moves the focus to an item and scrolls it into view.
  virtual void FocusItem(int item);
  // Chooses an item: tells the owner by the broadcast cmListItemSelected.
  virtual void SelectItem(int item);
  // The item count; the focus stays inside it.
  void SetRange(int range);
  // FocusItem for any number: it is brought into the range first.
  void FocusItemNum(int item);

  TScrollBar* HScrollBar = nullptr;
  TScrollBar* VScrollBar = nullptr;
  uint16_t NumCols = 1;
  int TopItem = 0;
  int Focused = 0;
  int Range = 0;

private:
  int ItemsShown() const { return Size.Y * NumCols; }
  int ColumnWidth() const { return Size.X / NumCols + 1; }
  int ItemAt(TPoint local) const;
  void UpdateBarSteps();
  void DrawRow(int row, int indent);
  bool HandleKey(const TKeyEvent& key);
  int ItemByFirstLetter(char letter) const;
  void TrackMouse(TEvent& event);

  uint16_t HScrollBarIndex = 0;  // read from a stream, until the peers are resolved
  uint16_t VScrollBarIndex = 0;
};
