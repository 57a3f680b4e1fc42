#include "shell/graph_app.h"

#include <cstdio>

#include "display/graphics_mode.h"
#include "present/terminal_presenter.h"
#include "resources/hint_status_line.h"
#include "resources/program_codes.h"
#include "shell/app_palettes.h"
#include "shell/graph_recovery.h"
#include "shell/graph_name_view.h"
#include "shell/messages.h"
#include "shell/shell_globals.h"
#include "tv/desktop.h"
#include "tv/dialog.h"
#include "tv/globals.h"
#include "tv/menu_bar.h"

namespace {

// Usable only while a text window is on the desktop.
const TCommandSet& WindowListCommands() {
  static const TCommandSet commands{cmTile, cmCascade, cmCloseAll, cmPrint};
  return commands;
}

bool IsVisibleTileable(const TView* view) {
  return (view->Options & ofTileable) && (view->State & sfVisible);
}

}  // namespace

uint16_t ExecuteResourceDialog(std::string_view key, void* data) {
  std::unique_ptr<TDialog> dialog = ResFile.GetAs<TDialog>(key);
  if (!dialog || !Application) return cmCancel;
  return Application->ExecuteDialog(dialog.release(), data);
}

TGraphApp::TGraphApp(TTerminal& terminal, std::vector<std::string> arguments,
                     TEventSource::TClock clock)
    : TApplication(terminal, clock),
      RecoveryDir(RecoveryDirectory()),
      Arguments(std::move(arguments)),
      Clock(std::move(clock)) {}

TGraphApp::~TGraphApp() { TGraphApp::Done(); }

void TGraphApp::Init() {
  TApplication::Init();
  Graph = CreateGraph();
  FileName.reset();
  Modified = false;
  History.Restart(*Graph);
  ExecuteResourceDialog(rkAboutDialog, nullptr);
  StartGraphics();
  if (!Arguments.empty()) OpenGraph(Arguments.front());
  InsertNameView();
  OfferRecoveredGraphs();
}

// The graphics screen's driver, and what the switch to it needs of the
// desktop; a refused driver is said once, and each graphics command then
// says it again when graphics cannot start.
void TGraphApp::StartGraphics() {
  SetDesktopServices(&GraphicsServices);
  SetGraphicsScreenOpener([this] { return OpenGraphicsScreen(); });
  if (!RegisterGraphicsDriver()) MessageById(sidNoGraphics, nullptr, ErrorBoxFlags);
}

// The presenter the terminal's answers at start-up, the environment and the
// user's choice make best, chosen once; it reads the mouse as the desktop's
// mouse options stand when the graphics screen opens.
std::unique_ptr<TPresenter> TGraphApp::OpenGraphicsScreen() {
  const TPresenterEnvironment environment = ProcessPresenterEnvironment();
  if (!Presenter) Presenter = ChoosePresenter(Terminal().Replies(), environment, PresenterChoice);
  const TMouseSettings mouse{DoubleDelay * TickMs, MouseReverse, Clock};
  return std::make_unique<TTerminalPresenter>(
      Terminal(),
      MakeFrameEncoder(*Presenter, environment, Colours, Terminal().Glyphs(), Terminal().Replies()),
      mouse);
}

void TGraphApp::InsertNameView() {
  NameView = new TGraphNameView(GraphNameBounds(GetExtent()));
  Insert(NameView);
  Message(NameView, evBroadcast, cmGraphNameChanged, FileName.get());
}

void TGraphApp::Done() {
  if (Finished) return;
  CloseGraphics();
  SetGraphicsScreenOpener(nullptr);
  SetDesktopServices(nullptr);
  if (Graph) DisposeGraph(Graph);
  FileName.reset();
  ResFile = TResourceFile();
  NameView = nullptr;
  TApplication::Done();
}

void TGraphApp::InitMenuBar() {
  MenuBar = ResFile.GetAs<TMenuBar>(rkMenuBar).release();
  // The stored bar is 80 columns wide; a wider terminal gets the full row.
  if (MenuBar && MenuBar->Size.X < Size.X) MenuBar->GrowTo(Size.X, MenuBar->Size.Y);
}

void TGraphApp::InitStatusLine() {
  StatusLine = ResFile.GetAs<TStatusLine>(rkStatusLine).release();
  if (!StatusLine) return;
  if (auto* hints = dynamic_cast<THintStatusLine*>(StatusLine)) hints->SetHintStrings(AppStrings.get());
  TRect r = GetExtent();
  r.A.Y = r.B.Y - 1;
  StatusLine->Locate(r);
}

TPalette TGraphApp::GetPalette() const { return GraphAppPalette(AppPalette); }

void TGraphApp::Idle() {
  TApplication::Idle();
  UpdateWindowCommands();
  // The framework tells the views about a changed command set in its idle
  // work; a change made just now is told at once, before the program waits.
  if (CommandSetChanged) TApplication::Idle();
}

void TGraphApp::UpdateWindowCommands() {
  bool textWindow = DeskTop && DeskTop->FirstThat(IsVisibleTileable) != nullptr;
  if (textWindow) EnableCommands(WindowListCommands());
  else DisableCommands(WindowListCommands());
}

void TGraphApp::GetEvent(TEvent& event) {
  TApplication::GetEvent(event);
  if (event.What == evCommand) {
    bool done = false;
    switch (event.Message.Command) {
      case cmHelp: done = ShowHelp(GetHelpCtx()); break;
      case cmHelpContents: done = ShowHelp(hcContentsTopic); break;
      case cmHelpUsing: done = ShowHelp(hcUsingHelpTopic); break;
      default: break;
    }
    if (done) ClearEvent(event);
  }
}

void TGraphApp::FilterEvent(TEvent& event) {
  // Only the left button does anything, anywhere, the status line included.
  // A gesture begun with another button goes whole: its drags, repeats and
  // release too, or an open menu would take the release as a choice.
  switch (event.What) {
    case evMouseDown:
      if (event.Mouse.Buttons == mbLeftButton) return;
      if (!(event.Mouse.Buttons & mbLeftButton)) DroppingMouse = true;
      event.What = evNothing;
      return;
    case evMouseMove:
    case evMouseAuto:
      if (DroppingMouse) event.What = evNothing;
      return;
    case evMouseUp:
      if (!DroppingMouse) return;
      DroppingMouse = event.Mouse.Buttons != 0;
      event.What = evNothing;
      return;
    default: return;
  }
}

void TGraphApp::OutOfMemory() { MessageById(sidOutOfMemory, nullptr, ErrorBoxFlags); }

void TGraphApp::WriteShellMsg() {
  std::fputs("Type EXIT to return to VORNA...\r\n", stdout);
  std::fflush(stdout);
}
