#include "shell_test_app.h"

#include "shell/program_start.h"
#include "tv/globals.h"

void TShellTestApp::Script(std::vector<std::function<void()>> steps) {
  Steps.assign(steps.begin(), steps.end());
  Init();
  Run();
}

void TShellTestApp::Idle() {
  TGraphApp::Idle();
  if (!Term.InputEmpty()) return;
  Present();
  if (!Steps.empty()) {
    auto step = std::move(Steps.front());
    Steps.pop_front();
    step();
    return;
  }
  if (TheTopView && TheTopView != this) {
    if (!LeftOpen) ADD_FAILURE() << "a modal view was still open when the script ended";
    LeftOpen = true;
    TheTopView->EndModal(cmCancel);
    Key(kbEsc);
    return;
  }
  EndModal(cmQuit);
}

void TShellTestApp::GetEvent(TEvent& event) {
  TGraphApp::GetEvent(event);
  if (event.What == evKeyDown) ++KeysRead;
}

void TShellTestApp::Paste(const std::string& text) {
  Term.FeedBytes("\x1b[200~" + text + "\x1b[201~");
}

void TShellTestApp::Mouse(TInputKind kind, int x, int y, uint8_t buttons) {
  TInputEvent event;
  event.Kind = kind;
  event.Cell.X = x;
  event.Cell.Y = y;
  event.Buttons = buttons;
  Term.PushEvent(event);
}

void TShellTestApp::Click(int x, int y, uint8_t buttons) {
  Mouse(TInputKind::MouseDown, x, y, buttons);
  Mouse(TInputKind::MouseUp, x, y, 0);
}

void PrepareTestProgram() {
  ASSERT_TRUE(PrepareProgram(VORNA_PATH)) << "the resources of " << VORNA_PATH;
}

std::string LineSlice(const std::string& line, int x, int w) {
  std::string out;
  int column = 0;
  for (size_t i = 0; i < line.size();) {
    size_t length = 1;
    auto c = static_cast<unsigned char>(line[i]);
    if (c >= 0xF0) length = 4;
    else if (c >= 0xE0) length = 3;
    else if (c >= 0xC0) length = 2;
    if (column >= x && column < x + w) out += line.substr(i, length);
    ++column;
    i += length;
  }
  return out;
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
  line.erase(line.find_last_not_of(' ') + 1);
  return line;
}
