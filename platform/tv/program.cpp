/*
 * Ties the terminal, the screen buffer and the view tree together as the root of the program. Init
 * creates and inserts the desktop, status line and menu bar, and Done takes them down once.
 * GetEvent is the centre of the loop: it hands out events, runs Idle, applies screen changes and
 * presents a frame when nothing is waiting. Windows and dialogs passed in become the program's to
 * delete.
 */
#include "tv/program.h"

#include "tv/desktop.h"
#include "tv/dialog.h"
#include "tv/globals.h"
#include "tv/menu_bar.h"
#include "tv/palettes.h"
#include "tv/status_line.h"
#include "tv/window.h"

namespace {
TRect TermExtent(TTerminal& terminal) {
  TTermSize size = terminal.Size();
  return TRect(0, 0, std::max(0, size.Columns), std::max(0, size.Rows));
}

// Commands that only make sense while a window is selected.
TCommandSet WindowCommands() { return {cmZoom, cmClose, cmResize, cmNext, cmPrev}; }
}  // namespace

TProgram::TProgram(TTerminal& terminal, TEventSource::TClock clock)
    : TGroup(TermExtent(terminal)),
      Term(terminal),
      ScreenBuf(Size.X, Size.Y),
      Source(terminal, std::move(clock)) {
  Application = this;
  Buffer = &ScreenBuf;
  State = sfVisible | sfSelected | sfFocused | sfModal | sfExposed;
  Options = 0;
  TCommandSet commands = TCommandSet::All();
  commands.Disable(WindowCommands());
  SetCommands(commands);
  // Makes the first Idle broadcast the command set, so that views can match their state to it.
  CommandSetChanged = true;
}

TProgram::~TProgram() { TProgram::Done(); }

void TProgram::Init() {
  if (Initialised) return;
  Initialised = true;
  InitStatusLine();
  InitMenuBar();
  InitDeskTop();
  // A derived class may leave any of the three pointers null, and it is then skipped.
  if (DeskTop) Insert(static_cast<TView*>(DeskTop));
  if (StatusLine) Insert(static_cast<TView*>(StatusLine));
  if (MenuBar) Insert(static_cast<TView*>(MenuBar));
}

void TProgram::Done() {
  if (Finished) return;
  Finished = true;
  DestroyDeferredViews();
  // Works on a copy of the list, since destroying views changes the original while it is being
  // walked.
  for (TView* v : std::vector<TView*>(Views())) Destroy(v);
  DeskTop = nullptr;
  MenuBar = nullptr;
  StatusLine = nullptr;
  TheTopView = nullptr;
  if (Application == this) Application = nullptr;
}

void TProgram::Run() { Execute(); }

void TProgram::InitStatusLine() {
  TRect r = ScreenExtent();
  r.A.Y = r.B.Y - 1;
  StatusLine = new TStatusLine(r, {TStatusDef(0, 0xFFFF, {})});
}

void TProgram::InitMenuBar() {
  TRect r = ScreenExtent();
  r.B.Y = r.A.Y + 1;
  MenuBar = new TMenuBar(r, std::make_unique<TMenu>());
}

void TProgram::InitDeskTop() {
  TRect r = ScreenExtent();
  r.A.Y += 1;
  r.B.Y -= 1;
  DeskTop = new TDeskTop(r);
}

void TProgram::OutOfMemory() {}

TPalette TProgram::GetPalette() const { return StandardAppPalette(AppPalette); }

uint16_t TProgram::GetHelpCtx() {
  if (HelpCtx != hcNoContext) return HelpCtx;
  return TGroup::GetHelpCtx();
}

// The buffer is resized before the views, so they never draw into one of the old size. Each flag
// is cleared before its work is done.
void TProgram::TakeScreenChanges() {
  if (Source.ResizePending) {
    Source.ResizePending = false;
    TRect r = TermExtent(Term);
    ScreenBuf.Resize(r.B.X, r.B.Y);
    ChangeBounds(r);
    PlaceFrameViews(r);
  }
  if (Source.RedrawPending) {
    Source.RedrawPending = false;
    ScreenBuf.Dirty = true;
  }
}

// The bar, the line and the desktop take their rows from the screen itself:
// grown by each change alone, they would keep for ever what a screen too
// small for them had cut off.
void TProgram::PlaceFrameViews(const TRect& screen) {
  const int top = MenuBar ? 1 : 0;
  // On 25 rows the desktop gets rows 1 to 23 and the status line row 24. On a single row bottom is
  // held at 1, which leaves the desktop empty instead of negative in height.
  const int bottom = std::max(top, StatusLine ? screen.B.Y - 1 : screen.B.Y);
  if (MenuBar) static_cast<TView*>(MenuBar)->ChangeBounds(TRect(0, 0, screen.B.X, 1));
  if (StatusLine)
    static_cast<TView*>(StatusLine)->ChangeBounds(TRect(0, bottom, screen.B.X, bottom + 1));
  if (DeskTop) static_cast<TView*>(DeskTop)->ChangeBounds(TRect(0, top, screen.B.X, bottom));
}

