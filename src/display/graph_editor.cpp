#include "display/graph_editor.h"

#include <new>
#include <optional>

#include "bgi/graphics.h"
#include "display/editor_operations.h"
#include "display/editor_screen.h"
#include "display/graph_drawing.h"
#include "display/graphics_mode.h"
#include "editor.h"
#include "term/keys.h"

namespace {

constexpr uint8_t Esc = KeyCharCode(kbEsc);

void DrawScreen() {
  SetLineStyle(SolidLn, 0, NormWidth);
  SetTextStyle(DefaultFont, HorizDir, 1);
  SetTextJustify(LeftText, TopText);
  DrawHelpPanel();
  DrawEditorFrame();
  ViewDrawArea();
}

// The record as the editor found it, given back when nothing changed;
// none when memory ran out for it.
std::optional<TGraphInput> Entered(const TGraph& graph) {
  try {
    return InputOf(graph);
  } catch (const std::bad_alloc&) {
    return std::nullopt;
  }
}

// While the editor runs Ctrl+Z is its undo key, not the stop key.
class TStopKeyTaken {
 public:
  explicit TStopKeyTaken(TPresenter& screen) : Screen(screen) { Screen.SetStopKeyAsKey(true); }
  ~TStopKeyTaken() { Screen.SetStopKeyAsKey(false); }
  TStopKeyTaken(const TStopKeyTaken&) = delete;
  TStopKeyTaken& operator=(const TStopKeyTaken&) = delete;

 private:
  TPresenter& Screen;
};

}  // namespace

void DrawPending(TEditor& editor) {
  if (!editor.Redraw) return;
  DrawGraph(editor.Graph, editor.Current, editor.Start, nullptr);
  editor.Redraw = false;
}

namespace {

// The cursor is drawn before each event and erased after it, so it is
// never part of what a command draws. The graph is drawn only once the
// events are caught up: a held key or a quick drag then costs one drawing,
// not one per repeat or motion. While the editor runs the mouse is read
// moving without a button too, so that the cursor follows it.
void RunEditor(TPresenter* screen, TGraph& graph, TEditHistory& history) {
  const TStopKeyTaken stopKey(*screen);
  DrawScreen();
  TEditor editor{graph, history};
  StartSteps(editor);
  screen->ReportMotion(true);
  while (true) {
    if (!screen->EventWaiting()) DrawPending(editor);
    DrawCursor(editor.Cursor);
    const TScreenEvent event = ReadScreenEvent(*screen);
    DrawCursor(editor.Cursor);
    if (event.IsKey() && !event.Key.Extended && event.Key.Code == Esc) break;
    if (event.IsKey()) {
      EndDrag(editor);
      HandleEditorKey(editor, event.Key);
    } else {
      HandleEditorMouse(editor, event.Mouse);
    }
  }
  screen->ReportMotion(false);
  EndAllSteps(editor);
}

}  // namespace

// The graph is left as editing leaves it however the editor ends: also when
// the program ends from inside it (its input gone), so that what the user
// drew is the document's as it would be after Esc.
void EditGraph(TGraph& graph, TEditHistory& history) {
  TPresenter* screen = GraphicsScreen();
  if (screen == nullptr) return;
  const std::optional<TGraphInput> entered = Entered(graph);
  if (!PrepareEditing(graph)) return;
  try {
    RunEditor(screen, graph, history);
  } catch (...) {
    LeaveEditing(graph, entered ? &*entered : nullptr, history.Saved());
    throw;
  }
  LeaveEditing(graph, entered ? &*entered : nullptr, history.Saved());
}

void EditGraph(TGraph& graph) {
  TEditHistory history;
  EditGraph(graph, history);
}

bool EditCommand(TGraph& graph, TEditHistory& history) {
  if (!EnterGraphics()) return false;
  EditGraph(graph, history);
  ClearResults(graph);
  LeaveGraphics();
  return true;
}

bool EditCommand(TGraph& graph) {
  TEditHistory history;
  return EditCommand(graph, history);
}
