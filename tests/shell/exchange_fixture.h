// The fixture of Import graph and Export graph: the application in a
// scratch directory that holds old.grf (the weighted example), the File
// menu's entries by their hot letters, the steps typed into the dialogs,
// and the document compared with the graph it was opened as.
#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "graph/graph_file.h"
#include "graph/graph_input.h"
#include "shell_test_app.h"
#include "test_support/files.h"
#include "test_support/letter_graph.h"
#include "tv/globals.h"
#include "tv/history.h"

// The format dialogs, centred on the 80 x 25 screen's desktop.
constexpr int FormatX = 22, ImportY = 6, ExportY = 6, FormatWidth = 36;

class ExchangeCommands : public ::testing::Test {
protected:
  void SetUp() override {
    ClearHistory();
    Before = std::filesystem::current_path();
    std::filesystem::current_path(Dir.Path());
    std::filesystem::copy_file(ExamplePath("weighted.grf"), Dir.File("old.grf"));
  }
  void TearDown() override { std::filesystem::current_path(Before); }

  // The application over old.grf, or over no graph.
  TShellTestApp& Start(bool withGraph = true) {
    std::vector<std::string> arguments;
    if (withGraph) arguments.push_back("old.grf");
    App = std::make_unique<TShellTestApp>(Term, arguments);
    return *App;
  }
  // The steps after the About box, then a last one that notes whether
  // anything is still open.
  void Run(std::vector<std::function<void()>> steps) {
    steps.insert(steps.begin(), [this] { App->Key(kbEnter); });
    steps.push_back([this] { LeftOpen = TheTopView != nullptr && TheTopView != App.get(); });
    App->Script(steps);
  }
  std::function<void()> Keys(std::vector<uint16_t> keys) {
    return [this, keys] {
      for (uint16_t key : keys) App->Key(key);
    };
  }
  std::function<void()> TypeLine(const std::string& text) {
    return [this, text] {
      App->Type(text);
      App->Key(kbEnter);
    };
  }
  std::function<void()> Note(std::string& screen) {
    return [this, &screen] { screen = Screen(Term); };
  }
  std::function<void()> OpenImport() { return Keys({kbAltF, 'i'}); }
  std::function<void()> OpenExport() { return Keys({kbAltF, 'e'}); }
  std::string FormatDialog(int y, int height) const {
    return ScreenRegion(Term, FormatX, y, FormatWidth, height);
  }
  bool GraphIs(const TLetterGraph& sketch) const {
    return App->Graph && SameInput(*App->Graph, *MakeLetterGraph(sketch));
  }
  // The weighted example the application opened at start as old.grf.
  bool GraphIsTheOldOne() const {
    return App->Graph && EncodeGraphFile(*App->Graph) == ReadWholeFile(ExamplePath("weighted.grf"));
  }
  // The document as it was opened at start, still clean and titled.
  void ExpectOldDocument() const {
    ASSERT_NE(App->FileName, nullptr);
    EXPECT_EQ(*App->FileName, "old.grf");
    EXPECT_FALSE(App->Modified);
    EXPECT_TRUE(GraphIsTheOldOne());
  }

  std::filesystem::path Before;
  TTempDir Dir;
  TMemoryTerminal Term;
  std::unique_ptr<TShellTestApp> App;
  bool LeftOpen = true;
};
