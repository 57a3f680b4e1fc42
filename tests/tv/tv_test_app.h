// A small application for the framework's tests: a menu bar, a status line
// with hints, a desktop, an in-memory terminal, a clock the test moves, and
// a script of steps run whenever the program waits for input.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "term/keys.h"
#include "term/memory_terminal.h"
#include "test_support/memory_input.h"
#include "test_support/screen_text.h"
#include "test_support/step_script.h"
#include "tv/desktop.h"
#include "tv/globals.h"
#include "tv/menu_bar.h"
#include "tv/program.h"
#include "tv/status_line.h"

constexpr uint16_t cmTestPrint = 101;
constexpr uint16_t cmTestMessage = 1000;

class THintLine : public TStatusLine {
public:
  using TStatusLine::TStatusLine;
  std::string Hint(uint16_t helpCtx) override {
    static const std::map<uint16_t, std::string> hints = {
        {1100, "File management commands"}, {1101, "Open a file"},
        {1102, "Print the file"},           {0xFF08, "Exit this program"},
        {1400, "Window commands"},          {0xFF20, "Tile the windows"},
        {2000, "A dialog"}};
    auto it = hints.find(helpCtx);
    return it == hints.end() ? std::string() : it->second;
  }
};

class TTestApp : public TApplication {
public:
  explicit TTestApp(TMemoryTerminal& terminal)
      : TApplication(terminal, [this] { return NowMs; }), Term(terminal) {
    Init();
  }

  void InitMenuBar() override {
    TRect r = GetExtent();
    r.B.Y = 1;
    MenuBar = new TMenuBar(
        r, NewMenu({
               NewSubMenu("~F~ile", 1100,
                          {NewItem("~O~pen...", "F3", kbF3, cmOpen, 1101),
                           NewItem("~P~rint", "F9", kbF9, cmTestPrint, 1102), NewLine(),
                           NewItem("E~x~it", "Alt+X", kbAltX, cmQuit, 0xFF08)}),
               NewSubMenu("~W~indow", 1400,
                          {NewItem("~T~ile", "", 0, cmTile, 0xFF20),
                           NewItem("~S~ize/Move", "Ctrl+F5", kbCtrlF5, cmResize, 0xFF23),
                           NewItem("~Z~oom", "F5", kbF5, cmZoom, 0xFF24),
                           NewItem("~C~lose", "Alt+F3", kbAltF3, cmClose, 0xFF27)}),
           }));
  }

  void InitStatusLine() override {
    TRect r = GetExtent();
    r.A.Y = r.B.Y - 1;
    StatusLine = new THintLine(
        r, {TStatusDef(0, 999,
                       {{"~F1~ Help", kbF1, cmHelp},
                        {"~F3~ Open", kbF3, cmOpen},
                        {"", kbAltX, cmQuit},
                        {"", kbF10, cmMenu},
                        {"", kbAltF3, cmClose},
                        {"", kbF5, cmZoom},
                        {"", kbCtrlF5, cmResize},
                        {"", kbF6, cmNext},
                        {"", kbShiftF6, cmPrev}}),
            TStatusDef(1000, 0xFFFF, {{"~F1~ Help", kbF1, cmHelp}})});
  }

  void HandleEvent(TEvent& event) override {
    TApplication::HandleEvent(event);
    if (event.What == evCommand) {
      Commands.push_back(event.Message.Command);
      if (event.Message.Command == cmTestMessage) LastMessageResult = RunMessage();
      ClearEvent(event);
    }
  }

  void OutOfMemory() override { ++OutOfMemoryCalls; }

  // Runs the next step each time the program waits with no input left;
  // when the steps are done, open modal views are cancelled (a failure)
  // and the program quits.
  void Idle() override {
    TApplication::Idle();
    if (!Term.InputEmpty()) return;
    Present();
    Steps.Next(*this, Term);
  }

  void Script(std::vector<std::function<void()>> steps) {
    Steps.Assign(std::move(steps));
    Run();
  }

  // Keys and mouse actions for the steps.
  void Key(uint16_t keyCode, uint8_t shift = 0) { Term.PushKey(keyCode, shift); }
  void Mouse(TInputKind kind, int x, int y, uint8_t buttons) {
    PushMouse(Term, kind, x, y, buttons);
  }
  void Click(int x, int y) { PushClick(Term, x, y, mbLeftButton); }
  void Drag(int x0, int y0, int x1, int y1) {
    Mouse(TInputKind::MouseDown, x0, y0, mbLeftButton);
    Mouse(TInputKind::MouseMove, x1, y1, mbLeftButton);
    Mouse(TInputKind::MouseUp, x1, y1, 0);
  }

  // A rectangle of the presented screen, one line per row.
  std::string Region(int x, int y, int w, int h) const {
    std::string out;
    for (int row = y; row < y + h; ++row) out += LineSlice(Term.Line(row), x, w) + '\n';
    return out;
  }

  std::function<uint16_t()> RunMessage = [] { return uint16_t{0}; };
  uint16_t LastMessageResult = 0;
  TMemoryTerminal& Term;
  uint64_t NowMs = 1000;
  TStepScript Steps;
  std::vector<uint16_t> Commands;
  int OutOfMemoryCalls = 0;
};
