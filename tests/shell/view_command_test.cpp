// The View command in the application: F7 shows the current graph on the
// terminal, a key brings the desktop back as it was, and the document is
// not changed by looking at it.
#include "shell_test_app.h"
#include "test_files.h"

namespace {

TEST(ViewCommand, ShowsTheGraphAndTheDesktopComesBackAsItWas) {
  TMemoryTerminal term;
  TShellTestApp app(term, {ExamplePath("weighted.grf").string()});
  std::string desktop;
  size_t sentBefore = 0;
  app.Script({[&] { app.Key(kbEnter); },
              [&] {
                desktop = Screen(term);
                sentBefore = term.RawOutput().size();
                app.Key(kbF7);
                app.Key(kbSpace);  // read by the graphics screen, not the desktop
              },
              [&] {
                EXPECT_EQ(Screen(term), desktop);
                const std::string sent = term.RawOutput().substr(sentBefore);
                // The blocks presenter on a terminal it knows nothing of:
                // quadrant glyphs, and the weights as text.
                EXPECT_NE(sent.find("\xe2\x96"), std::string::npos);
                EXPECT_NE(sent.find("15"), std::string::npos);
                EXPECT_TRUE(term.RestoreExtra().empty()) << "no picture left to remove";
              }});
  EXPECT_FALSE(app.Modified);
}

TEST(ViewCommand, AGraphWithoutPositionsGetsThemWithoutBeingModified) {
  TMemoryTerminal term;
  TShellTestApp app(term);
  app.Script({[&] { app.Key(kbEnter); },
              [&] {
                app.Graph->NodeCount = 3;
                app.Key(kbF7);
                app.Key(kbEsc);
              },
              [&] { EXPECT_TRUE(Shows(term, "F7 View")); }});
  ASSERT_TRUE(app.Graph->NodeX && app.Graph->NodeY);
  EXPECT_EQ((*app.Graph->NodeX)[3], 441);
  EXPECT_FALSE(app.Modified);
}

}  // namespace
