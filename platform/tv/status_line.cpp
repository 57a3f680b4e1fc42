/*
 * Shows the items that belong to the current help context and turns clicks and shortcut keys into
 * commands. Update asks the top view for its context, FindItems picks the matching definition, and
 * Draw lays out its items with an optional hint behind them. CurrentItems and Pressed point into
 * Defs, so Defs must stay unchanged while they are in use.
 */
#include "tv/status_line.h"

#include "tv/draw_buffer.h"
#include "tv/globals.h"
#include "tv/palettes.h"
#include "tv/program.h"

namespace {
constexpr uint8_t HintBar = 0xB3;
}

TStatusLine::TStatusLine(const TRect& bounds, std::vector<TStatusDef> defs)
    : TView(bounds), Defs(std::move(defs)) {
  Options |= ofPreProcess;
  EventMask |= evBroadcast;
  GrowMode = gfGrowLoY | gfGrowHiX | gfGrowHiY;
  FindItems();
}

TPalette TStatusLine::GetPalette() const { return Palettes::Menu; }

std::string TStatusLine::Hint(uint16_t) { return {}; }

void TStatusLine::FindItems() {
  CurrentItems = nullptr;
  for (const TStatusDef& def : Defs) {
    // Both ends of the range are included, and the first match wins, so a narrow range must stand
    // before a wider one that covers it.
    if (HelpCtx >= def.Min && HelpCtx <= def.Max) {
      CurrentItems = &def.Items;
      return;
    }
  }
}

void TStatusLine::Update(bool present) {
  TView* top = TopView();
  uint16_t h = top ? top->GetHelpCtx() : hcNoContext;
  // Stale forces a refresh when the commands have changed but the context has not.
  if (h == HelpCtx && !Stale) return;
  Stale = false;
  HelpCtx = h;
  FindItems();
  DrawView();
  // Shown at once, so that a long task that reads no events meanwhile has
  // its status line on the screen.
  if (present && Application) Application->Present();
}

const TStatusItem* TStatusLine::ItemAt(int x) const {
  if (!CurrentItems) return nullptr;
  int i = 0;
  for (const TStatusItem& item : *CurrentItems) {
    if (item.Text.empty()) continue;
    // Each item takes its text and a blank on either side, the same widths as in Draw. Texts of 4
    // and 6 cells cover columns 0 to 5 and 6 to 13.
    int k = i + CStrLen(item.Text) + 2;
    if (x >= i && x < k) return &item;
    i = k;
  }
  return nullptr;
}

void TStatusLine::Draw() {
  uint16_t normal = GetColor(0x0301);
  uint16_t select = GetColor(0x0604);
  uint16_t normalDisabled = GetColor(0x0202);
  uint16_t selectDisabled = GetColor(0x0505);
  TDrawBuffer b;
  b.MoveChar(0, ' ', static_cast<uint8_t>(normal & 0xFF), Size.X);
  int i = 0;
  if (CurrentItems) {
    for (const TStatusItem& item : *CurrentItems) {
      if (item.Text.empty()) continue;
      int l = CStrLen(item.Text) + 2;
      // An item that does not fit whole ends the list.
      if (i + l > Size.X) break;
      bool enabled = CommandEnabled(item.Command);
      bool pressed = &item == Pressed;
      uint16_t color = enabled ? (pressed ? select : normal)
                               : (pressed ? selectDisabled : normalDisabled);
      b.MoveChar(i, ' ', static_cast<uint8_t>(color & 0xFF), l);
      b.MoveCStr(i + 1, item.Text, color);
      i += l;
    }
  }
  std::string hint = Hint(HelpCtx);
  // The hint needs room for the bar, a blank and at least one character. With 20 columns and items
  // up to column 10, it is cut to 8 characters.
  if (!hint.empty() && i < Size.X - 2) {
    b.PutChar(i, HintBar);
    b.MoveStr(i + 2, hint.substr(0, static_cast<size_t>(Size.X - i - 2)),
              static_cast<uint8_t>(normal & 0xFF));
  }
  WriteLine(0, 0, Size.X, 1, b);
}

void TStatusLine::HandleEvent(TEvent& event) {
  TView::HandleEvent(event);
  switch (event.What) {
    case evMouseDown: {
      const TStatusItem* hit = nullptr;
      do {
        hit = MouseInView(event.Mouse.Where) ? ItemAt(MakeLocal(event.Mouse.Where).X) : nullptr;
        // Redraw only when the pointer passes to another item or off the items.
        if (hit != Pressed) {
          Pressed = hit;
          DrawView();
        }
      } while (MouseEvent(event, evMouseMove));
      Pressed = nullptr;
      DrawView();
      // The command is sent after the button is released, and only if the last position seen was
      // on an enabled item, so dragging off cancels it.
      if (hit && CommandEnabled(hit->Command)) {
        TEvent command = TEvent::Command(evCommand, hit->Command);
        PutEvent(command);
      }
      ClearEvent(event);
      break;
    }
    case evKeyDown:
      if (!CurrentItems) break;
      for (const TStatusItem& item : *CurrentItems) {
        if (item.KeyCode == event.KeyDown.KeyCode && CommandEnabled(item.Command)) {
          // The key event is rewritten in place and not cleared, so whoever handles it next sees
          // the command.
          event = TEvent::Command(evCommand, item.Command);
          return;
        }
      }
      break;
    case evBroadcast:
      if (event.Message.Command == cmCommandSetChanged) {
        // The context may stay the same, so this flag makes the next Update do its work anyway.
        Stale = true;
        DrawView();
      }
      break;
    default:
      break;
  }
}
