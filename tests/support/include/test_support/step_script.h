// The steps of a test, run inside the program's own loop: one step each
// time the program waits for input with none left, so that each step sees
// what the one before it did.
#pragma once

#include <deque>
#include <functional>
#include <vector>

#include "term/memory_terminal.h"
#include "tv/program.h"

class TStepScript {
 public:
  void Assign(std::vector<std::function<void()>> steps);
  // For the application's Idle, once the terminal's input is used up: runs
  // the next step. When the steps are done, a modal view still open is a
  // failure and is cancelled; then the application quits.
  void Next(TApplication& application, TMemoryTerminal& terminal);

 private:
  std::deque<std::function<void()>> Steps;
  int CancelTries = 0;
};
