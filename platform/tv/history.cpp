/*
 * Remembers earlier inputs in lists chosen by an 8-bit id and offers them in a pop-up beside an
 * input line. The lists belong to the process, so buttons with the same id share entries. A
 * cmRecordHistory broadcast stores the line's text; a click, or Down in the focused line, opens
 * the list, and the entry picked replaces that text. A button loaded from a stream ignores these
 * events until ResolvePeers has set its Link.
 */
#include "tv/history.h"

#include <algorithm>
#include <map>

#include "term/keys.h"
#include "tv/desktop.h"
#include "tv/dialog.h"
#include "tv/draw_buffer.h"
#include "tv/globals.h"
#include "tv/input_line.h"
#include "tv/list_box.h"
#include "tv/peers.h"
#include "tv/scroll_bar.h"
#include "tv/stream.h"

namespace {

constexpr uint8_t LeftSide = 0xDE, DownArrow = 0x19, RightSide = 0xDD;  // code page 437
// Enough for a session's worth of names without growing without bound.
constexpr size_t MaxEntries = 50;
// Rows of entries the pop-up shows at most.
constexpr int PopupRows = 7;

std::map<uint8_t, std::vector<std::string>>& Lists() {
  // Built on first use, so it does not depend on the order in which other files' statics are set
  // up.
  static std::map<uint8_t, std::vector<std::string>> lists;
  return lists;
}

// The pop-up list: a small frameless-looking dialog holding the entries;
// Enter, Space or a double click takes the focused one, Esc none.
class THistoryWindow : public TDialog {
public:
  THistoryWindow(const TRect& bounds, const std::vector<std::string>& entries) : TDialog(bounds, "") {
    Flags = wfClose;
    auto* bar = new TScrollBar(TRect(Size.X - 1, 1, Size.X, Size.Y - 1));
    Insert(bar);
    List = new TListBox(TRect(1, 1, Size.X - 1, Size.Y - 1), 1, bar);
    Insert(List);
    List->NewList(entries);
    List->Select();
  }
  void HandleEvent(TEvent& event) override {
    // Enter is caught before TDialog sees it, as this pop-up has no default button for the key to
    // press.
    if (event.What == evKeyDown && event.KeyDown.KeyCode == kbEnter) {
      EndModal(cmOK);
      ClearEvent(event);
      return;
    }
    TDialog::HandleEvent(event);
    if (event.What == evBroadcast && event.Message.Command == cmListItemSelected) {
      EndModal(cmOK);
      ClearEvent(event);
    }
  }
  TListBox* List = nullptr;
};

}  // namespace

// An id not used before gets an empty list here. The reference follows later additions and ends
// with ClearHistory.
const std::vector<std::string>& HistoryEntries(uint8_t historyId) { return Lists()[historyId]; }

void HistoryAdd(uint8_t historyId, const std::string& text) {
  if (text.empty()) return;
  std::vector<std::string>& list = Lists()[historyId];
  // Newest first and without duplicates: adding "a" to b, a gives a, b. The text must not be an
  // element of this list, because erasing shifts the entries.
  list.erase(std::remove(list.begin(), list.end(), text), list.end());
  list.insert(list.begin(), text);
  if (list.size() > MaxEntries) list.resize(MaxEntries);
}

void ClearHistory() { Lists().clear(); }

THistory::THistory(const TRect& bounds, TInputLine* link, uint8_t historyId)
    : TView(bounds), Link(link), HistoryId(historyId) {
  // Post-processing lets the button see Down after the focused input line has passed it on.
  Options |= ofPostProcess;
  EventMask |= evBroadcast;
}

THistory::THistory(TInStream& in) : TView(in), LinkIndex(in.ReadU16()) {
  HistoryId = in.ReadU8();
  Options |= ofPostProcess;
  EventMask |= evBroadcast;
}

void THistory::Write(TOutStream& out) const {
  TView::Write(out);
  // A pointer means nothing in a stream, so the link is stored as a peer number, in the order the
  // constructor reads it back.
  out.WriteU16(PeerIndex(*this, Link));
  out.WriteU8(HistoryId);
}

void THistory::ResolvePeers(const std::vector<TView*>& tabOrder) {
  Link = PeerAt<TInputLine>(tabOrder, LinkIndex);
}

void THistory::Draw() {
  TDrawBuffer line;
  line.MoveChar(0, LeftSide, MapColor(2), 1);
  line.MoveChar(1, DownArrow, MapColor(1), 1);
  line.MoveChar(2, RightSide, MapColor(2), Size.X - 2);
  WriteLine(0, 0, Size.X, Size.Y, line);
}

// The pop-up hangs below the input line, from its left edge to this
// button's right edge, kept on the desktop.
void THistory::OpenList() {
  if (!Link) return;
  TGroup* host = DeskTop ? static_cast<TGroup*>(DeskTop) : Owner;
  if (!host) return;
  // A copy, so the chosen index still fits the entries shown even if the history changes while the
  // pop-up runs.
  const std::vector<std::string> entries = HistoryEntries(HistoryId);
  const TPoint left = host->MakeLocal(Link->MakeGlobal({-1, 1}));
  const TPoint right = host->MakeLocal(MakeGlobal({Size.X + 1, 0}));
  // Three entries make a pop-up 5 rows high, two of them border. An empty history still gets one
  // row.
  const int rows = std::clamp(static_cast<int>(entries.size()), 1, PopupRows);
  TRect bounds(left.X, left.Y, right.X, left.Y + rows + 2);
  bounds.Intersect(host->GetExtent());
  if (bounds.B.X - bounds.A.X < 4 || bounds.B.Y - bounds.A.Y < 3) return;
  auto* popup = new THistoryWindow(bounds, entries);
  const uint16_t result = host->ExecView(popup);
  // Read before the delete, since the list goes with its pop-up.
  const int chosen = popup->List->Focused;
  // An empty list can also end with cmOK; the size check then rejects the index.
  const bool picked = result == cmOK && chosen < static_cast<int>(entries.size());
  delete popup;
  if (!picked) return;
  Link->Data = entries[static_cast<size_t>(chosen)];
  Link->SelectAll(true);
  Link->DrawView();
}

void THistory::HandleEvent(TEvent& event) {
  TView::HandleEvent(event);
  if (!Link) return;
  const bool clicked = event.What == evMouseDown;
  const bool downKey = event.What == evKeyDown && event.KeyDown.KeyCode == kbDown &&
                       (Link->State & sfFocused);
  if (clicked || downKey) {
    Link->Select();
    // When the line could not take the focus, no list opens and the event stays unhandled.
    if (!(Link->State & sfFocused)) return;
    ClearEvent(event);
    OpenList();
  } else if (event.What == evBroadcast && event.Message.Command == cmRecordHistory) {
    // The broadcast is not cleared, so other history buttons can record their lines too.
    HistoryAdd(HistoryId, Link->Data);
  }
}
