// A graph named relative to the current directory stays the same file when
// Change dir moves the program elsewhere: Save rewrites it and Report writes
// beside it, and the indicator names it by its absolute path.
#include <filesystem>
#include <ostream>

#include "shell_test_app.h"
#include "test_support/files.h"
#include "test_support/test_names.h"

namespace fs = std::filesystem;

namespace {

// A command run after the directory has changed, and the file it must
// write, relative to the directory the program started in.
struct TAfterChdir {
  const char* Name;
  uint16_t Key;
  const char* Written;
};

void PrintTo(const TAfterChdir& after, std::ostream* out) { *out << after.Name; }

const TAfterChdir AfterChdirCases[] = {
    {"SaveRewritesTheOpenedFile", kbF2, "graphs/net.grf"},
    {"ReportGoesBesideTheOpenedFile", kbF9, "graphs/net.txt"},
};

class RelativeGraphName : public ::testing::TestWithParam<TAfterChdir> {
protected:
  void SetUp() override {
    Before = fs::current_path();
    fs::create_directories(Dir.Path() / "graphs");
    fs::create_directory(Dir.Path() / "elsewhere");
    fs::copy_file(ExamplePath("weighted.grf"), Dir.Path() / "graphs" / "net.grf");
    fs::current_path(Dir.Path());
  }
  void TearDown() override { fs::current_path(Before); }

  fs::path Before;
  TTempDir Dir;
  TMemoryTerminal Term;
};

}  // namespace

TEST_P(RelativeGraphName, StaysTheSameFileAfterChangeDir) {
  const TAfterChdir& c = GetParam();
  const std::string written = Dir.File(c.Written);
  TShellTestApp app(Term, {"graphs/net.grf"});
  app.Script({[&] { app.Key(kbEnter); },
              [&] {
                // The graph is in memory; what is on disk now must be replaced.
                WriteWholeFile(Dir.File("graphs/net.grf"), "stale");
                app.Key(kbAltF);
                app.Key('c');
              },
              [&] {
                for (char letter : std::string("elsewhere")) app.Key(static_cast<uint8_t>(letter));
                app.Key(kbEnter);
              },
              [&] {
                EXPECT_EQ(fs::current_path(), Dir.Path() / "elsewhere");
                app.Key(c.Key);
              },
              [&] {
                if (c.Key == kbF9) app.Key(kbEnter);  // the Report dialog's OK
              }});
  ASSERT_TRUE(fs::exists(written));
  EXPECT_NE(ReadWholeFile(written), "stale");
  EXPECT_TRUE(fs::is_empty(Dir.Path() / "elsewhere")) << "nothing lands in the new directory";
  ASSERT_NE(app.FileName, nullptr);
  EXPECT_EQ(*app.FileName, Dir.File("graphs/net.grf"));
}

INSTANTIATE_TEST_SUITE_P(Commands, RelativeGraphName, ::testing::ValuesIn(AfterChdirCases),
                         TPrintedName());
