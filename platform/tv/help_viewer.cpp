/*
 * Shows one help topic in a scrolling view and lets the user select and follow its
 * cross-references. Layout builds CurrentPage from CurrentContext and the view's width; drawing,
 * hit testing and selection then work on that page, shifted by Delta. SelectedLink is an index
 * into the page's links, or -1 for none, so it is set anew whenever the topic changes.
 */
#include "tv/help_viewer.h"

#include <algorithm>

#include "term/keys.h"
#include "tv/draw_buffer.h"
#include "tv/scroll_bar.h"

namespace {

// What a context without a topic shows.
const THelpTopic& NoHelpTopic() {
  static const THelpTopic topic{0, {{true, "No help available in this context."}}, {}};
  return topic;
}

}  // namespace

THelpViewer::THelpViewer(const TRect& bounds, TScrollBar* hScrollBar, TScrollBar* vScrollBar,
                         std::shared_ptr<const THelpFile> file, uint16_t context)
    : TScroller(bounds, hScrollBar, vScrollBar), File(std::move(file)) {
  GrowMode = gfGrowHiX | gfGrowHiY;
  CurrentContext = context;
  Layout();
  SelectFirstShownLink();
}

void THelpViewer::SwitchToTopic(uint16_t context) {
  CurrentContext = context;
  Layout();
  // Back to the top before the selection is made, because SelectFirstShownLink compares page rows
  // with the view's height and ignores Delta.
  ScrollTo(0, 0);
  SelectFirstShownLink();
  DrawView();
}

// A topic opens at its top, its first cross-reference selected when that
// shows on the first page; else none is yet, and Tab selects the first.
void THelpViewer::SelectFirstShownLink() {
  const bool shown = !CurrentPage.Links.empty() && CurrentPage.Links[0].Start.Y < Size.Y;
  SelectedLink = shown ? 0 : -1;
}

void THelpViewer::Layout() {
  // A missing file and an unknown context both end in the same message page.
  const THelpTopic* topic = File ? File->GetTopic(CurrentContext) : nullptr;
  CurrentPage = LayoutHelpTopic(topic ? *topic : NoHelpTopic(), Size.X);
  SetLimit(CurrentPage.Width(), static_cast<int>(CurrentPage.Lines.size()));
}

void THelpViewer::ChangeBounds(const TRect& bounds) {
  // Laid out anew for the new width; the links keep their order, so the
  // selection stays on the same one.
  TScroller::ChangeBounds(bounds);
  // Must follow the base call, since the text is wrapped to the new Size.X.
  Layout();
  DrawView();
}

void THelpViewer::Draw() {
  const uint8_t normal = MapColor(1), link = MapColor(2), selected = MapColor(3);
  for (int y = 0; y < Size.Y; ++y) {
    TDrawBuffer b;
    b.MoveChar(0, ' ', normal, Size.X);
    const size_t line = static_cast<size_t>(Delta.Y + y);
    if (line < CurrentPage.Lines.size()) {
      const std::string& text = CurrentPage.Lines[line];
      // substr throws when its start lies past the end, so a line scrolled out to the left is left
      // blank.
      if (static_cast<size_t>(Delta.X) < text.size()) b.MoveStr(0, text.substr(Delta.X), normal);
      for (size_t i = 0; i < CurrentPage.Links.size(); ++i) {
        const THelpPage::TLink& l = CurrentPage.Links[i];
        if (l.Start.Y != static_cast<int>(line)) continue;
        const uint8_t colour = static_cast<int>(i) == SelectedLink ? selected : link;
        // Recolours only the visible cells: a link at column 10, 6 long, with Delta.X at 12 covers
        // x from -2 to 3, of which 0 to 3 are painted.
        for (int x = l.Start.X - Delta.X; x < l.Start.X - Delta.X + l.Length; ++x)
          if (x >= 0 && x < Size.X) b.PutAttribute(x, colour);
      }
    }
    WriteLine(0, y, Size.X, 1, b);
  }
}

void THelpViewer::SelectLink(int index) {
  SelectedLink = index;
  if (index < 0) return;
  // Scrolled just enough that the selected link is in view.
  const THelpPage::TLink& l = CurrentPage.Links[static_cast<size_t>(index)];
  // With 10 rows shown from row 0, a link on row 14 moves d.Y to 14 - 10 + 1 = 5, making it the
  // bottom row.
  TPoint d = Delta;
  if (l.Start.Y < d.Y) d.Y = l.Start.Y;
  if (l.Start.Y >= d.Y + Size.Y) d.Y = l.Start.Y - Size.Y + 1;
  if (l.Start.X < d.X) d.X = l.Start.X;
  if (l.Start.X + l.Length > d.X + Size.X) d.X = std::max(0, l.Start.X + l.Length - Size.X);
  if (d != Delta) ScrollTo(d.X, d.Y);
  DrawView();
}

void THelpViewer::FollowSelected() {
  if (SelectedLink < 0) return;
  // The target is read out before the switch replaces CurrentPage and the link with it.
  SwitchToTopic(CurrentPage.Links[static_cast<size_t>(SelectedLink)].Target);
}

int THelpViewer::LinkAt(TPoint local) const {
  const TPoint cell = local + Delta;
  for (size_t i = 0; i < CurrentPage.Links.size(); ++i) {
    const THelpPage::TLink& l = CurrentPage.Links[i];
    if (l.Start.Y == cell.Y && cell.X >= l.Start.X && cell.X < l.Start.X + l.Length)
      return static_cast<int>(i);
  }
  return -1;
}

void THelpViewer::HandleEvent(TEvent& event) {
  TScroller::HandleEvent(event);
  const int links = static_cast<int>(CurrentPage.Links.size());
  if (event.What == evKeyDown) {
    switch (event.KeyDown.KeyCode) {
      case kbTab:
        // From -1 this gives 0, the first link; from the last it wraps to 0.
        if (links) SelectLink((SelectedLink + 1) % links);
        break;
      case kbShiftTab:
        // No selection needs its own case: with 3 links, -1 would give 1 instead of 2. Adding
        // links keeps the sum from going negative at link 0.
        if (links) SelectLink(SelectedLink < 0 ? links - 1 : (SelectedLink + links - 1) % links);
        break;
      case kbEnter: FollowSelected(); break;
      // Other keys leave uncleared, so that other views can still use them.
      default: return;
    }
    ClearEvent(event);
  } else if (event.What == evMouseDown) {
    const TPoint local = MakeLocal(event.Mouse.Where);
    const int link = LinkAt(local);
    if (link >= 0) {
      SelectLink(link);
      FollowSelected();
    }
    ClearEvent(event);
  }
}
