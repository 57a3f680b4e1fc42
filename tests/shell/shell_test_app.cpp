#include "shell_test_app.h"

#include "shell/desktop_main.h"
#include "shell/program_start.h"

void TShellTestApp::Script(std::vector<std::function<void()>> steps) {
  Steps.Assign(std::move(steps));
  Init();
  Run();
}

std::optional<TInputEnded> TShellTestApp::ScriptUntilInputEnds(
    std::vector<std::function<void()>> steps) {
  Steps.Assign(std::move(steps));
  return RunUntilInputEnds(*this);
}

void TShellTestApp::Idle() {
  TGraphApp::Idle();
  if (!Term.InputEmpty()) return;
  Present();
  Steps.Next(*this, Term);
}

void TShellTestApp::GetEvent(TEvent& event) {
  TGraphApp::GetEvent(event);
  if (event.What == evKeyDown) ++KeysRead;
}

void TShellTestApp::Paste(const std::string& text) {
  Term.FeedBytes("\x1b[200~" + text + "\x1b[201~");
}

void PrepareTestProgram() {
  ASSERT_TRUE(PrepareProgram(VORNA_PATH)) << "the resources of " << VORNA_PATH;
}

std::string Screen(const TMemoryTerminal& terminal) {
  std::string screen(1, '\n');
  screen += terminal.Text();
  return screen;
}

std::string ScreenRegion(const TMemoryTerminal& terminal, int x, int y, int w, int h) {
  std::string out = "\n";
  for (int row = y; row < y + h; ++row) out += LineSlice(terminal.Line(row), x, w) + "\n";
  return out;
}

std::string TrimRight(std::string line) {
  // For a line of blanks only, find_last_not_of gives npos, and npos + 1 wraps to 0, so everything
  // is erased.
  line.erase(line.find_last_not_of(' ') + 1);
  return line;
}

bool Shows(const TMemoryTerminal& terminal, const std::string& text) {
  return terminal.Text().find(text) != std::string::npos;
}