void TProgram::Present() {
  if (!ScreenBuf.Dirty) return;
  Redraw();
  Term.Present(ScreenBuf.Data(), ScreenBuf.CursorPos.X, ScreenBuf.CursorPos.Y,
               ScreenBuf.CursorVisible);
}

void TProgram::Suspend() { Term.Suspend(); }

void TProgram::Resume() {
  Term.Resume();
  // The terminal may have changed size while suspended, so its size is read again as if a resize
  // had arrived.
  Source.ResizePending = true;
  TakeScreenChanges();
  ScreenBuf.Dirty = true;
  Present();
}

// Tries the event put back first, then Read(0), then whatever Idle may have posted. Only when all
// are empty is the frame presented and Read(-1) called, so input already waiting is handled before
// any drawing.
void TProgram::GetEvent(TEvent& event) {
  DestroyDeferredViews();
  if (Pending.What != evNothing) {
    event = Pending;
    Pending.What = evNothing;
  } else {
    event = Source.Read(0);
    TakeScreenChanges();
    if (event.What == evNothing) {
      Idle();
      if (Pending.What != evNothing) {
        event = Pending;
        Pending.What = evNothing;
      } else {
        Present();
        event = Source.Read(-1);
        TakeScreenChanges();
      }
    }
  }
  FilterEvent(event);
  if (!StatusLine || event.What == evNothing) return;
  auto* status = static_cast<TView*>(StatusLine);
  bool toStatus = (event.What & evKeyDown) != 0;
  if (event.What & evMouseDown)
    toStatus = FirstThat([&](TView* v) { return v->ContainsMouse(event); }) == status;
  if (toStatus) {
    // Keys typed ahead meet the line of the view that reads them now. Not
    // shown yet: the view is half way through its change (a menu box closed,
    // the next one not open), and the frame after the event shows it whole.
    StatusLine->Update(false);
    status->HandleEvent(event);
  }
}

// There is a single slot: a second event put before the next GetEvent replaces the first.
void TProgram::PutEvent(TEvent& event) { Pending = event; }

void TProgram::HandleEvent(TEvent& event) {
  if (event.What == evKeyDown) {
    char c = GetAltChar(event.KeyDown.KeyCode);
    if (c >= '1' && c <= '9' && DeskTop) {
      // The window number travels as the pointer value itself, 3 for Alt+3, and must not be
      // dereferenced.
      auto number = reinterpret_cast<void*>(static_cast<intptr_t>(c - '0'));
      if (Message(static_cast<TView*>(DeskTop), evBroadcast, cmSelectWindowNum, number))
        ClearEvent(event);
    }
  }
  TGroup::HandleEvent(event);
  if (event.What == evCommand && event.Message.Command == cmQuit) {
    EndModal(cmQuit);
    ClearEvent(event);
  }
}

void TProgram::Idle() {
  if (StatusLine) StatusLine->Update();
  if (CommandSetChanged) {
    // Cleared before the broadcast, so a change made by one of its receivers is announced at the
    // next Idle.
    CommandSetChanged = false;
    Message(this, evBroadcast, cmCommandSetChanged, nullptr);
  }
}

// Deletes a view that fails its check, so after a null result the caller must not touch the
// pointer it passed.
TView* TProgram::ValidView(TView* view) {
  if (!view) {
    OutOfMemory();
    return nullptr;
  }
  if (!view->Valid(cmValid)) {
    delete view;
    return nullptr;
  }
  return view;
}

// Takes the window over in every case; on a null result it has already been deleted.
TWindow* TProgram::InsertWindow(TWindow* window) {
  if (!ValidView(window)) return nullptr;
  if (!DeskTop) {
    delete window;
    return nullptr;
  }
  DeskTop->Insert(window);
  return window;
}

uint16_t TProgram::ExecuteDialog(TDialog* dialog, void* data) {
  if (!ValidView(dialog)) return cmCancel;
  if (data) dialog->SetData(data);
  TGroup* host = DeskTop ? static_cast<TGroup*>(DeskTop) : this;
  uint16_t result = host->ExecView(dialog);
  // The data is written back unless the dialog was cancelled, so cancelling leaves the caller's
  // values as they were.
  if (result != cmCancel && data) dialog->GetData(data);
  delete dialog;
  return result;
}
