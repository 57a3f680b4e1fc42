/*
 * Edits a palette held as a string, one colour attribute per character. Focusing a group makes the
 * item list announce a palette index; the dialog stores it and broadcasts that entry's attribute,
 * which the pickers and the display load. A picker's change comes back as a foreground or
 * background broadcast and replaces half of the entry. SetData starts this chain, and GetData
 * hands out the edited palette.
 */
#include "tv/color_dialog.h"

#include <algorithm>

#include "tv/color_lists.h"
#include "tv/color_selectors.h"
#include "tv/globals.h"
#include "tv/label.h"
#include "tv/peers.h"
#include "tv/stream.h"

namespace {

// Places count from 1 so that 0 can stand for a view not in the list: the second view gives 2.
uint16_t PlaceOf(const std::vector<TView*>& order, const TView* view) {
  auto at = std::find(order.begin(), order.end(), view);
  return at == order.end() ? 0 : static_cast<uint16_t>(at - order.begin() + 1);
}

// Hides or shows a view and the labels that name it.
void ShowWithLabels(const std::vector<TView*>& order, TView* view, bool show) {
  if (!view) return;
  for (TView* other : order) {
    auto* label = dynamic_cast<TLabel*>(other);
    if (other != view && (!label || label->Link != view)) continue;
    if (show) other->Show(); else other->Hide();
  }
}

}  // namespace

TColorDialog::TColorDialog(const TRect& bounds, std::string title)
    : TDialog(bounds, std::move(title)) {}

TColorDialog::TColorDialog(TInStream& in) : TDialog(in) {
  const std::vector<TView*> order = TabOrder();
  // The six places are read in the order in which Write lists the controls.
  Groups = PeerAt<TColorGroupList>(order, in.ReadU16());
  Items = PeerAt<TColorItemList>(order, in.ReadU16());
  Display = PeerAt<TColorDisplay>(order, in.ReadU16());
  ForSel = PeerAt<TColorSelector>(order, in.ReadU16());
  BakSel = PeerAt<TColorSelector>(order, in.ReadU16());
  MonoSel = PeerAt<TMonoSelector>(order, in.ReadU16());
  if (!Groups || !Items || !Display || !ForSel || !BakSel || !MonoSel) {
    in.Fail();
    return;
  }
  // Which pickers show depends on the application palette at load time.
  ShowMonochrome(AppPalette == apMonochrome);
}

void TColorDialog::Write(TOutStream& out) const {
  TDialog::Write(out);
  const std::vector<TView*> order = TabOrder();
  for (const TView* view : std::initializer_list<const TView*>{Groups, Items, Display, ForSel, BakSel, MonoSel})
    out.WriteU16(PlaceOf(order, view));
}

// Showing or hiding a selectable view moves the focus to the front one, so
// the focus is put back where it was.
void TColorDialog::ShowMonochrome(bool monochrome) {
  const std::vector<TView*> order = TabOrder();
  TView* focused = Current;
  ShowWithLabels(order, ForSel, !monochrome);
  ShowWithLabels(order, BakSel, !monochrome);
  ShowWithLabels(order, MonoSel, monochrome);
  // A focused picker that has just been hidden is not selected again.
  if (focused && focused->GetState(sfVisible)) focused->Select();
}

void TColorDialog::SetEntryColor(uint8_t mask, uint8_t bits) {
  // Index counts from 1, so 0 and anything past the palette's end name no entry.
  if (Index == 0 || Index > Pal.size()) return;
  char& entry = Pal[Index - 1];
  // Bits outside the mask survive: entry 0x1F with mask 0xF0 and bits 0x40 becomes 0x4F.
  entry = static_cast<char>((static_cast<uint8_t>(entry) & ~mask) | (bits & mask));
}

void TColorDialog::HandleEvent(TEvent& event) {
  TDialog::HandleEvent(event);
  if (event.What != evBroadcast) return;
  const uint8_t value = InfoColor(event.Message.InfoPtr);
  switch (event.Message.Command) {
    case cmNewColorIndex:
      // An index outside the palette is stored too, so later picker changes are dropped instead of
      // altering the entry chosen before.
      Index = value;
      if (Index > 0 && Index <= Pal.size())
        Message(this, evBroadcast, cmColorSet, ColorInfo(static_cast<uint8_t>(Pal[Index - 1])));
      break;
    case cmColorForegroundChanged: SetEntryColor(0x0F, value); break;
    case cmColorBackgroundChanged: SetEntryColor(0xF0, static_cast<uint8_t>(value << 4)); break;
    default: break;
  }
}

void TColorDialog::GetData(void* record) { *static_cast<std::string*>(record) = Pal; }

// The lists start at the group and item shown last in this dialog, and the
// pickers at that entry's colours.
void TColorDialog::SetData(const void* record) {
  Pal = *static_cast<const std::string*>(record);
  // Pal must be set before this, because focusing the group sets off the broadcasts that read it.
  if (Groups && Groups->Range > 0) Groups->FocusItemNum(Groups->Focused);
}

void RegisterColorDialogTypes() {
  RegisterStreamable<TColorSelector>();
  RegisterStreamable<TMonoSelector>();
  RegisterStreamable<TColorDisplay>();
  RegisterStreamable<TColorGroupList>();
  RegisterStreamable<TColorItemList>();
  RegisterStreamable<TColorDialog>();
}
