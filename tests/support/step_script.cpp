#include "test_support/step_script.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>

#include "term/keys.h"
#include "tv/commands.h"
#include "tv/globals.h"

void TStepScript::Assign(std::vector<std::function<void()>> steps) {
  Steps.assign(steps.begin(), steps.end());
}

void TStepScript::Next(TApplication& application, TMemoryTerminal& terminal) {
  if (!Steps.empty()) {
    auto step = std::move(Steps.front());
    Steps.pop_front();
    step();
    return;
  }
  if (TheTopView && TheTopView != &application) {
    // Menus end on Esc rather than EndModal; a view that ignores both
    // would spin here for ever, so the run is stopped instead.
    if (CancelTries++ == 0) ADD_FAILURE() << "a modal view was still open when the script ended";
    if (CancelTries > 100) {
      std::fprintf(stderr, "a modal view would not close\n");
      std::abort();
    }
    TheTopView->EndModal(cmCancel);
    terminal.PushKey(kbEsc);
    return;
  }
  application.EndModal(cmQuit);
}
