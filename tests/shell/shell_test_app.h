// The application under test: a TGraphApp over an in-memory terminal, with
// the program's compiled resources, a clock the test moves, and a script of
// steps run whenever the program waits for input with none left.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "shell/graph_app.h"
#include "term/keys.h"
#include "term/memory_terminal.h"
#include "test_support/memory_input.h"
#include "test_support/screen_text.h"
#include "test_support/step_script.h"

// Opens the program's compiled resources as the program does at start.
void PrepareTestProgram();

class TShellTestApp : public TGraphApp {
public:
  // Opens the program's resources first, as the program does before it
  // builds its application (Done closes them again).
  explicit TShellTestApp(TMemoryTerminal& terminal, std::vector<std::string> arguments = {})
      : TGraphApp(terminal, std::move(arguments), [this] { return NowMs; }), Term(terminal) {
    PrepareTestProgram();
    RecoveryDir.clear();  // the user's kept graphs are none of a test's business
  }

  // Runs the steps from the start of Init to the end of Run. When they are
  // done, a modal view still open is a failure and is cancelled; then the
  // program quits.
  void Script(std::vector<std::function<void()>> steps);
  // The same until the terminal's input ends for good (a step ends it):
  // how it ended, from wherever the program was waiting; nothing when the
  // program quit instead.
  std::optional<TInputEnded> ScriptUntilInputEnds(std::vector<std::function<void()>> steps);

  void Idle() override;
  // Counts the key events the views read, to tell typed text from pasted.
  void GetEvent(TEvent& event) override;

  void Key(uint16_t keyCode, uint8_t shift = 0) { Term.PushKey(keyCode, shift); }
  // Each character of the text as a key of its own, as typed.
  void Type(const std::string& text) {
    for (char c : text) Key(static_cast<uint8_t>(c));
  }
  void Mouse(TInputKind kind, int x, int y, uint8_t buttons) {
    PushMouse(Term, kind, x, y, buttons);
  }
  void Click(int x, int y, uint8_t buttons = MouseButtonLeft) { PushClick(Term, x, y, buttons); }

  // Wraps text in the marks of a bracketed paste and feeds it to the
  // terminal's decoder, as a terminal sends a paste.
  void Paste(const std::string& text);

  TMemoryTerminal& Term;
  uint64_t NowMs = 1000;
  int KeysRead = 0;

private:
  TStepScript Steps;
};

// The whole screen as text, and a rectangle of it: each row followed by a
// newline, the whole starting with a newline so that expected screens can
// start on a line of their own.
std::string Screen(const TMemoryTerminal& terminal);
std::string ScreenRegion(const TMemoryTerminal& terminal, int x, int y, int w, int h);
// A screen line without its trailing blanks.
std::string TrimRight(std::string line);
// Whether the text stands anywhere on the screen.
bool Shows(const TMemoryTerminal& terminal, const std::string& text);

// One way of ending a dialog (a button, Enter, Esc, the close icon), and
// whether the dialog keeps what was changed in it.
struct TDialogEnding {
  const char* Name;
  bool Keeps;
  void (*End)(TShellTestApp& app);
};

inline void PrintTo(const TDialogEnding& ending, std::ostream* out) { *out << ending.Name; }
