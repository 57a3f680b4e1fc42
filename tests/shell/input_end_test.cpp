// The program ends wherever it waits for input once the terminal's input
// ends for good (its end, a failed read, a hang-up): on the desktop, in a
// dialog, a menu, help, the keyboard move of a window, View, the editor and
// its number box. Each case reaches its state, ends the input there, and
// finds the program gone from the first read that met the end, leaving
// what the state leaves.
#include <optional>
#include <ostream>

#include "shell_test_app.h"
#include "test_files.h"
#include "test_support/test_names.h"
#include "tv/dialog.h"
#include "tv/globals.h"
#include "tv/help_window.h"
#include "tv/menu_view.h"

namespace {

struct TWaitingState {
  const char* Name;
  // The keys after the About box that bring the program into the state.
  std::vector<uint16_t> Keys;
  // Where the state is one of the desktop's: whether its view is the one
  // in use; the graphics screen's states read the keys and the end as one.
  bool (*Reached)(TShellTestApp& app);
  // What the document holds once the program has ended there.
  void (*Check)(TShellTestApp& app, const std::string& sent);
};


bool OnTheDesktop(TShellTestApp&) { return TheTopView == nullptr; }
bool InADialog(TShellTestApp&) { return dynamic_cast<TDialog*>(TheTopView) != nullptr; }
bool InAMenu(TShellTestApp&) { return dynamic_cast<TMenuView*>(TheTopView) != nullptr; }
bool InHelp(TShellTestApp&) { return dynamic_cast<THelpWindow*>(TheTopView) != nullptr; }
bool MovingAWindow(TShellTestApp& app) {
  return InHelp(app) && (TheTopView->State & sfDragging);
}

void Unchanged(TShellTestApp& app, const std::string&) {
  EXPECT_FALSE(app.Modified);
  EXPECT_EQ(app.Graph->NodeCount, 7);
}

// The blocks presenter sends the weights as text.
void PictureSent(TShellTestApp& app, const std::string& sent) {
  EXPECT_NE(sent.find("15"), std::string::npos) << "the picture was shown";
  Unchanged(app, sent);
}

// The node put in by Ins is the document's, as after Esc.
void NodeAdded(TShellTestApp& app, const std::string&) {
  EXPECT_TRUE(app.Modified);
  EXPECT_EQ(app.Graph->NodeCount, 8);
}

// The first box kept 42 with Enter; the second one, ended while 7 was
// typed into it, kept nothing.
void WeightTyped(TShellTestApp& app, const std::string&) {
  EXPECT_TRUE(app.Modified);
  ASSERT_EQ(app.Graph->NodeCount, 8);
  ASSERT_TRUE(app.Graph->NodeWeights);
  EXPECT_EQ((*app.Graph->NodeWeights)[8], 42);
}

const TWaitingState States[] = {
    {"Desktop", {}, OnTheDesktop, Unchanged},
    {"Dialog", {kbF3}, InADialog, Unchanged},
    {"Menu", {kbF10}, InAMenu, Unchanged},
    {"Help", {kbF1}, InHelp, Unchanged},
    {"KeyboardMove", {kbF1, kbCtrlF5, kbLeft}, MovingAWindow, Unchanged},
    {"View", {kbF7}, nullptr, PictureSent},
    {"Editor", {kbF4, kbIns}, nullptr, NodeAdded},
    {"NumberBox", {kbF4, kbIns, 'C', '4', '2', kbEnter, 'C', '7'}, nullptr, WeightTyped},
};

struct TEndCase {
  TWaitingState State;
  TInputEnd How;
};

void PrintTo(const TEndCase& c, std::ostream* out) {
  *out << c.State.Name << "_" << InputEndName(c.How);
}

class InputEndsIn : public testing::TestWithParam<TEndCase> {};

TEST_P(InputEndsIn, EndsTheProgramThereAtTheFirstReadThatMeetsIt) {
  const TEndCase& c = GetParam();
  TMemoryTerminal term;
  TShellTestApp app(term, {ExamplePath("weighted.grf").string()});
  size_t before = 0;
  bool reached = false;
  std::vector<std::function<void()>> steps = {[&] { app.Key(kbEnter); }};
  if (c.State.Reached) {
    for (uint16_t key : c.State.Keys) steps.push_back([&app, key] { app.Key(key); });
    steps.push_back([&] {
      reached = c.State.Reached(app);
      term.EndInput(c.How);
    });
  } else {
    steps.push_back([&] {
      before = term.RawOutput().size();
      for (uint16_t key : c.State.Keys) app.Key(key);
      term.EndInput(c.How);
      reached = true;
    });
  }
  const std::optional<TInputEnded> end = app.ScriptUntilInputEnds(steps);
  EXPECT_TRUE(reached) << "the state was never reached";
  ASSERT_TRUE(end) << "the program quit instead";
  EXPECT_EQ(end->How, c.How);
  EXPECT_EQ(term.EndsRead(), 1) << "a read went on after the end";
  c.State.Check(app, term.RawOutput().substr(before));
}

std::vector<TEndCase> EndCases() {
  std::vector<TEndCase> cases;
  for (const TWaitingState& state : States)
    for (TInputEnd how : {TInputEnd::EndOfFile, TInputEnd::ReadError, TInputEnd::HangUp})
      cases.push_back({state, how});
  return cases;
}

INSTANTIATE_TEST_SUITE_P(States, InputEndsIn, testing::ValuesIn(EndCases()), TPrintedName());

}  // namespace
