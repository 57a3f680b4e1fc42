// TColorDialog: edits a copy of the application palette. The group and item
// lists choose a palette entry, the selectors (or, on a monochrome screen,
// the attribute buttons) change it, and the sample shows it. Its data
// record is the palette itself, a std::string, so ExecuteDialog writes the
// copy back only when the dialog is not cancelled.
#pragma once

#include <string>

#include "tv/dialog.h"

class TColorGroupList;
class TColorItemList;
class TColorDisplay;
class TColorSelector;
class TMonoSelector;

class TColorDialog : public TDialog {
public:
  TColorDialog(const TRect& bounds, std::string title);
  explicit TColorDialog(TInStream& in);
  static constexpr uint16_t StreamTypeNumber = 26;
  static constexpr const char* StreamTypeName = "TColorDialog";
  uint16_t StreamType() const override { return StreamTypeNumber; }
  const char* StreamName() const override { return StreamTypeName; }
  // The dialog's stream form, then the tab-order places of its lists, the
  // sample and the three pickers.
  void Write(TOutStream& out) const override;

  void HandleEvent(TEvent& event) override;
  size_t DataSize() override { return sizeof(std::string); }
  void GetData(void* record) override;
  void SetData(const void* record) override;

  // Shows the attribute buttons in place of the colour selectors, or the
  // other way round, each with its label.
  void ShowMonochrome(bool monochrome);

  TColorGroupList* Groups = nullptr;
  TColorItemList* Items = nullptr;
  TColorDisplay* Display = nullptr;
  TColorSelector* ForSel = nullptr;
  TColorSelector* BakSel = nullptr;
  TMonoSelector* MonoSel = nullptr;
  // The palette being edited and the 1-based entry the pickers show.
  std::string Pal;
  uint8_t Index = 0;

private:
  void SetEntryColor(uint8_t mask, uint8_t bits);
};

// TColorSelector, TMonoSelector, TColorDisplay, TColorGroupList,
// TColorItemList and TColorDialog; calling it again is harmless.
void RegisterColorDialogTypes();
