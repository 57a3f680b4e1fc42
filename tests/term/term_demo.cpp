// A small program on the real terminal for the end-to-end tests: it fills
// the screen, lists every input event it decodes as a line of text, and
// ends on "q" (or crashes on "!", to show the terminal is given back).
#include <cstdio>
#include <cstdlib>
#include <deque>
#include <string>
#include <unistd.h>

#include "term/linux_terminal.h"

namespace {

std::string Hex(unsigned value, int digits) {
  char text[16];
  std::snprintf(text, sizeof text, "%0*X", digits, value);
  return text;
}

// The resize text takes its numbers from size, which the caller reads from the terminal, and not
// from the event.
std::string Describe(const TInputEvent& event, TTermSize size) {
  const std::string at = " at " + std::to_string(event.Cell.X) + "," + std::to_string(event.Cell.Y);
  switch (event.Kind) {
    case TInputKind::Key:
      return "key " + Hex(event.KeyCode, 4) + " shift " + Hex(event.ShiftState, 2);
    case TInputKind::MouseDown: return "mouse down " + std::to_string(event.Buttons) + at;
    case TInputKind::MouseUp: return "mouse up " + std::to_string(event.Buttons) + at;
    case TInputKind::MouseMove: return "mouse move " + std::to_string(event.Buttons) + at;
    case TInputKind::MouseWheel: return "wheel " + std::to_string(event.WheelDelta) + at;
    case TInputKind::Paste: return "paste [" + event.Text + "]";
    case TInputKind::Resize:
      return "resize " + std::to_string(size.Columns) + "x" + std::to_string(size.Rows);
    case TInputKind::Redraw: return "redraw";
  }
  return "?";
}

// Writes one cell per byte, going right from x, and drops whatever falls past the right or bottom
// edge, so callers may pass text longer than the row. Negative positions are not checked.
void Put(std::vector<TCell>& cells, TTermSize size, int x, int y, const std::string& text,
         uint8_t attr) {
  for (char c : text) {
    if (x >= size.Columns || y >= size.Rows) return;
    cells[static_cast<size_t>(y) * size.Columns + x++] = TCell{static_cast<uint8_t>(c), attr};
  }
}

// Builds the whole frame anew each time, so a dropped or shorter log line leaves nothing behind:
// cells without text show the fill again.
void Draw(TLinuxTerminal& terminal, const std::deque<std::string>& log) {
  const TTermSize size = terminal.Size();
  std::vector<TCell> cells(static_cast<size_t>(size.Columns) * size.Rows, TCell{0xB0, 0x71});
  const std::string title = "term_demo ready  size " + std::to_string(size.Columns) + "x" +
                            std::to_string(size.Rows) + (terminal.KittyKeyboard() ? "  kitty" : "");
  // The added spaces carry the title's attribute to the right edge at any width; Put cuts the
  // surplus.
  Put(cells, size, 0, 0, title + std::string(size.Columns, ' '), 0x1F);
  Put(cells, size, 0, 1, "\xC9\xCD\xCD\xCD\xBB box \xDA\xC4\xBF", 0x1E);
  int y = 2;
  for (const std::string& line : log) Put(cells, size, 0, y++, line, 0x07);
  terminal.Present(cells, 0, 0, false);
}

}  // namespace

int main(int argc, char** argv) {
  auto terminal = TLinuxTerminal::Open();
  if (!terminal) {
    std::fprintf(stderr, "term_demo: not on a terminal\n");
    return 2;
  }
  if (argc >= 3 && std::string(argv[1]) == "--pid-file") {
    if (FILE* file = std::fopen(argv[2], "w")) {
      std::fprintf(file, "%d\n", static_cast<int>(getpid()));
      std::fclose(file);
    }
  }
  std::deque<std::string> log;
  int count = 0;
  Draw(*terminal, log);
  for (;;) {
    std::optional<TInputEvent> event;
    try {
      event = terminal->ReadInput(-1);
    } catch (const TInputEnded& end) {
      terminal.reset();
      EndLikeSignal(end.Signal());
    }
    if (!event) continue;
    if (event->Kind == TInputKind::Key && (event->KeyCode & 0xFF) == 'q') return 0;
    if (event->Kind == TInputKind::Key && (event->KeyCode & 0xFF) == '!') std::abort();
    std::string line(1, '#');
    line += std::to_string(++count);
    line += ' ';
    line += Describe(*event, terminal->Size());
    log.push_back(std::move(line));
    while (log.size() > static_cast<size_t>(std::max(terminal->Size().Rows - 3, 1))) log.pop_front();
    Draw(*terminal, log);
  }
}
