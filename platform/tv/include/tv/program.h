// TProgram and TApplication: the root group that owns the menu bar, the
// desktop and the status line, reads events from the terminal and shows the
// screen. Construct, call Init() once, then Run(), then Done().
#pragma once

#include "term/terminal.h"
#include "tv/event_source.h"
#include "tv/group.h"
#include "tv/screen_buffer.h"

class TDialog;
class TWindow;

class TProgram : public TGroup {
public:
  explicit TProgram(TTerminal& terminal,
                    TEventSource::TClock clock = TEventSource::MonotonicMs);
  ~TProgram() override;

  // Builds the status line, menu bar and desktop through the Init* virtuals
  // (which a derived application overrides) and inserts them.
  void Init();
  // Destroys the views; called by the destructor if not before.
  virtual void Done();
  virtual void Run();

  void GetEvent(TEvent& event) override;
  // Sees every event right after it is read, before the status line gets
  // its keys and clicks; an event made empty here reaches nobody.
  virtual void FilterEvent(TEvent& event) { (void)event; }
  void PutEvent(TEvent& event) override;
  void HandleEvent(TEvent& event) override;
  TPalette GetPalette() const override;
  // A context set on the program itself (a busy state) wins over the
  // contexts of the views inside it.
  uint16_t GetHelpCtx() override;

  // Called whenever no event is waiting: updates the status line and tells
  // the views when the enabled commands changed.
  virtual void Idle();
  virtual void InitMenuBar();
  virtual void InitStatusLine();
  virtual void InitDeskTop();
  virtual void OutOfMemory();

  // A view that could not be made (null) calls OutOfMemory; a view that is
  // not valid is deleted. Returns the view when it may be used.
  TView* ValidView(TView* view);
  TWindow* InsertWindow(TWindow* window);
  // Runs a dialog modally on the desktop with a data record (may be null):
  // data goes in before, comes back unless cancelled; the dialog is deleted.
  uint16_t ExecuteDialog(TDialog* dialog, void* data);

  // Redraws what changed and shows it on the terminal.
  void Present();
  // Hands the terminal over (to a command shell or the graphics screen)
  // and takes it back, showing the whole screen again at its new size.
  void Suspend();
  void Resume();
  TScreenBuffer& Screen() { return ScreenBuf; }
  TEventSource& Events() { return Source; }
  TTerminal& Terminal() { return Term; }

protected:
  TRect ScreenExtent() const { return ScreenBuf.Extent(); }
  void TakeScreenChanges();
  void PlaceFrameViews(const TRect& screen);

  TTerminal& Term;
  TScreenBuffer ScreenBuf;
  TEventSource Source;
  TEvent Pending;
  bool Initialised = false;
  bool Finished = false;
};

class TApplication : public TProgram {
public:
  explicit TApplication(TTerminal& terminal,
                        TEventSource::TClock clock = TEventSource::MonotonicMs);

  void HandleEvent(TEvent& event) override;
  virtual TRect GetTileRect();
  virtual void Tile();
  virtual void Cascade();
  // Hands the terminal to the command interpreter (COMSPEC, else SHELL,
  // else /bin/sh) and takes it back.
  virtual void DosShell();
  virtual void WriteShellMsg();
};
