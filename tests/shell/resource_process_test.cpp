// The real program, run as a process without a terminal: it checks its
// resources first ("Unable to read resources." and 1, nothing else written),
// then stops with 2 because the desktop needs a terminal.
#include <gtest/gtest.h>

#include <filesystem>

#include "resources/program_codes.h"
#include "shell/program_start.h"
#include "test_files.h"
#include "tv/resource_file.h"
#include "tv/string_list.h"

namespace fs = std::filesystem;

namespace {

// Ends in CR LF and goes to standard output, while the terminal message ends in a bare LF and goes
// to standard error. Both are compared whole.
constexpr const char* UnableText = "Unable to read resources.\r\n";
constexpr const char* NeedsTerminalText =
    "vorna: the desktop needs a terminal; for batch work see 'vorna --help'\n";

class ResourceProcess : public ::testing::Test {
protected:
  fs::path Store() const { return Dir.Path() / "VORNA.TVR"; }
  fs::path Stripped() const { return Dir.Path() / "vorna"; }
  // Dir.Path() is handed to every process, and a VORNA.TVR placed there is found even when the
  // program itself lies elsewhere.
  TProcessResult Run(const fs::path& program) { return RunProcess(program, {}, Dir.Path()); }

  void ExpectUnable(const TProcessResult& result) {
    EXPECT_EQ(result.ExitStatus, 1);
    EXPECT_EQ(result.Out, UnableText);
    EXPECT_EQ(result.Err, "");
  }
  // Status 2 proves that the resource check passed, because a failure there ends the program
  // earlier with 1.
  void ExpectResourcesFound(const TProcessResult& result) {
    EXPECT_EQ(result.ExitStatus, 2);
    EXPECT_EQ(result.Out, "");
    EXPECT_EQ(result.Err, NeedsTerminalText);
  }

  TTempDir Dir;
};

}  // namespace

TEST_F(ResourceProcess, ProgramWithItsOwnStoreNeedsOnlyATerminal) {
  ExpectResourcesFound(Run(VORNA_PATH));
}

TEST_F(ResourceProcess, GarbageStoreFileIsUsedAndFails) {
  WriteWholeFile(Store(), "garbage, not a store");
  ExpectUnable(Run(VORNA_PATH));
}

// Even a file of no bytes counts as present: the program's own store, good enough in the first
// test, is not tried.
TEST_F(ResourceProcess, EmptyStoreFileIsUsedAndFails) {
  WriteWholeFile(Store(), "");
  ExpectUnable(Run(VORNA_PATH));
}

TEST_F(ResourceProcess, StoreFileWithoutStringsWinsOverTheProgramsStore) {
  RegisterShellTypes();
  TResourceFile store;
  TStrListMaker notStrings;
  // A valid store whose one object has another key, so it opens but offers no program strings.
  ASSERT_TRUE(store.Put(notStrings, "Other"));
  ASSERT_TRUE(store.Save(Store().string()));
  ExpectUnable(Run(VORNA_PATH));
}

TEST_F(ResourceProcess, StoreFileServesAProgramWithoutAStore) {
  fs::copy_file(CompiledStore(), Store());
  CopyProgramWithoutStore(Stripped());
  ExpectResourcesFound(Run(Stripped()));
}

// The counterpart of the test above: the same stripped program, with only the store file left out.
TEST_F(ResourceProcess, ProgramWithoutAStoreAndNoStoreFileFails) {
  CopyProgramWithoutStore(Stripped());
  ExpectUnable(Run(Stripped()));
}

TEST_F(ResourceProcess, BatchWorkNeedsNoTerminal) {
  TProcessResult result = RunProcess(VORNA_PATH, {"--version"}, Dir.Path());
  EXPECT_EQ(result.ExitStatus, 0);
  EXPECT_NE(result.Out, "");
}
